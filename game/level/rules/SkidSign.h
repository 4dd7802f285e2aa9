#pragma once

#include "engine/core/Component.h"
#include "game/level/rules/RoadRule.h"

namespace engine {
class Collider;
}

namespace game {

// A slippery stretch of road: the car inside it keeps its grip below a raw speed of 20 and
// slides above it, and gets its grip back once it has left.
class SkidSign : public engine::Behaviour {
 public:
  static constexpr float kSlideSpeed = 20.0f;
  static constexpr float kGrip = 3.0f;
  static constexpr float kSlide = 0.5f;

  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerStay(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;

 private:
  road_rule::CarColliders inside_;
};

}  // namespace game
