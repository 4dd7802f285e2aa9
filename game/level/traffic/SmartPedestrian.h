#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Math.h"

namespace engine {
class Animator;
class GameObject;
class Transform;
class WaypointContainer;
}  // namespace engine

namespace game {

class MoveForward;

// A walker that goes round the waypoints of a container next to it. Far from the player's car
// it is hidden (mover, animator and figure off) and comes back a moment after the car is near
// again; a train (`isTrain`) is never hidden.
class SmartPedestrian : public engine::Behaviour {
 public:
  static constexpr float kShowDistance = 100.0f;
  static constexpr float kShowDelay = 1.0f;
  static constexpr float kReachDistance = 1.0f;

  engine::Ref<engine::WaypointContainer> waypointsContainer;
  engine::Ref<engine::Animator> anim;
  int currentWaypoint = 0;
  float timer = 0.0f;
  engine::Ref<MoveForward> moveForward;
  bool isTrain = false;

  void Start() override;
  void Update() override;

 private:
  void Show(bool on);
};

// Fills each child slot of `pedestrianParent` with a walker, the templates taken in turn, and
// wakes the slots near the player's car.
class SmartPedestrianController : public engine::Behaviour {
 public:
  static constexpr float kActiveDistance = 1000.0f;

  std::vector<engine::Ref<engine::GameObject>> pedestrians;
  // Template paths.
  std::vector<std::string> pedestrianTemplates;
  engine::Ref<engine::GameObject> pedestrianParent;
  int _pedIndex = 0;
  engine::Vec3 lastUpdatePos{0.0f};

  void Start() override;
  void UpdatePedestrians();
};

}  // namespace game
