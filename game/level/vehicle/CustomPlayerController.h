#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

class VehicleControl;

// The player car's collision rules in a level. A crash into anything but the "Street" costs a
// life, once per 0.7 s of contacts and at most once a second; hitting a pedestrian loses the
// level; a "slow" zone cuts the pedal forces while the car is inside it. A life is taken only
// while the level is being played: a won or ended level never turns into a loss.
class CustomPlayerController : public engine::Behaviour {
 public:
  bool readyToCollide = true;
  bool canTakeDamage = true;
  engine::Ref<VehicleControl> myVehicle;

  void Start() override;
  void Update() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;
  void OnCollisionEnter(const engine::Collision& collision) override;

 private:
  // Lives to 0 with the pedestrian as the reason, and the pedestrian taken off the road.
  void HitPedestrian(engine::GameObject& pedestrian);
};

}  // namespace game
