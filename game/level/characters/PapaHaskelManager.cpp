/*
 * Places the companion beside the car at the start, seats him under it later and hands the view
 * and HUD over at each stage. Start reads the current car's record into `td` and positions the
 * placement root; after that the animation events drive everything. ToggleMesh and LoadHUD belong
 * to getting in, PlayGameEndCam and CallGameOver to the end of the level. LoadHUD relies on the
 * record that Start stored.
 */
#include "game/level/characters/PapaHaskelManager.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/scene/Resources.h"
#include "game/level/GameManager.h"
#include "game/level/camera/CarCameras.h"
#include "game/level/guidance/Compass.h"
#include "game/level/hud/UIManager.h"
#include "game/level/parking/MainParker.h"
#include "game/level/vehicle/CustomPlayerController.h"
#include "game/state/VornGameConstants.h"

namespace game {

namespace {

using VGC = VornGameConstants;

constexpr const char* kResultsScene = "InterimScreen";

// Keeps pitch and roll, with the yaw given.
engine::Quat WithYaw(const engine::Quat& q, float yaw) {
  engine::Vec3 e = engine::Quaternion::ToEuler(q);
  e.y = yaw;
  return engine::Quaternion::Euler(e);
}

}  // namespace

void PapaHaskelManager::Awake() {
  parentPosition = kDefaultSeat;
  // These names are the link to the clips: an event reaches its method only if it uses the same
  // string.
  RegisterMessage("ToggleMesh", [this](const std::any&) { ToggleMesh(); });
  RegisterMessage("LoadHUD", [this](const std::any&) { LoadHUD(); });
  RegisterMessage("PlayGameEndCam", [this](const std::any&) { PlayGameEndCam(); });
  RegisterMessage("CallGameOver", [this](const std::any&) { CallGameOver(); });
}

engine::Transform* PapaHaskelManager::PlacementRoot() {
  engine::Transform* root = transform().parent();
  if (!root) engine::Log::Warning("PapaHaskelManager: '{}' has no placement root", name());
  return root;
}

void PapaHaskelManager::Start() {
  if (haskelCharacter) {
    // The animator stays off for kEnableDelay, so the root is placed by the rest of Start before
    // the animator is switched on.
    haskelCharacter->enabled(false);
    StartCoroutine(EnableHaskel());
  } else {
    engine::Log::Warning("PapaHaskelManager: '{}' has no animation controller", name());
  }
  car = engine::FindObjectOfType<CustomPlayerController>();

  _haskelData = engine::Resources::Load<PapaHaskelData>(PapaHaskelData::kPath);
  if (_haskelData) {
    std::string carName = VGC::CurrentCar();
    // The level controller spawns the default bus for a player who never chose a car.
    if (carName.empty()) carName = VGC::defaultBus;
    if (const CarHaskelData* record = _haskelData->Find(carName)) {
      td = *record;
    } else {
      // A missing record is not treated like a missing asset: LoadHUD takes its seat from this
      // zeroed record, while without an asset kDefaultSeat stays.
      td = CarHaskelData{};
      engine::Log::Warning("PapaHaskelManager: no record for car '{}'; zero offsets", carName);
    }
    parentPositionEntry = td.parentEntryPos;
  } else {
    engine::Log::Warning("PapaHaskelManager: no asset '{}'; the built-in offsets stay",
                         PapaHaskelData::kPath);
  }

  engine::Transform* root = PlacementRoot();
  if (!root) return;
  const GameManager* gm = GameManager::gameManager.get();
  if (gm && gm->isStartingPointOnLeft) {
    // This replaces the authored position, so it has to come before the offsets are added. With an
    // entry offset of (0, 0, 0.5) and a pavement start, the root ends at (-3.3, -0.44, 0.12).
    root->localPosition(kLeftStart);
    root->localRotation(WithYaw(root->localRotation(), 180.0f));
  }
  root->localPosition(root->localPosition() + parentPositionEntry);
  if (gm && gm->isStartingOnPavement) {
    root->localPosition(root->localPosition() + engine::Vec3(0.0f, kStartPavement, 0.0f));
  }
}

engine::Routine PapaHaskelManager::EnableHaskel() {
  co_await engine::Wait(kEnableDelay);
  if (haskelCharacter) haskelCharacter->enabled(true);
}

void PapaHaskelManager::ToggleMesh() {
  // Flips the current state, so a second event hides him again. Each call also overwrites the
  // start time, cut to whole seconds: 7.9 becomes 7.
  if (characterMesh) characterMesh->SetActive(!characterMesh->activeSelf());
  if (UIManager::ui) UIManager::ui->ShowOnScreenUI();
  if (GameManager* gm = GameManager::gameManager.get()) {
    gm->timeToStartGame = static_cast<int>(engine::Time::timeSinceLevelLoad());
  }
}

void PapaHaskelManager::LoadHUD() {
  // Searched for again, so a car that did not exist yet during Start is found here.
  car = engine::FindObjectOfType<CustomPlayerController>();
  if (_haskelData) parentPosition = td.parentPos;

  engine::Transform* root = PlacementRoot();
  if (root && car) {
    root->SetParent(&car->transform(), true);
    // Position and rotation are both set after the re-parenting, because they are relative to the
    // new parent.
    root->localPosition(parentPosition);
    const GameManager* gm = GameManager::gameManager.get();
    if (gm && gm->isEndingPointOnLeft) {
      // The default seat (2, -0.7, 3.3) becomes (-2, -0.7, -2.6) on the left; an ending on the
      // pavement then raises y to -0.39.
      root->localPosition(
          engine::Vec3(-parentPosition.x, parentPosition.y, parentPosition.z - kLeftSeatBack));
      root->localRotation(engine::Quaternion::Euler(0.0f, 90.0f, 0.0f));
    } else {
      root->localRotation(engine::Quaternion::Euler(0.0f, -90.0f, 0.0f));
    }
    if (gm && gm->isEndingOnPavement) {
      root->localPosition(root->localPosition() + engine::Vec3(0.0f, kEndPavement, 0.0f));
    }
  } else if (!car) {
    engine::Log::Warning("PapaHaskelManager: no player car to ride in");
  }

  // Runs even when he could not be seated, so the player still gets the camera.
  if (CarCameras::instance) CarCameras::instance->CamReady();
  if (VGC::gameMode() != GameMode::FREE_DRIVE) {
    Invoke("ShowArrow", kArrowDelay, [this] { ShowArrow(); });
  }
}

void PapaHaskelManager::ShowArrow() {
  const GameManager* gm = GameManager::gameManager.get();
  if (gm && gm->tempCompass) gm->tempCompass->gameObject().SetActive(true);
}

void PapaHaskelManager::PlayGameEndCam() {
  if (const GameManager* gm = GameManager::gameManager.get()) {
    // The last entry can be an empty reference, so it is tested as well as the list.
    if (!gm->allParkings.empty() && gm->allParkings.back()) {
      gm->allParkings.back()->gameObject().SetActive(false);
    }
  }
  if (UIManager::ui) UIManager::ui->HideOnScreenUI();
  if (CarCameras::instance) CarCameras::instance->CharacterCam();
}

void PapaHaskelManager::CallGameOver() {
  // Checked first, so without the results scene the current level simply stays loaded.
  if (!engine::SceneManager::Exists(kResultsScene)) {
    engine::Log::Warning("PapaHaskelManager: no scene '{}' to load", kResultsScene);
    return;
  }
  engine::SceneManager::LoadScene(kResultsScene);
}

}  // namespace game
