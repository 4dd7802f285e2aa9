/*
 * Plays the animator's "Empty" state to end the hint, driven by a named timer from Start and by a
 * coroutine for each later message.
 */
#include "game/level/camera/CamAutoStop.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"

namespace game {

namespace {
constexpr float kHintSeconds = 5.0f;
}  // namespace

void CamAutoStop::Awake() {
  RegisterMessage("StartIenumeratoe", [this](const std::any&) { StartIenumeratoe(); });
}

void CamAutoStop::Start() {
  Invoke("Stop", kHintSeconds, [this] { Stop(); });
}

void CamAutoStop::Stop() {
  // Drops the timer from Start if Stop is called early; it does not touch a running StopLater.
  CancelInvoke("Stop");
  PlayEmpty();
}

void CamAutoStop::StartIenumeratoe() { StartCoroutine(StopLater()); }

void CamAutoStop::PlayEmpty() {
  if (auto* animator = GetComponent<engine::Animator>()) animator->Play("Empty");
}

engine::Routine CamAutoStop::StopLater() {
  co_await engine::Wait(kHintSeconds);
  PlayEmpty();
}

}  // namespace game
