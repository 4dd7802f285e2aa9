#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/RunState.h"

namespace engine {
class Rigidbody;
}

namespace game {

class MainParker;

// One corner trigger of a parking spot. It counts the player's car (colliders tagged "Car") in
// and out of the spot's MainParker, starts the parking routine and the speed poll when the car
// is wholly inside, and runs the one-corner test while the car stays. A corner with
// `checkForAi` also watches for traffic (tagged "Obstacles"): the first traffic car to enter
// any watching corner loses the level 1.8 s later.
class ParkCheck : public engine::Behaviour {
 public:
  engine::Ref<MainParker> mp;
  engine::Ref<engine::Rigidbody> r;
  bool checkForAi = false;
  // Traffic cars that entered any watching corner since the last corner started.
  inline static int count = 0;
  inline static const engine::RunStateReset runStateReset{engine::RunScope::Level,
                                                          [] { count = 0; }};
  static constexpr float kTrafficLossDelay = 1.8f;

  void Start() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;
  void OnTriggerStay(engine::Collider& other) override;

  // Marks the spot's `noVelo` every 0.1 s while the car rests with all four corners inside.
  engine::Routine CheckVelo(engine::Ref<engine::Rigidbody> body);

 private:
  MainParker* Parker();
};

}  // namespace game
