/*
 * Chooses how a level opens and looks up the intro character's faces. CheckForCharacterAnimation
 * takes the first opening that fits: no passengers, a visible walk-in, passengers already seated,
 * or a hidden group with a parking spot check. The opening without passengers is static and runs
 * on the invokes of whichever behaviour is passed in; the rest is handed to the car's passenger
 * anchors and their group. Managers and cameras are reached through global references that are
 * tested at each use, so a level lacking one of them skips that step.
 */
#include "game/level/characters/CharacterManager.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/render/Sprite.h"
#include "game/level/GameManager.h"
#include "game/level/camera/CarCameras.h"
#include "game/level/characters/InGameCharacterSettings.h"
#include "game/level/characters/VehicleCharacterSettings.h"
#include "game/level/guidance/Compass.h"
#include "game/level/hud/UIManager.h"
#include "game/level/vehicle/VehicleControl.h"
#include "game/state/ChapterConfig.h"
#include "game/state/VornGameConstants.h"

namespace game {

namespace {
using VGC = VornGameConstants;
}  // namespace

void CharacterManager::Start() {
  // The walk-in wins when both flags are set, so passengers are not marked as seated and as
  // walking up at once.
  if (isCharacterVisibleatStart) isCharacterAlreadyInside = false;
}

void CharacterManager::CheckForCharacterAnimation() {
  if (!hasPassengers) {
    OpenWithoutPassengers(*this);
    return;
  }
  VehicleCharacterSettings* car = VehicleCharacterSettings::instance.get();
  InGameCharacterSettings* group = car ? car->_characterManager.get() : nullptr;
  if (!group) {
    engine::Log::Warning("CharacterManager: the car carries no passengers; it opens without them");
    OpenWithoutPassengers(*this);
    return;
  }
  if (isCharacterVisibleatStart) {
    // The character view at 1 s, "EnterCar" at 2 s.
    car->StartCharacterEntryAnim(true, 1.0f);
    return;
  }
  if (CarCameras::instance) CarCameras::instance->InitialCam();
  // ShowArrow gives the view and the car back at 2 s and ShowHUD follows at 4 s, the same timing
  // as OpenWithoutPassengers.
  group->StartCarCamera(2.0f);
  if (isCharacterAlreadyInside) {
    car->StartCharacterEntryAnim(false, 0.3f);
  } else {
    // The flag is false on this path, so this hides the group.
    group->ToggleMesh(isCharacterVisibleatStart);
    if (GameManager::gameManager) GameManager::gameManager->CheckParkingSpotType(0);
  }
}

std::shared_ptr<engine::Sprite> CharacterManager::GetCharacterSprite(CharacterFaceType f) {
  const auto chapter = ChapterConfig::Load(VGC::gameMode());
  if (!chapter) return nullptr;
  const std::string name =
      chapter->GetIntroChar(VGC::currentLevelNumber) + "_" + std::string(ToString(f));
  return engine::Resources::Load<engine::Sprite>(name);
}

std::shared_ptr<engine::Sprite> CharacterManager::GetRandomCharacterSprite() const {
  if (CharacterSprites.empty()) return nullptr;
  // The upper bound is exclusive: three sprites give 0, 1 or 2. An empty list has no valid index,
  // hence the early return.
  return CharacterSprites[engine::Random::Range(0, static_cast<int>(CharacterSprites.size()))];
}

void CharacterManager::OpenWithoutPassengers(engine::Behaviour& host) {
  if (CarCameras::instance) CarCameras::instance->InitialCam();
  // The step looks the camera and the car up when it fires instead of capturing them now, since
  // either may be gone 2 s later.
  host.Invoke("CamReady", 2.0f, [] {
    if (CarCameras::instance) CarCameras::instance->CamReady();
    GameManager* gm = GameManager::gameManager.get();
    if (gm && gm->myCar) gm->myCar->StartVehicle();
  });
  host.Invoke("ShowHUD", 4.0f, [] {
    if (UIManager::ui) UIManager::ui->ShowOnScreenUI();
    GameManager* gm = GameManager::gameManager.get();
    if (gm && gm->tempCompass && !gm->isFreeMode) gm->tempCompass->gameObject().SetActive(true);
  });
}

}  // namespace game
