#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "game/level/rules/RoadRule.h"

namespace engine {
class Collider;
}

namespace game {

// A zone that only a forbidden U-turn leads into. Every entry warns, in words that depend on
// the lives left; an instant-death zone also ends the level. The zones marked as the correct or
// the wrong side only mark the road.
class UTurn : public engine::Behaviour {
 public:
  bool isCorrectSide = false;
  bool isWrongSide = false;
  bool instantDeath = false;
  std::vector<std::string> texts = {"Careful! You’ll ruin the car.",
                                    "Ouch! We could’ve gotten hurt."};
  // The warning while lives are left, and the one at the last life (chosen when it starts).
  std::string msg1, msg2;

  void Start() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;

 private:
  road_rule::CarColliders inside_;
};

}  // namespace game
