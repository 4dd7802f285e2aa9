#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/render/Renderer.h"

namespace game {

class Cars;
class VehicleControl;

// Grafts a new car model (`newCar`, set by the content) onto a vehicle rig when the rig is
// created: the new body and wheels take the place of the old ones and the vehicle's wheels,
// lights and indicators are pointed at the new model's parts. Child names are matched exactly,
// indicator names by "left" / "right" in them.
class PlayerCarIntegration : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> newCar;

  engine::Ref<engine::Transform> newBody, oldBody, newWheels, oldWheels;
  engine::Ref<VehicleControl> vehicle;
  engine::Ref<engine::GameObject> newReverseLights, oldReverseLights;
  std::vector<engine::Ref<engine::GameObject>> newLeftBlinkers, oldLeftBlinkers;
  std::vector<engine::Ref<engine::GameObject>> newRightBlinkers, oldRightBlinkers;
  engine::Ref<engine::Transform> newBlinkers;
  engine::Ref<engine::GameObject> newTailLight, oldTailLight;
  engine::Ref<engine::Transform> headlights, dipperHeadlights, shadow, doors;
  engine::Ref<engine::Transform> leftDoor, rightDoor;
  engine::Ref<Cars> car;

  void Awake() override;

 private:
  engine::Routine RemoveOldWheelCollidersLater();
};

}  // namespace game
