#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/math/Math.h"
#include "game/level/rules/RoadRule.h"

namespace engine {
class Collider;
}

namespace game {

// A zone over one lane whose forward axis is the lane's direction of travel. A car coming in
// heading clearly against it is on the wrong side of the road: the instructor warns once per
// zone. Heading with the traffic or across the road, as when turning at a crossing, is fine.
class WrongSide : public engine::Behaviour {
 public:
  std::string msg;
  bool isMsgShowed = false;

  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;

  // One life less, for scenes that bind it.
  void causeDamage();

  // The car's forward axis points clearly against the lane's: more than 120 degrees from it
  // on the ground.
  static bool AgainstTraffic(const engine::Vec3& carForward, const engine::Vec3& laneForward);

 private:
  road_rule::CarColliders inside_;
};

}  // namespace game
