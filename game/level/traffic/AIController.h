#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Math.h"

namespace engine {
class Animation;
class PathFollower;
class Transform;
}  // namespace engine

namespace game {

// Paces an AI car that a spline path carries and turns its wheels to match. The path's speed
// value is a lap time (larger is slower): the car starts ten times slower than its slowest pace,
// eases into its range, then speeds up on the straight and brakes while holding a hard turn. It
// ticks at `timesPerSecond` rather than every frame, every rate scaled to match.
class AIController : public engine::Behaviour {
 public:
  float initialAccelerationMultiplier = 1.0f;
  float acceleration = 0.4f;
  float brakePower = 0.4f;
  float differenceFactor = 3.0f;
  float time = 10.0f;  // the fastest pace value
  int timesPerSecond = 30;
  std::vector<engine::Ref<engine::Transform>> wheels;  // the first two steer
  std::vector<engine::Ref<engine::Animation>> wheelAnims;

  // Working state.
  float highTime = 0.0f;  // the slowest pace value allowed
  float lastHeading = 0.0f;
  float headingDif = 0.0f;
  float correctionFactor = 1.0f;
  float correctedBearing = 1.5f;
  engine::Vec3 lastPosition{0.0f};
  float positionDif = 0.0f;
  float wheelDir = 0.0f;     // wanted wheel angle, degrees
  float setWheelDir = 0.0f;  // shown wheel angle
  float lastWheelDir = 0.0f;
  engine::Ref<engine::Transform> AICar;
  engine::Ref<engine::PathFollower> carPath;

  void Start() override;
  // One tick of the pace and the wheels.
  void AIControl();

 private:
  engine::Routine changeHighTime();
};

}  // namespace game
