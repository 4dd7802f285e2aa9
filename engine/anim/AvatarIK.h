#pragma once

#include "engine/math/Math.h"

namespace engine {

enum class AvatarIKGoal { LeftFoot = 0, RightFoot = 1, LeftHand = 2, RightHand = 3 };

// One limb goal of the inverse-kinematics pass; weights in [0, 1].
struct IKGoal {
  Vec3 position{0.0f};
  Quat rotation{1, 0, 0, 0};
  float positionWeight = 0.0f;
  float rotationWeight = 0.0f;
};

// How much the body, head and eyes turn towards the look-at point, each in [0, 1]; `clamp`
// limits the turn (0 free, 1 none).
struct LookAtWeights {
  float weight = 0.0f;
  float body = 0.0f;
  float head = 1.0f;
  float eyes = 0.0f;
  float clamp = 0.5f;
};

// The goals of one inverse-kinematics pass. At the start of each pass every goal, the body and
// the look-at point sit at the animated object's own pose (there is no skeleton in this model)
// with zero weights; OnAnimatorIK then sets what it wants, and what it set stays readable until
// the next pass.
struct IKPose {
  IKGoal goals[4];
  Vec3 bodyPosition{0.0f};
  Quat bodyRotation{1, 0, 0, 0};
  Vec3 lookAtPosition{0.0f};
  LookAtWeights lookAt;
};

}  // namespace engine
