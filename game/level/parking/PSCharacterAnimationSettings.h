#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Math.h"
#include "engine/scene/Layers.h"
#include "game/state/GameEnums.h"

namespace engine {
class Collider;
}

namespace game {

// A parking spot where characters get in or out: which they do, on which side of the car, and
// where they stand. Every such spot is reverse-only. When it starts it settles on the ground
// below it and shows the bus layout.
class PSCharacterAnimationSettings : public engine::Behaviour {
 public:
  ParkingType parkType = ParkingType::NONE;
  VehicleSide Entry_Exit_side = VehicleSide::LEFT;
  float CAR_distanceFromSpot = 1.5f;
  float BUS_distanceFromSpot = 3.0f;
  float distanceFromSpot = 0.0f;
  float UpDistance = 3.0f;
  bool isBUS = false;
  engine::Ref<engine::GameObject> CarParking, BusParking;
  engine::Ref<engine::Collider> CharCollider;
  engine::Vec3 _entryExitPos{0.0f};
  int mask = engine::LayerMask::Everything;

  void Start() override;
  // World point where the characters stand at this spot, on the ground when there is one.
  engine::Vec3 EntryExitPos();
};

}  // namespace game
