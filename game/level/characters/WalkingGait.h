#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Math.h"

namespace engine {
class Transform;
}

namespace game {

// Swings a figure's arms and legs while it moves over the ground, so root motion reads as
// walking: the swing follows the distance covered since the last frame, and the limbs settle
// back when the figure stands. The limbs are pivots at the shoulders and hips, found by name
// ("LeftArm", "RightArm", "LeftLeg", "RightLeg") among the object's children when it starts.
class WalkingGait : public engine::Behaviour {
 public:
  // Metres covered by one full stride (left and right foot forward once each).
  float strideLength = 1.4f;
  // Largest swing of a limb either way, in degrees.
  float swingDegrees = 28.0f;

  void Start() override;
  void LateUpdate() override;

  // Swing angle of the left leg, in degrees (positive: forward); the right leg and the left
  // arm swing the other way.
  float Swing() const { return swing_; }

 private:
  engine::Ref<engine::Transform> leftArm_, rightArm_, leftLeg_, rightLeg_;
  engine::Vec3 last_{0.0f};
  float phase_ = 0.0f;
  float swing_ = 0.0f;
  bool placed_ = false;
};

}  // namespace game
