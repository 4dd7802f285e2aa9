#include "game/level/rules/SpeedLimits.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "game/level/GameManager.h"
#include "game/level/hud/UIManager.h"
#include "game/level/vehicle/VehicleControl.h"

namespace game {

namespace {

constexpr int kPenaltySeconds = 5;

// The car of the collider, once it is known: a car met for the first time is judged from the
// next step.
VehicleControl* KnownCar(engine::Ref<VehicleControl>& known, const engine::Collider& collider) {
  VehicleControl* c = road_rule::CarOf(collider);
  if (!c) return nullptr;
  if (known.get() != c) {
    known = c;
    return nullptr;
  }
  return c;
}

float HudSpeed(const VehicleControl& c) { return c.speed * 2.0f; }

}  // namespace

// --- SpeedLimits ---

void SpeedLimits::OnTriggerEnter(engine::Collider& other) {
  if (road_rule::IsCar(other)) inside_.Enter(other);
}

void SpeedLimits::OnTriggerStay(engine::Collider& other) {
  if (!road_rule::IsCar(other)) return;
  VehicleControl* c = KnownCar(car, other);
  GameManager* gm = road_rule::Level();
  if (!c || !gm || damageReceived || HudSpeed(*c) <= static_cast<float>(speedLimit)) return;
  if (!road_rule::InFreeDrive()) {
    road_rule::CoinPenalty(*gm, reason);
    gm->notificationTime = kPenaltySeconds;
  }
  damageReceived = true;
  road_rule::RefreshLives(*gm);
}

void SpeedLimits::OnTriggerExit(engine::Collider& other) {
  if (road_rule::IsCar(other) && inside_.Exit(other)) damageReceived = false;
}

// --- MinSpeedLimit ---

void MinSpeedLimit::OnTriggerStay(engine::Collider& other) {
  if (!road_rule::IsCar(other)) return;
  GameManager* gm = road_rule::Level();
  if (gm) speedLimit = gm->minSpeedLimit;
  VehicleControl* c = KnownCar(car, other);
  if (!c || !gm || damageReceived || road_rule::InvincibleInFreeDrive()) return;
  if (HudSpeed(*c) >= static_cast<float>(speedLimit)) return;
  // Set first: the health bar's remark on the life lost reads the level's notification time.
  gm->notificationTime = kPenaltySeconds;
  if (!road_rule::TakeLife(*gm)) return;
  if (UIManager::ui) UIManager::ui->ShowRewardPenaltyNotification(0, reason);
  damageReceived = true;
  gameObject().SetActive(false);
}

}  // namespace game
