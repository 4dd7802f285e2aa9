#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Math.h"

namespace engine {
class Collider;
class Rigidbody;
class Transform;
}  // namespace engine

namespace game {

// A walker pushed by force towards its current waypoint. Triggers tagged "way" named with a
// waypoint's number send it there.
class pedestrianNew : public engine::Behaviour {
 public:
  std::vector<engine::Ref<engine::Transform>> waypoints;
  engine::Ref<engine::Rigidbody> rb;
  int currentWaypoint = 0;
  engine::Ref<engine::Transform> target;
  engine::Vec3 targetPoint{0.0f};
  engine::Quat targetRotation{1, 0, 0, 0};

  void Start() override;
  void FixedUpdate() override;
  void OnTriggerEnter(engine::Collider& other) override;

 private:
  bool warned_ = false;
};

}  // namespace game
