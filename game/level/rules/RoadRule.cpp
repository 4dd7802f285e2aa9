/*
 * Gives the zones' trigger handlers their shared steps: telling the car from other colliders,
 * changing lives and coins, and showing words on the HUD. The functions keep no state; they work
 * on the GameManager handed to them and on global game state, and skip the HUD part when
 * UIManager::ui is null. CarColliders holds the state: a zone feeds it from its enter and exit
 * callbacks, so a car of several colliders counts as one visit.
 */
#include "game/level/rules/RoadRule.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Image.h"
#include "game/level/GameManager.h"
#include "game/level/hud/UIManager.h"
#include "game/level/vehicle/VehicleControl.h"
#include "game/state/CarDynamicData.h"
#include "game/state/GameConstants.h"
#include "game/state/ScoreManager.h"
#include "game/state/VornGameConstants.h"

namespace game::road_rule {

namespace {
using VGC = VornGameConstants;
constexpr float kVibrateMs = 50.0f;
}  // namespace

bool IsCar(const engine::Collider& collider) { return collider.CompareTag(kCarTag); }

VehicleControl* CarOf(const engine::Collider& collider) {
  const engine::Transform* parent = collider.transform().parent();
  const engine::Transform* root = parent ? parent->parent() : nullptr;
  return root ? root->gameObject().GetComponent<VehicleControl>() : nullptr;
}

GameManager* Level() { return GameManager::gameManager.get(); }

bool InFreeDrive() { return VGC::gameMode() == GameMode::FREE_DRIVE; }

bool InvincibleInFreeDrive() { return CarDynamicData::IsInvincible() && InFreeDrive(); }

// Outside play it returns false before the vibration, so a caller can also drop the warning that
// goes with the life.
bool TakeLife(GameManager& gm, ReasonGameLose reason) {
  if (!gm.IsPlaying()) return false;
  VGC::VibrateDevice(kVibrateMs);
  return gm.TakeLife(reason);
}

bool InstantLoss(GameManager& gm, ReasonGameLose reason) {
  if (!gm.IsPlaying()) return false;
  VGC::VibrateDevice(kVibrateMs);
  return gm.TakeLife(reason, /*all=*/true);
}

// Here currentDamage counts the lives left, not the harm done: at 1 the level goes on, at 0 or
// less it is lost.
void EndCheck(GameManager& gm, ReasonGameLose reason) {
  if (gm.IsPlaying() && gm.currentDamage <= 0.0f && !GameConstants::isReviveOn) {
    gm.LoseLevel(reason);
  }
}

void RefreshLives(GameManager& gm, ReasonGameLose reason) {
  if (UIManager::ui) UIManager::ui->UpdateDamage();
  EndCheck(gm, reason);
}

// The amount is passed as a positive number. With 50, the balance and the pop-up get -50, while
// totalCreditsDeducted grows by 50.
void CoinPenalty(GameManager& gm, const std::string& reason, int amount) {
  ScoreManager::UpdateCoinBalance(-amount);
  gm.totalCreditsDeducted += amount;
  if (UIManager::ui) UIManager::ui->ShowRewardPenaltyNotification(-amount, reason);
}

void CoinPenalty(GameManager& gm, const std::string& reason) {
  CoinPenalty(gm, reason, VGC::RoadSignsCoinsPenalty());
}

void CoinReward(GameManager& gm, const std::string& reason, int amount) {
  ScoreManager::UpdateCoinBalance(amount);
  gm.totalCreditsEarned += amount;
  if (UIManager::ui) UIManager::ui->ShowRewardPenaltyNotification(amount, reason);
}

void CoinReward(GameManager& gm, const std::string& reason) {
  CoinReward(gm, reason, VGC::RoadSignsCoinsReward());
}

namespace {
void ShowFace(UIManager& ui, CharacterFaceType face) {
  if (ui.instructorFace) {
    ui.instructorFace->sprite(face == CharacterFaceType::Angry ? ui.angryFace : ui.happyFace);
  }
}
}  // namespace

void InstructorWarning(GameManager& gm, int seconds, const std::string& text,
                       CharacterFaceType face) {
  UIManager* ui = UIManager::ui.get();
  if (seconds >= 3) {
    // Set before the panel is shown, because a normal notification takes its length from it: 5
    // gives 3 s on screen.
    gm.notificationTime = seconds;
    if (ui) ui->ShowNotificationPanel(text, false, CharacterFaceType::Happy);
  } else if (ui) {
    // A normal notification lasts the level's time less 2 s, which would hide this one at once.
    ui->ShowNotificationPanel(text, false, CharacterFaceType::Happy, kShortWarningSeconds);
  }
  // The panel call is given Happy whatever the caller asked for, so the wanted face is put on
  // afterwards.
  if (ui) ShowFace(*ui, face);
}

void Say(const std::string& text, CharacterFaceType face) {
  UIManager* ui = UIManager::ui.get();
  if (!ui) return;
  ui->ShowNotificationPanel(text, false, CharacterFaceType::Happy);
  ShowFace(*ui, face);
}

// Without this, a collider hidden inside the zone would stay listed and no later entry would count
// as the first.
void CarColliders::Prune() {
  std::erase_if(inside_, [](const engine::Ref<engine::Collider>& c) {
    return !c || !c->isActiveAndEnabled();
  });
}

bool CarColliders::Enter(engine::Collider& collider) {
  Prune();
  // Read before the insertion. For colliders A and B, Enter(A) gives true and Enter(B) false; then
  // Exit(A) gives false and Exit(B) true. Entering A twice lists it once.
  const bool first = inside_.empty();
  if (std::find(inside_.begin(), inside_.end(), &collider) == inside_.end()) {
    inside_.emplace_back(&collider);
  }
  return first;
}

bool CarColliders::Exit(engine::Collider& collider) {
  const auto it = std::find(inside_.begin(), inside_.end(), &collider);
  // An unlisted collider, such as one forgotten by Clear, never reports the car as gone.
  if (it == inside_.end()) return false;
  inside_.erase(it);
  Prune();
  return inside_.empty();
}

bool CarColliders::Inside() {
  Prune();
  return !inside_.empty();
}

}  // namespace game::road_rule
