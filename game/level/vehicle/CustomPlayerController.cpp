#include "game/level/vehicle/CustomPlayerController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/store/Store.h"
#include "engine/ui/Image.h"
#include "game/level/GameManager.h"
#include "game/level/hud/UIManager.h"
#include "game/level/parking/MainParker.h"
#include "game/level/rules/RoadRule.h"
#include "game/level/traffic/PedestrianController.h"
#include "game/level/vehicle/VehicleControl.h"
#include "game/state/CarDynamicData.h"
#include "game/state/GameConstants.h"
#include "game/state/VornGameConstants.h"

namespace game {

namespace {
constexpr float kDamageCooldown = 0.7f;
constexpr float kCollideCooldown = 1.0f;
}  // namespace

void CustomPlayerController::Start() { myVehicle = GetComponent<VehicleControl>(); }

void CustomPlayerController::Update() {
  // Developer shortcut: jump to the level's current spot.
  if (!engine::Input::GetKeyDown(engine::KeyCode::O)) return;
  GameManager* gm = GameManager::gameManager.get();
  if (!gm) return;
  const int n = gm->currentParkingNumber;
  if (n < 0 || n >= static_cast<int>(gm->allParkings.size()) || !gm->allParkings[n]) return;
  transform().position(gm->allParkings[n]->transform().position());
}

void CustomPlayerController::OnTriggerEnter(engine::Collider& other) {
  if (other.CompareTag("slow")) {
    if (myVehicle) myVehicle->speedMultiplier = 0.45f;
    return;
  }
  // These rules belong to the first run, before the HUD has started once ("First Time" 1). Our
  // scenes have no build indices, so the rule's "not the first scene" condition cannot apply.
  if (engine::Prefs::GetInt("First Time", 0) == 1) return;
  // The first run starts with the accelerator alone; any trigger brings the brake in.
  if (UIManager::ui && UIManager::ui->brakeButton) {
    UIManager::ui->brakeButton->gameObject().SetActive(true);
  }
  if (other.CompareTag("Pedestrian")) HitPedestrian(other.gameObject());
}

void CustomPlayerController::OnTriggerExit(engine::Collider& other) {
  if (other.CompareTag("slow") && myVehicle) myVehicle->speedMultiplier = 1.0f;
}

void CustomPlayerController::HitPedestrian(engine::GameObject& pedestrian) {
  GameManager* gm = GameManager::gameManager.get();
  if (!gm || !gm->IsPlaying()) return;
  gm->currentDamage = 0.0f;
  VornGameConstants::VibrateDevice(50.0f);
  pedestrian.SetActive(false);
  VornGameConstants::reasonForLosing = ReasonGameLose::PedestrianHit;
}

void CustomPlayerController::OnCollisionEnter(const engine::Collision& collision) {
  engine::GameObject* other = collision.gameObject();
  if (!other || other->CompareTag("Street")) return;
  // A pedestrian of the traffic judges its own hit.
  if (other->GetComponentInParent<PedestrianController>()) return;
  GameManager* gm = GameManager::gameManager.get();
  // Only the level's car is judged: the parked cars of a multi-car level stand by.
  if (gm && gm->myCar && myVehicle && gm->myCar.get() != myVehicle.get()) return;
  if (gm) gm->ignoredRule = false;

  if (!canTakeDamage) return;
  canTakeDamage = false;
  Invoke("RestoreDamage", kDamageCooldown, [this] { canTakeDamage = true; });
  if (!readyToCollide || !gm) return;

  if (gm->IsPlaying()) {
    bool tookLife = false;
    if (!CarDynamicData::IsInvincible() && !road_rule::InFreeDrive()) {
      GameConstants::citydamage += 1;
      gm->notificationTime = 7;
      tookLife = road_rule::TakeLife(*gm);
    }
    // A pedestrian ends the level even in free drive or while invincible.
    const bool pedestrian = other->CompareTag("Pedestrian");
    if (pedestrian) HitPedestrian(*other);
    gm->ignoredRule = false;
    // Taking the life refreshed the health bar already.
    if (!tookLife || pedestrian) {
      road_rule::RefreshLives(*gm,
                              pedestrian ? ReasonGameLose::PedestrianHit : ReasonGameLose::Damage);
    }
  }

  readyToCollide = false;
  Invoke("RestoreCollide", kCollideCooldown, [this] { readyToCollide = true; });
}

}  // namespace game
