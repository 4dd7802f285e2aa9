#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/level/rules/RoadRule.h"

namespace engine {
class Collider;
class GameObject;
}  // namespace engine

namespace game {

class VehicleControl;

// The car's raw speed at or below which it has stopped at a stop sign, and slowed enough at a
// yield sign (twice that on the HUD).
inline constexpr float kFullStopSpeed = 1.0f;
inline constexpr float kYieldSpeed = 20.0f;

// The judging zone of a stop or yield sign, around its stop line: the car that comes down to the
// sign's speed inside it is paid once per sign, and the sign's judging (the zone's parent) goes.
// The stopper (`myChild`), a trigger across the road inside the zone beyond the line, is hidden
// while the car is stopped and shown again once the car has left; it becomes the zone's sibling
// when the zone starts. A stopper carrying this component does nothing.
class StopSign : public engine::Behaviour {
 public:
  bool isStopper = false;
  bool isYieldStopSign = false;
  engine::Ref<engine::GameObject> myChild;
  engine::Ref<VehicleControl> playerCar;
  bool carStopped = false;
  bool rewarded = false;
  // The car came in from the wrong way (CorrectEntryForStop): no reward until it has left.
  bool collidedWithWrongSide = false;

  void Start() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerStay(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;

 private:
  road_rule::CarColliders inside_;
};

// Where a car enters a stop sign from the wrong way: its entry withholds `myStop`'s reward
// until the car has left the sign's zone.
class CorrectEntryForStop : public engine::Behaviour {
 public:
  engine::Ref<StopSign> myStop;

  void OnTriggerEnter(engine::Collider& other) override;
};

// A stop or yield sign that judges running it. The zone takes its first child as its stopper
// and hides it while the car is stopped; a car reaching the stopper without stopping broke the
// sign: an instant-loss sign (`instantGameOver`) ends the level at once, even while a revive is
// running; any other costs nothing. The stopper then stays quiet until the zone re-arms it.
class StopSign1 : public engine::Behaviour {
 public:
  bool isStopper = false;
  bool isYieldStopSign = false;
  engine::Ref<engine::GameObject> myChild;
  engine::Ref<VehicleControl> playerCar;
  bool carStopped = false;
  bool rewarded = false;
  bool collidedWithWrongSide = false;
  // The stopper hides itself after a violation.
  bool disableAfterStop = false;
  bool instantGameOver = false;

  void Start() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerStay(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;

 private:
  road_rule::CarColliders inside_;
};

// One of a pair of triggers for the two directions through a sign: the breaker, where the sign
// is met, and the reverse, where a car comes the other way. Entering one hides the other, which
// comes back 3 s after the car has left. `UpdateUI` warns the car recorded by the breaker when
// it runs the sign at `maxSignCarSpeed` or faster; the scene may bind it.
class StopSignNew : public engine::Behaviour {
 public:
  bool isBreaker = false;
  bool isReverse = false;
  bool isStopSign = false;
  bool isYieldSign = false;
  int maxSignCarSpeed = 20;
  // The warning with two or more lives left, then the one with the last life.
  std::vector<std::string> roadSignBreakText;
  engine::Ref<engine::GameObject> breaker;
  engine::Ref<engine::GameObject> reverse;
  engine::Ref<VehicleControl> playerCar;
  // Set on an entry and cleared 0.5 s later: one entry counts once.
  bool triggerEntered = false;

  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;
  void UpdateUI();

 private:
  road_rule::CarColliders inside_;
};

}  // namespace game
