#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/level/rules/RoadRule.h"

namespace engine {
class Collider;
}

namespace game {

class GameManager;
class TurnSubColliders;
class VehicleControl;

// The junction of a crossroads: while the car is inside, the roads' sub-triggers (its children)
// judge the indicator the car shows as it leaves by them. The first crossing the player ever
// reaches shows the HUD's indicator hint.
class BlinkerReward : public engine::Behaviour {
 public:
  engine::Ref<VehicleControl> myCar;
  // The car is inside the junction.
  bool isActive = false;

  // The stored "blinkerTutorialComplete" (1 or 0): the indicator hint has been shown.
  static bool blinkerTutorialComplete();
  static void blinkerTutorialComplete(bool value);

  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;

  // `entry` is the road the car is coming in by; any other road's mark is forgotten.
  void MarkEntry(TurnSubColliders& entry);

 private:
  road_rule::CarColliders inside_;
};

// The mouth of one road at a crossroads. Reached while the junction is empty, it is the road the
// car comes in by; reached from inside the junction, it is the way out, and the turn is judged:
// the named sibling is the road from which coming here is a left turn (`rightSide`), a right turn
// (`leftSide`) or straight on (`straightSide`). The right indicator for a right turn or the left
// one for a left turn pays; straight on without an indicator neither pays nor costs; anything
// else costs coins outside free drive. No life is involved.
class TurnSubColliders : public engine::Behaviour {
 public:
  engine::Ref<BlinkerReward> rewardCol;
  engine::Ref<TurnSubColliders> leftSide, rightSide, straightSide;
  // The car came into the crossing by this road on its current pass.
  bool enterFromThisSide = false;
  std::string reason = "Use correct blinkers at cross roads!";
  std::string reason2 = "Blinkers used correctly!";

  void Start() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;

  // The car is on this road's mouth.
  bool HoldsCar() { return inside_.Inside(); }

 private:
  void JudgeExit(GameManager& gm);

  road_rule::CarColliders inside_;
};

}  // namespace game
