#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/level/rules/RoadRule.h"

namespace game {

// The red-light judge: two kinds of trigger share it. A detect trigger (`detect`), which the
// scene shows where a car only gets against the red, marks the main trigger's `isRed` (the
// TrafficDetector on `detector` or its parents). A car coming into the main trigger while its
// `isRed` is set loses a life and hears `msg`; `isRed` stays set, so every further entry costs
// another life, until the main trigger's object is shown again.
class TrafficDetector : public engine::Behaviour {
 public:
  static constexpr const char* kJustinText = "Breaking the signal will cost you a life!";
  static constexpr const char* kOtherText = "Oh no! You lose a life for breaking the signal!";

  bool detect = false;
  engine::Ref<engine::GameObject> detector;
  bool isRed = false;
  std::string msg;

  void OnEnable() override;
  void Start() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;

 private:
  void MarkRed();
  void Judge();

  // A car of several colliders enters once.
  road_rule::CarColliders cars_;
};

}  // namespace game
