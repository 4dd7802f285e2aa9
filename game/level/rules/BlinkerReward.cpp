/*
 * Judges indicator use from the order in which triggers are reached. A road's mouth entered while
 * the junction is inactive marks itself as the way in; the junction's own trigger then sets
 * isActive, and the next mouth entered judges the turn by looking for the mark on its siblings.
 * Leaving the junction clears the state for the next pass.
 */
#include "game/level/rules/BlinkerReward.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "game/level/GameManager.h"
#include "game/level/hud/UIManager.h"
#include "game/level/vehicle/VehicleControl.h"
#include "game/state/PrefsWrapper.h"
#include "game/state/VornGameConstants.h"

namespace game {

namespace {
constexpr const char* kTutorialKey = "blinkerTutorialComplete";

bool Marked(const engine::Ref<TurnSubColliders>& side) { return side && side->enterFromThisSide; }
}  // namespace

bool BlinkerReward::blinkerTutorialComplete() { return PrefsWrapper::GetBool(kTutorialKey); }

void BlinkerReward::blinkerTutorialComplete(bool value) {
  PrefsWrapper::SetBool(kTutorialKey, value);
}

void BlinkerReward::OnTriggerEnter(engine::Collider& other) {
  // While a car is held, further entries change nothing, so the hint and myCar are handled once
  // per pass.
  if (!road_rule::IsCar(other) || !inside_.Enter(other) || myCar) return;
  GameManager* gm = road_rule::Level();
  if (!gm) return;
  // Stored as seen only once a HUD has shown it.
  if (!blinkerTutorialComplete() && UIManager::ui) {
    UIManager::ui->ShowBlinkersNotification();
    blinkerTutorialComplete(true);
  }
  VehicleControl* car = road_rule::CarOf(other);
  // Falls back to the level's car when the collider leads to no vehicle.
  myCar = car ? car : gm->myCar.get();
  isActive = true;
}

void BlinkerReward::OnTriggerExit(engine::Collider& other) {
  if (!road_rule::IsCar(other) || !inside_.Exit(other)) return;
  myCar = nullptr;
  isActive = false;
  // The pass is over: its entry no longer judges the next one, unless the car is still on that
  // road's mouth (it backed out and may come in again).
  for (auto* road : gameObject().GetComponentsInChildren<TurnSubColliders>(true)) {
    if (!road->HoldsCar()) road->enterFromThisSide = false;
  }
}

void BlinkerReward::MarkEntry(TurnSubColliders& entry) {
  for (auto* road : gameObject().GetComponentsInChildren<TurnSubColliders>(true)) {
    // Sets one mark and clears the rest in the same pass, so a judged exit finds a single way in.
    road->enterFromThisSide = road == &entry;
  }
}

void TurnSubColliders::Start() {
  engine::Transform* parent = transform().parent();
  rewardCol = parent ? parent->gameObject().GetComponent<BlinkerReward>() : nullptr;
  if (!rewardCol) {
    engine::Log::Warning("TurnSubColliders '{}': no BlinkerReward on its parent; it never judges",
                         gameObject().name());
  }
}

void TurnSubColliders::OnTriggerEnter(engine::Collider& other) {
  // inside_ is told of the entry before rewardCol is tested, so HoldsCar does not depend on having
  // a junction.
  if (!road_rule::IsCar(other) || !inside_.Enter(other) || !rewardCol) return;
  GameManager* gm = road_rule::Level();
  if (!gm) return;
  if (rewardCol->isActive) {
    JudgeExit(*gm);
  } else {
    rewardCol->MarkEntry(*this);
  }
}

void TurnSubColliders::OnTriggerExit(engine::Collider& other) {
  if (!road_rule::IsCar(other) || !inside_.Exit(other)) return;
  // Left by the road itself, away from the junction: the car did not come in after all.
  if (rewardCol && !rewardCol->isActive) enterFromThisSide = false;
}

void TurnSubColliders::JudgeExit(GameManager& gm) {
  const VehicleControl* car = rewardCol->myCar.get();
  const bool left = car && car->isLeftBlinkerOn;
  const bool right = car && car->isRightBlinkerOn;
  // A car that came in by this road's rightSide has turned left, so the left indicator pays. This
  // test comes before the free drive one, so correct use earns coins there too.
  if ((left && Marked(rightSide)) || (right && Marked(leftSide))) {
    road_rule::CoinReward(gm, reason2, VornGameConstants::BlinkersCoinsReward());
  } else if ((!left && !right && Marked(straightSide)) || road_rule::InFreeDrive()) {
    return;
  } else {
    // Also reached by a car leaving by the road it came in on: the mark is then on this mouth and
    // not on a sibling.
    road_rule::CoinPenalty(gm, reason, VornGameConstants::BlinkersCoinsPenalty());
  }
}

}  // namespace game
