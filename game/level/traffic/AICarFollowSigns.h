#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Collider;
class Rigidbody;
class TrafficCar;
}  // namespace engine

namespace game {

// A stop zone for the traffic: a traffic car whose "AI_Stop" sensor enters comes to rest and
// drives on 2 s later.
class AICarFollowSigns : public engine::Behaviour {
 public:
  static constexpr const char* kSensorTag = "AI_Stop";

  // The body of the car that entered last, and its traffic car (none for other cars).
  engine::Ref<engine::Rigidbody> body;
  engine::Ref<engine::TrafficCar> myCar;
  bool StopCar = false;

  void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace game
