#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/level/rules/RoadRule.h"

namespace engine {
class Animator;
class GameObject;
}  // namespace engine

namespace game {

// The trigger of a railway crossing on an approach to it. The player's car coming in starts the
// trains (their animation controllers are enabled) and shows the stoppers, the "Stop" volumes
// across the approaches that hold the traffic cars; kReleaseSeconds later (scaled) "StopperOff"
// lets every traffic car drive on and hides the stoppers. Each time the car comes in again a
// further release is scheduled; trains already running are left as they are.
class Train_Trigger : public engine::Behaviour {
 public:
  static constexpr float kReleaseSeconds = 7.0f;

  std::vector<engine::Ref<engine::Animator>> allTrainAnimators;
  std::vector<engine::Ref<engine::GameObject>> stoppers;

  void Start() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;

  // Clears the stop flag of every traffic car in the scene, whatever stopped it, and hides the
  // stoppers. A car inside another active "Stop" volume (a red light's, another crossing's)
  // stays held there: the traffic car holds itself while it is inside one.
  void StopperOff();

 private:
  void ShowStoppers(bool shown);

  road_rule::CarColliders car_;
};

}  // namespace game
