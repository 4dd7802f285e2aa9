#include "game/level/rules/OneWay.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "game/level/GameManager.h"

namespace game {

namespace {

template <typename T>
T* OnParent(const engine::Component& c) {
  engine::Transform* parent = c.transform().parent();
  return parent ? parent->gameObject().GetComponent<T>() : nullptr;
}

}  // namespace

void TurnRestriction::OnTriggerEnter(engine::Collider& other) {
  if (!road_rule::IsCar(other) || !inside_.Enter(other)) return;
  if (!isExitArea) isActive = true;
}

void TurnRestriction::OnTriggerExit(engine::Collider& other) {
  if (!road_rule::IsCar(other) || !inside_.Exit(other) || !isExitArea) return;
  if (auto* detector = OnParent<TurnRestriction>(*this)) detector->isActive = false;
}

void OneWay::Start() {
  if (isTrigger && !Zone()) {
    engine::Log::Warning("OneWay '{}': a legal entry without a zone above it opens nothing",
                         gameObject().name());
  }
  if (!isTrigger && isTurnRestriction && !myTurnDetector) {
    engine::Log::Warning("OneWay '{}': a turn restriction without a detector never judges",
                         gameObject().name());
  }
}

OneWay* OneWay::Zone() const { return OnParent<OneWay>(*this); }

std::string OneWay::Reason() const {
  if (isTurnRestriction) return "Turn restrictions not followed!";
  if (isDoNotPass) return "Overtaking not allowed on this road!";
  if (isNoUTurn) return "U-Turn not allowed here!";
  if (isStopSign) return "Road Sign not followed!";
  return "Entry restricted on this road!";
}

void OneWay::OnTriggerEnter(engine::Collider& other) {
  // Only the first of the car's colliders brings the car in.
  if (!road_rule::IsCar(other) || !inside_.Enter(other)) return;
  if (isTrigger) {
    if (OneWay* zone = Zone()) zone->isTriggered = true;
    return;
  }
  if (isTriggered || rewarded) return;
  GameManager* gm = road_rule::Level();
  if (!gm) return;
  if (!isTurnRestriction) rewarded = true;
  if (isTurnRestriction && !(myTurnDetector && myTurnDetector->isActive)) return;
  Penalty(*gm);
}

void OneWay::OnTriggerExit(engine::Collider& other) {
  // The car has left only when the last of its colliders has.
  if (!road_rule::IsCar(other) || !inside_.Exit(other)) return;
  OneWay* zone = isTrigger ? Zone() : this;
  if (zone) zone->isTriggered = false;
}

void OneWay::Penalty(GameManager& gm) {
  gm.notificationTime = 5;
  if (!road_rule::InFreeDrive()) {
    road_rule::CoinPenalty(gm, Reason());
    const bool stopSign = isStopSign && !isTurnRestriction && !isDoNotPass && !isNoUTurn;
    if (engine::Transform* parent = transform().parent(); stopSign && parent) {
      parent->gameObject().SetActive(false);
    }
  }
  if (road_rule::InvincibleInFreeDrive()) return;
  if (instantGameOver) {
    road_rule::InstantLoss(gm);
  } else {
    // No life was taken, so the health bar stands; refreshing it would bring back the HUD's
    // damage remark beside the coin pop-up, as if this had cost a life.
    road_rule::EndCheck(gm);
  }
}

}  // namespace game
