#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/level/rules/RoadRule.h"

namespace engine {
class Collider;
}

namespace game {

class VehicleControl;

// A speed-limit zone: the car inside it faster than `speedLimit` on the HUD (twice its raw
// speed) pays the road-sign penalty, once per pass and nothing in free drive. No life is taken.
// The car judged is the one whose collider is in the zone, from the step after it was learnt.
class SpeedLimits : public engine::Behaviour {
 public:
  int speedLimit = 50;
  std::string reason = "Speed limit exceeded!";
  engine::Ref<VehicleControl> car;
  bool damageReceived = false;

  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerStay(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;

 private:
  road_rule::CarColliders inside_;
};

// A minimum-speed zone: the car inside it slower than the level's `minSpeedLimit` on the HUD
// loses a life, and the zone goes for the rest of the level. The car has to cross the whole
// zone at or above the minimum.
class MinSpeedLimit : public engine::Behaviour {
 public:
  int speedLimit = 0;
  std::string reason = "Speed check missed!\n You are too slow.";
  engine::Ref<VehicleControl> car;
  bool damageReceived = false;

  void OnTriggerStay(engine::Collider& other) override;
};

}  // namespace game
