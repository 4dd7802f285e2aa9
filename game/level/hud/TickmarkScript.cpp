#include "game/level/hud/TickmarkScript.h"

#include "engine/core/GameObject.h"

namespace game {

void TickmarkScript::Awake() {
  RegisterMessage("showTickMark", [this](const std::any&) { showTickMark(); });
}

void TickmarkScript::showTickMark() {
  // A routine needs an active host; a second tick restarts the two seconds.
  gameObject().SetActive(true);
  if (shown_.IsRunning()) StopCoroutine(shown_);
  shown_ = StartCoroutine(ShowFor2Seconds());
}

engine::Routine TickmarkScript::ShowFor2Seconds() {
  co_await engine::Wait(2.0f);
  gameObject().SetActive(false);
}

}  // namespace game
