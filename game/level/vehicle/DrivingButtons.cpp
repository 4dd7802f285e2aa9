/*
 * Drives the pedal hint from one stored flag: Start either clears the hint or hides the brake
 * pedal, and a later press clears the hint, while a button that is neither pedal is left alone.
 */
#include "game/level/vehicle/DrivingButtons.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/store/Store.h"
#include "engine/ui/Image.h"

namespace game {

namespace {
bool FirstTimeDone() { return engine::Prefs::GetInt("First Time", 0) == 1; }
}  // namespace

void DrivingButtons::StopHint() {
  if (myAnimator) myAnimator->enabled(false);
  if (myImage) myImage->color(engine::Color::White());
}

void DrivingButtons::Start() {
  if (!isAcce && !isBrake) return;
  if (FirstTimeDone()) {
    StopHint();
  } else if (isBrake) {
    gameObject().SetActive(false);
  }
}

void DrivingButtons::isDown() {
  if (!isAcce && !isBrake) return;
  if (!FirstTimeDone()) StopHint();
}

}  // namespace game
