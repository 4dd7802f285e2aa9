#pragma once

#include <string>

#include "engine/core/Component.h"
#include "game/level/rules/RoadRule.h"

namespace engine {
class Collider;
}

namespace game {

// A thin zone along a painted double line: crossing it costs coins once per level, nothing in
// free drive (where the line stays armed). It takes no life.
class DoubleLine : public engine::Behaviour {
 public:
  std::string reason = "Double line crossed!";
  bool damageDone = false;

  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;

  // Arms the line again, for scenes that bind it.
  void ResetDamage() { damageDone = false; }

 private:
  road_rule::CarColliders inside_;
};

}  // namespace game
