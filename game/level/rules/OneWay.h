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

// A turn detector on the approach a turn restriction applies to: a car coming in arms it. Its
// exit-area child, laid over the approach and the junction, disarms it once the car has left
// them, so a car that went on elsewhere is not judged at the restriction later.
class TurnRestriction : public engine::Behaviour {
 public:
  bool isActive = false;
  bool isExitArea = false;

  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;

 private:
  road_rule::CarColliders inside_;
};

// A zone a car may enter only through its legal-entry child (`isTrigger`): a one-way street
// entered from its far end, a no-entry road, a no-overtaking stretch, a no-U-turn or a stop-sign
// zone. Entered from elsewhere it takes coins once per level (a turn restriction on every entry
// while its detector is armed) and, as an instant-loss zone, the level. It takes no life.
class OneWay : public engine::Behaviour {
 public:
  bool isTrigger = false;
  // The car came in through the legal entry and has not left since.
  bool isTriggered = false;
  bool instantGameOver = false;
  bool isTurnRestriction = false;
  bool isDoNotPass = false;
  bool isNoUTurn = false;
  bool isStopSign = false;
  engine::Ref<TurnRestriction> myTurnDetector;
  // Already judged in this level.
  bool rewarded = false;

  void Start() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;

  // What the coin pop-up says, by the zone's kind.
  std::string Reason() const;

 private:
  // The zone the legal-entry child opens.
  OneWay* Zone() const;
  void Penalty(GameManager& gm);

  road_rule::CarColliders inside_;
};

}  // namespace game
