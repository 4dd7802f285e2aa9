#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Collider;
class Rigidbody;
class WaypointCar;
}  // namespace engine

namespace game {

// A detector volume on a waypoint AI car. The car waits, held in place, until the player passes
// a side detector; anything with a body in front of a front detector holds it until it has gone.
// After its last waypoint the car stays held.
class AIBehaviour : public engine::Behaviour {
 public:
  bool isFrontDetector = false;
  engine::Ref<engine::WaypointCar> myCar;
  engine::Ref<engine::Rigidbody> rigid;

  void Start() override;
  void Update() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerStay(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;

 private:
  void Hold();
  void Release();
};

}  // namespace game
