/*
 * Turns the ground distance covered since the last frame into a phase, and the phase into opposed
 * arm and leg angles. It runs in LateUpdate, after the frame's Update calls have moved the figure.
 */
#include "game/level/characters/WalkingGait.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace game {

namespace {

constexpr float kTwoPi = 6.28318531f;

void Pitch(engine::Transform* limb, float degrees) {
  if (limb) limb->localEulerAngles(engine::Vec3(degrees, 0.0f, 0.0f));
}

}  // namespace

void WalkingGait::Start() {
  leftArm_ = transform().Find("LeftArm");
  rightArm_ = transform().Find("RightArm");
  leftLeg_ = transform().Find("LeftLeg");
  rightLeg_ = transform().Find("RightLeg");
  last_ = transform().position();
  placed_ = true;
}

void WalkingGait::LateUpdate() {
  const engine::Vec3 now = transform().position();
  if (!placed_) {
    last_ = now;
    placed_ = true;
  }
  const engine::Vec3 step = now - last_;
  last_ = now;
  // A jump (a teleport to a spot, a re-parenting) is not a step.
  const float moved = std::hypot(step.x, step.z);
  if (moved > 0.0005f && moved < 1.0f && strideLength > 0.0f) {
    // A quarter stride, 0.35 m of 1.4 m, adds a quarter turn, where the sine is 1 and the swing
    // the full 28 degrees.
    phase_ = std::fmod(phase_ + moved / strideLength * kTwoPi, kTwoPi);
    swing_ = swingDegrees * std::sin(phase_);
  } else {
    // Standing: ease the limbs back to rest within a few frames.
    const float dt = engine::Time::deltaTime();
    // Exponential decay gives the same easing at any frame rate: about 37% is left after 0.1 s.
    swing_ *= std::exp(-dt * 10.0f);
    if (std::abs(swing_) < 0.01f) {
      swing_ = 0.0f;
      // The next walk then starts from the rest pose.
      phase_ = 0.0f;
    }
  }
  Pitch(leftLeg_.get(), -swing_);
  Pitch(rightLeg_.get(), swing_);
  Pitch(leftArm_.get(), swing_);
  Pitch(rightArm_.get(), -swing_);
}

}  // namespace game
