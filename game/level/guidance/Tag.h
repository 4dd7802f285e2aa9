#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class Transform;
}

namespace game {

class CarCameras;

// A camera hand-over: the chase camera follows this object while it glides over to another
// car, then follows that car.
class Tag : public engine::Behaviour {
 public:
  // How close, in distance from the world origin, the glide counts as arrived.
  static constexpr float kArrived = 0.25f;
  static constexpr float kStepSeconds = 0.01f;

  engine::Ref<CarCameras> cam;

  void LerpToVehicle(engine::Transform* to);

 private:
  engine::Routine Glide(engine::Ref<engine::Transform> to);
};

}  // namespace game
