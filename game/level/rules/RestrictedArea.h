#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/level/rules/RoadRule.h"

namespace game {

// A place the car may not go. On a solid collider the instructor says so when the car bumps
// into it. As a trigger with `signalDodge` (a way round a signal) every entry costs a life; as
// a plain trigger the first entry hides `relatedObj` and the instructor speaks `msg`.
class RestrictedArea : public engine::Behaviour {
 public:
  static constexpr const char* kRestrictedText = "That Area Is Restricted.Sorry";
  static constexpr const char* kSignalDodgeText = "Breaking the signal will cost you a life!";

  bool signalDodge = false;
  std::string msg;
  std::vector<engine::Ref<engine::GameObject>> relatedObj;
  bool msgDisplayed = false;

  void OnEnable() override;
  void OnCollisionEnter(const engine::Collision& collision) override;
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;

 private:
  void Dodged();
  void Entered();

  // A car of several colliders enters once.
  road_rule::CarColliders cars_;
};

}  // namespace game
