/*
 * Turns this object toward a target and shows the arrows for a limited time. The message handler
 * set up in Awake unpacks the target and calls EnablePointer, which starts the timed hide; Update
 * does the turning while lookat is set.
 */
#include "game/level/guidance/DisplayPointer.h"

#include <any>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"

namespace game {

void DisplayPointer::Awake() {
  RegisterMessage("EnablePointer", [this](const std::any& arg) {
    // The pointer form of any_cast gives null instead of throwing, and it matches the exact type
    // engine::Transform* only.
    const auto* target = std::any_cast<engine::Transform*>(&arg);
    if (!target || !*target) {
      engine::Log::Warning("DisplayPointer on '{}': \"EnablePointer\" without a target",
                           gameObject().name());
      return;
    }
    EnablePointer(*target);
  });
}

void DisplayPointer::Start() {
  if (pointingArrows) pointingArrows->SetActive(false);
}

void DisplayPointer::Update() {
  if (lookat && _object) transform().LookAt(_object->position());
}

void DisplayPointer::EnablePointer(engine::Transform* obj) {
  if (pointingArrows) pointingArrows->SetActive(true);
  _object = obj;
  lookat = true;
  // A later call shows the arrows for the whole time again.
  if (hide_) StopCoroutine(hide_);
  // Calls at 0 s and 3 s hide the arrows at 8 s; the first routine, left running, would hide them
  // at 5 s.
  hide_ = StartCoroutine(HideLater());
}

engine::Routine DisplayPointer::HideLater() {
  co_await engine::Wait(kShowSeconds);
  lookat = false;
  if (pointingArrows) pointingArrows->SetActive(false);
}

}  // namespace game
