// The passenger group's timed sequences: boarding, getting out, and handing the car back to
// the player with the camera and the controls.

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/level/GameManager.h"
#include "game/level/camera/CarCameras.h"
#include "game/level/characters/CharacterManager.h"
#include "game/level/characters/InGameCharacterSettings.h"
#include "game/level/characters/VehicleCharacterSettings.h"
#include "game/level/guidance/Compass.h"
#include "game/level/hud/UIManager.h"
#include "game/level/vehicle/VehicleControl.h"

namespace game {

namespace {

constexpr float kEnableDelay = 0.5f;
// Added to the first kGetOutGap: 0.2 + 0.3 makes the 0.5 s before the first passenger gets out.
constexpr float kFirstGetOut = 0.2f;
constexpr float kGetOutGap = 0.3f;
constexpr float kHudAfterView = 2.0f;
// A boarding without the group's own limit.
constexpr int kBoardingPassengers = 4;

// Used when the controls are hidden and again just before the car is handed back, so a pedal held
// at either moment does not stay pressed. A null car is accepted.
void ReleasePedals(VehicleControl* car) {
  if (!car) return;
  car->CarAccelBack(0.0f);
  car->CarAccelForward(0.0f);
  car->reverseGearActive = false;
}

VehicleControl* PlayerCar() {
  GameManager* gm = GameManager::gameManager.get();
  return gm ? gm->myCar.get() : nullptr;
}

void ShowCompass(bool show) {
  GameManager* gm = GameManager::gameManager.get();
  if (gm && gm->tempCompass) gm->tempCompass->gameObject().SetActive(show);
}

}  // namespace

engine::Routine InGameCharacterSettings::EnableCharacters() {
  // The group may be destroyed while the routine is suspended, so this reference is tested after
  // the wait, before any member is touched. The other routines and the invokes here follow the
  // same rule.
  engine::Ref<InGameCharacterSettings> self(this);
  co_await engine::Wait(kEnableDelay);
  if (!self) co_return;
  // Start and ResetCharacter both switch the controllers off and then start this routine, which is
  // what switches them on again.
  EnableAnimators(true);
  SetStartEntryPositons();
}

engine::Routine InGameCharacterSettings::VehicleEnter(float delay) {
  engine::Ref<InGameCharacterSettings> self(this);
  // Set before the wait because Update turns the passengers to the door while the flag is up. The
  // count is cleared too, so get-ins left over from an earlier boarding do not shorten this one.
  isWaitingAtPark = true;
  getInCount = 0;
  co_await engine::Wait(delay);
  if (!self) co_return;
  for (const auto& a : Characters) {
    // Inactive passengers get no trigger, and GetInLimit leaves them out as well, so the boarding
    // does not wait for them.
    if (a && a->gameObject().activeInHierarchy()) a->SetTrigger("EnterCar");
  }
  isWaitingAtPark = false;
}

engine::Routine InGameCharacterSettings::VehicleExit() {
  engine::Ref<InGameCharacterSettings> self(this);
  co_await engine::Wait(kFirstGetOut);
  if (!self) co_return;
  // A copy: the list may change while the routine waits.
  const std::vector<engine::Ref<engine::Animator>> passengers = Characters;
  for (const auto& a : passengers) {
    // Tested before the gap, so a skipped passenger costs no time: of three with the second
    // inactive, the first gets out at 0.5 s and the third at 0.8 s.
    if (!a || !a->gameObject().activeInHierarchy()) continue;
    co_await engine::Wait(kGetOutGap);
    if (!self) co_return;
    // The passenger may have been destroyed during the gap, so it is tested again.
    if (a) a->SetBool("GetOut", true);
  }
}

void InGameCharacterSettings::StartCharacterCamera() {
  CarCameras* cams = CarCameras::instance.get();
  if (cams) cams->RefreshVehicle();
  ReleasePedals(PlayerCar());
  if (UIManager::ui) UIManager::ui->HideOnScreenUI();
  if (GameManager::gameManager) ShowCompass(false);
  if (cams) cams->CharacterCam();
}

void InGameCharacterSettings::StartCarCamera(float delay) {
  engine::Time::timeScale(1.0f);
  engine::Ref<InGameCharacterSettings> self(this);
  Invoke("ShowArrow", delay, [self] {
    if (self) self->ShowArrow();
  });
}

void InGameCharacterSettings::ShowArrow() {
  VehicleControl* car = PlayerCar();
  // The pedals are released before StartVehicle, so the car does not start with old input.
  ReleasePedals(car);
  if (CarCameras::instance) CarCameras::instance->CamReady();
  if (car) car->StartVehicle();
  engine::Ref<InGameCharacterSettings> self(this);
  Invoke("ShowHUD", kHudAfterView, [self] {
    if (self) self->ShowHUD();
  });
}

void InGameCharacterSettings::ShowHUD() {
  if (UIManager::ui) UIManager::ui->ShowOnScreenUI();
  GameManager* gm = GameManager::gameManager.get();
  // Free mode keeps the compass hidden; hiding it in StartCharacterCamera has no such condition.
  if (gm && !gm->isFreeMode) ShowCompass(true);
}

int InGameCharacterSettings::GetInLimit() const {
  const CharacterManager* m = CharacterManager::instance.get();
  // A group marked isCharGroup also falls back to 4 when no manager exists.
  const int limit = isCharGroup && m ? m->charLimit : kBoardingPassengers;
  // A limit of 4 with 3 active passengers gives 3, and with 5 active it gives 4. With none active
  // the result is still 1.
  return std::max(1, std::min(limit, ActivePassengers()));
}

void InGameCharacterSettings::CharacterGotIn() {
  // With a limit of 3 the first two calls return and the third completes the boarding. The limit
  // is worked out anew on each call, so a passenger deactivated midway lowers it for the next
  // get-in.
  if (++getInCount < GetInLimit()) return;
  // Cleared before the hand-over, so the next boarding counts from 0.
  getInCount = 0;
  GettingIn();
}

void InGameCharacterSettings::CharacterGotOut() {
  if (++getOutCount < static_cast<int>(Characters.size())) return;
  getOutCount = 0;
  GettingOut();
}

void InGameCharacterSettings::GettingIn() {
  isWaitingAtPark = false;
  engine::Log::Info("Character getting in");
  // The identity rotation, relative to the root's parent, undoes any turn the root had while the
  // group was outside.
  GroupRoot().localRotation(engine::Quat(1, 0, 0, 0));
  // The view and the car come back 0.5 s after the last counted get-in, and the HUD 2 s later, at
  // 2.5 s.
  StartCarCamera(0.5f);
}

void InGameCharacterSettings::GettingOut() { engine::Log::Info("Character getting out"); }

void InGameCharacterSettings::CallGameOver() {
  if (!engine::SceneManager::Exists("InterimScreen")) {
    engine::Log::Warning("InGameCharacterSettings: no \"InterimScreen\" scene; the level stays");
    return;
  }
  engine::SceneManager::LoadScene("InterimScreen");
}

void InGameCharacterSettings::LevelEnd(float delay_GameOver) {
  engine::Ref<InGameCharacterSettings> self(this);
  Invoke("CallGameOver", delay_GameOver, [self] {
    if (self) self->CallGameOver();
  });
}

}  // namespace game
