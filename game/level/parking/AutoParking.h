#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

class MainParker;

// The parking assist of a spot: once the car is in (more than one corner) facing the
// reverse-only way, it holds the car and glides it onto the spot's centre line; when the car
// turns the other way or leaves the spot, it lets the car go.
class AutoParking : public engine::Behaviour {
 public:
  engine::Ref<MainParker> mp;
  bool isAllChecked = false;
  float distanceFromParkingSpot = 0.5f;
  float VehicleMovinDamping = 0.5f;

  void Start() override;
  void FixedUpdate() override;
};

}  // namespace game
