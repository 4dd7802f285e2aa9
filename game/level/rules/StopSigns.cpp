/*
 * Judges cars at stop and yield signs from trigger callbacks. In StopSign and StopSign1 the first
 * entry records the car, each stay compares its speed with the sign's threshold, and the last exit
 * resets the pass. StopSign pays for slowing down, while StopSign1 acts when the car reaches a
 * stopper that is still shown. StopSignNew works as a pair of triggers that hide each other and
 * return on timers.
 */
#include "game/level/rules/StopSigns.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "game/level/GameManager.h"
#include "game/level/hud/UIManager.h"
#include "game/level/vehicle/VehicleControl.h"

namespace game {

namespace {

constexpr int kViolationSeconds = 5;
constexpr float kEntryHold = 0.5f;
constexpr float kShowAgainAfter = 3.0f;

float Threshold(bool yield) { return yield ? kYieldSpeed : kFullStopSpeed; }

void SetActive(const engine::Ref<engine::GameObject>& go, bool on) {
  if (go) go->SetActive(on);
}

}  // namespace

// --- StopSign ---

void StopSign::Start() {
  if (isStopper) return;
  if (!myChild) {
    engine::Log::Warning("Stop sign '{}' has no stopper; it judges without one",
                         gameObject().name());
    return;
  }
  // As a sibling under the same parent, the stopper still disappears with the zone when a reward
  // hides that parent.
  myChild->transform().SetParent(transform().parent());
}

void StopSign::OnTriggerEnter(engine::Collider& other) {
  if (isStopper || !road_rule::IsCar(other)) return;
  // If CarOf finds no controller, playerCar is null and the stay handler judges nothing during
  // this pass.
  if (inside_.Enter(other)) playerCar = road_rule::CarOf(other);
}

void StopSign::OnTriggerStay(engine::Collider& other) {
  if (isStopper || !road_rule::IsCar(other) || !playerCar) return;
  // The threshold itself counts as slow enough: a full stop passes at 1.0 but not at 1.1, a yield
  // at 20.
  if (playerCar->speed > Threshold(isYieldStopSign)) return;
  carStopped = true;
  // Done before the reward checks, so a car that stops gets past the stopper even when no coins
  // are due.
  SetActive(myChild, false);
  GameManager* gm = road_rule::Level();
  if (!gm || rewarded || collidedWithWrongSide) return;
  // Set before paying, so that later stay callbacks cannot pay again.
  rewarded = true;
  collidedWithWrongSide = true;
  // The sign's judging goes for the rest of the level; hiding reports no exit.
  inside_.Clear();
  // A zone without a parent hides itself instead.
  engine::Transform* parent = transform().parent();
  (parent ? parent->gameObject() : gameObject()).SetActive(false);
  road_rule::CoinReward(*gm, isYieldStopSign ? "Yield sign followed!" : "Stop sign followed!");
}

void StopSign::OnTriggerExit(engine::Collider& other) {
  if (isStopper || !road_rule::IsCar(other) || !inside_.Exit(other)) return;
  // Only the state of this pass is reset; rewarded stays set, so the sign does not pay twice.
  collidedWithWrongSide = false;
  playerCar = nullptr;
  carStopped = false;
  if (!myChild) return;
  myChild->SetActive(true);
  if (auto* stopper = myChild->GetComponent<StopSign>()) stopper->carStopped = false;
}

// --- CorrectEntryForStop ---

void CorrectEntryForStop::OnTriggerEnter(engine::Collider& other) {
  if (road_rule::IsCar(other) && myStop) myStop->collidedWithWrongSide = true;
}

// --- StopSign1 ---

void StopSign1::Start() {
  if (isStopper) return;
  if (transform().childCount() == 0) {
    engine::Log::Warning("Stop sign '{}' has no stopper child; it judges nothing",
                         gameObject().name());
    return;
  }
  // Replaces any stopper the scene had bound to myChild.
  myChild = &transform().GetChild(0)->gameObject();
}

void StopSign1::OnTriggerEnter(engine::Collider& other) {
  if (!road_rule::IsCar(other)) return;
  if (!isStopper) {
    if (inside_.Enter(other)) playerCar = road_rule::CarOf(other);
    return;
  }
  GameManager* gm = road_rule::Level();
  // On the stopper, carStopped means that this pass has already been judged, not that the car
  // stopped.
  if (!gm || carStopped || road_rule::InvincibleInFreeDrive()) return;
  gm->notificationTime = kViolationSeconds;
  // InstantLoss returns false when the level is not being played; the refresh that then runs finds
  // nothing to end, as its end check also requires play.
  if (instantGameOver && road_rule::InstantLoss(*gm)) {
    // Ends the level even while a revive is running.
    gm->LoseLevel(ReasonGameLose::Damage);
  } else {
    road_rule::RefreshLives(*gm);
  }
  carStopped = true;
  if (disableAfterStop) gameObject().SetActive(false);
}

void StopSign1::OnTriggerStay(engine::Collider& other) {
  if (isStopper || !road_rule::IsCar(other) || !playerCar) return;
  if (playerCar->speed > Threshold(isYieldStopSign)) return;
  // One slow enough step clears the whole pass: speeding up again does not bring the stopper back,
  // only leaving the zone does.
  carStopped = true;
  SetActive(myChild, false);
}

void StopSign1::OnTriggerExit(engine::Collider& other) {
  if (isStopper || !road_rule::IsCar(other) || !inside_.Exit(other)) return;
  playerCar = nullptr;
  carStopped = false;
  if (!myChild) return;
  myChild->SetActive(true);
  // Re-arms the stopper for the next pass; left set, the flag would make it ignore every later
  // car.
  if (auto* stopper = myChild->GetComponent<StopSign1>()) stopper->carStopped = false;
}

// --- StopSignNew ---

void StopSignNew::OnTriggerEnter(engine::Collider& other) {
  if (!road_rule::IsCar(other)) return;
  // Counted before the hold is checked, so colliders arriving during the 0.5 s are still known
  // when the car leaves.
  inside_.Enter(other);
  if (triggerEntered) return;
  triggerEntered = true;
  Invoke("EnableTrigger", kEntryHold, [this] { triggerEntered = false; });
  // With both flags set, the breaker's role wins, here and on exit.
  if (isBreaker) {
    SetActive(reverse, false);
    playerCar = road_rule::CarOf(other);
  } else if (isReverse) {
    SetActive(breaker, false);
  }
}

void StopSignNew::OnTriggerExit(engine::Collider& other) {
  if (!road_rule::IsCar(other) || !inside_.Exit(other)) return;
  if (isBreaker) {
    // playerCar is kept on leaving, so UpdateUI can still judge the car afterwards.
    Invoke("ActivateReverse", kShowAgainAfter, [this] { SetActive(reverse, true); });
  } else if (isReverse) {
    Invoke("ActivateBreaker", kShowAgainAfter, [this] { SetActive(breaker, true); });
  }
}

// Takes no life itself; it only reports the lives currentDamage already holds and ends the level
// when none remain.
void StopSignNew::UpdateUI() {
  GameManager* gm = road_rule::Level();
  if (!gm || !playerCar || playerCar->speed < static_cast<float>(maxSignCarSpeed)) return;
  // Set before Say, which shows its text for the level's current time.
  gm->notificationTime = kViolationSeconds;
  const float lives = gm->currentDamage;
  // The first line while two lives or more are left, the second with exactly the last one.
  const int line = lives >= 2.0f ? 0 : lives == 1.0f ? 1 : -1;
  // With 3 lives the first line is shown with the happy face, with 1 the second with the angry
  // one. With 0 the line is -1 and nothing is said.
  if (line >= 0 && line < static_cast<int>(roadSignBreakText.size())) {
    road_rule::Say(roadSignBreakText[line],
                   line == 0 ? CharacterFaceType::Happy : CharacterFaceType::Angry);
  } else if (line >= 0) {
    engine::Log::Warning("Sign '{}' has no warning line {} to show", gameObject().name(), line + 1);
  }
  if (UIManager::ui) UIManager::ui->UpdateDamage();
  // Without a life to spare the sign ends the level even while a revive runs.
  if (gm->currentDamage <= 0.0f) gm->LoseLevel(ReasonGameLose::Damage);
}

}  // namespace game
