// The HUD's start, its subscriptions, the application-pause rule and the small panel switches.

#include "game/level/hud/UIManager.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/platform/Device.h"
#include "engine/render/Camera.h"
#include "engine/store/Store.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/level/GameManager.h"
#include "game/level/freedrive/FreeDriveAdBreak.h"
#include "game/level/hud/BarPanel.h"
#include "game/level/vehicle/CarTurnData.h"
#include "game/level/vehicle/VehicleControl.h"
#include "game/services/VornAdHelper.h"
#include "game/state/CarDynamicData.h"
#include "game/state/VornGameConstants.h"

namespace game {

namespace {

using VGC = VornGameConstants;

void SetActive(const engine::Ref<engine::GameObject>& go, bool on) {
  if (go) go->SetActive(on);
}

bool FreeDrive() { return VGC::gameMode() == GameMode::FREE_DRIVE; }

}  // namespace

// These statics outlive the HUD object, so the Level-scope reset has to drop the listeners and
// flags of the previous run. Start() switches `engineStarted` back on.
void UIManager::ResetStatics() {
  ui.reset();
  updateMedalEvent.Clear();
  isAppPaused = false;
  IsEscapePause = false;
  engineStarted = false;
}

// Publishes `ui` before Start() runs, and fills in a default CarTurnData when the content assigned
// none, so the pointer is set from here on.
void UIManager::Awake() {
  ui = this;
  if (!carTurnData) carTurnData = std::make_shared<CarTurnData>();
}

void UIManager::Start() {
  GameManager* gm = GameManager::gameManager.get();

  if (levelTime) levelTime->gameObject().SetActive(false);
  // By night the car drives with its head lights on, so the button's first tap turns them off.
  headlightsOn = VehicleControl::NightSceneLoaded();
  UpdateFuel();
  SetActive(onScreenUIPanel, false);

  if (ABSButton) {
    if (auto* label = ABSButton->gameObject().GetComponentInChildren<engine::Text>(true)) {
      label->text(VGC::ABSOn() ? "ABS ON" : "ABS OFF");
    }
  }

  if (gm && gm->isTimetrial) ShowCustomNotification("Keep an eye on the timer!");
  if (gm && gm->multiParkingLevel) {
    ShowCustomNotification("Shows no. of cars parked.");
    SetActive(multiCarCountPanel, true);
  }

  // The lesson panel shows once: the flag is set in the same pass that opens it, so a later start
  // of level 1 finds it set. The banner hidden here comes back through TutorialGAEvent().
  const bool firstLesson = VGC::gameMode() == GameMode::Chapter1 && VGC::currentLevelNumber == 1 &&
                           !VGC::isInstructionsShown();
  SetActive(InstructionPanel, firstLesson);
  if (firstLesson) {
    VornAdHelper::ToggleBanner(false);
    VGC::isInstructionsShown(true);
  }

  // ResetStatics() leaves this false, and the pedals refuse input while it is, so the level could
  // not be driven without this line.
  engineStarted = true;
  // The belt starts unfastened: the seat-belt coins are for putting it on.
  seatBeltOn = false;
  RefreshSeatBeltButton();
  if (gm) originalMaxTimeInSec = gm->maxTimeInSeconds;
  SetActive(CoinDisplayPanel, FreeDrive());
  UpdateDamage();

  if (engine::Camera* cam = engine::Camera::main()) {
    if (transferCharacters) {
      // A device reporting 1023 MB draws to 250 units, one with 1024 MB to 350.
      cam->farClipPlane(engine::Device::SystemMemoryMB() < 1024 ? 250.0f : 350.0f);
    } else {
      cam->backgroundColor(engine::Color(0.0f, 0.0f, 0.0f, 1.0f));
    }
  }

  if (gm && gm->map) {
    // The map starts hidden because ShowMap() flips its active state: the first tap then opens it.
    map = gm->map;
    map->SetActive(false);
  }

  UpdateDrive();
  engine::Prefs::SetInt("First Time", 1);
  if (brakeButton) {
    brakeButton->gameObject().SetActive(true);
    if (auto* anim = brakeButton->gameObject().GetComponent<engine::Animator>()) {
      anim->enabled(false);
    }
  }
  IsEscapePause = false;
  if (gm && gm->isFreeMode) ShowHealth(true);
  HideNotificationPanel();
}

void UIManager::OnEnable() {
  // Only our own listener goes and comes with the HUD; other listeners keep theirs.
  updateMedalEvent.Unsubscribe(medalToken_);
  medalToken_ = updateMedalEvent.Subscribe(this, [this] { UpdateMedal(); });
  CarDynamicData::unlimitedFuelUpdateEvent.Unsubscribe(fuelToken_);
  fuelToken_ = CarDynamicData::unlimitedFuelUpdateEvent.Subscribe(this, [this] { UpdateFuel(); });
  externalLinkclicked = false;
}

void UIManager::OnDisable() {
  updateMedalEvent.Unsubscribe(medalToken_);
  CarDynamicData::unlimitedFuelUpdateEvent.Unsubscribe(fuelToken_);
  // The tokens are cleared so that the next OnEnable() does not unsubscribe with a number that is
  // already used up.
  medalToken_ = fuelToken_ = 0;
}

void UIManager::OnApplicationFocus(bool hasFocus) { externalLinkclicked = !hasFocus; }

// Freezes the level behind the pause overlay when the application goes to the background. Coming
// back does not unfreeze it: with `paused` false both branches return before the time scale is
// touched.
void UIManager::OnApplicationPause(bool paused) {
  if (FreeDrive()) {
    // A running ad break holds the drive itself; the overlay would fight it over the time
    // scale.
    const FreeDriveAdBreak* adBreak = FreeDriveAdBreak::instance.get();
    if (!paused || !adBreak || adBreak->isInterstitialAdBreakOn) return;
  } else {
    GameManager* gm = GameManager::gameManager.get();
    if (!gm) return;
    // Runs before the early return so that it serves both directions: sound goes off on pause and
    // comes back on return, unless the level has ended by then.
    if (gm->audioSource) gm->audioSource->enabled(!paused && !GameManager::levelEnd);
    if (!paused || gm->currentGameState != AllGameStates::INGAME) return;
  }
  // A time scale other than 1 means something else already holds the clock, such as _Pause(),
  // which sets it to 0. Going on would stack a second overlay.
  if (engine::Time::timeScale() != 1.0f) return;
  // Without the overlay nothing could resume the level, so it is not frozen.
  if (!engine::SceneManager::Exists("Pause")) {
    engine::Log::Warning("UIManager: no \"Pause\" overlay; the level keeps running");
    return;
  }
  engine::Time::timeScale(0.0f);
  SetActive(onScreenUIPanel, false);
  IsEscapePause = true;
  engine::SceneManager::LoadScene("Pause", engine::LoadSceneMode::Additive);
  // An open settings overlay goes: the pause overlay is the one the player comes back to.
  if (engine::SceneManager::IsLoaded("Settings")) {
    engine::SceneManager::UnloadSceneAsync("Settings");
  }
}

void UIManager::UpdateMultiCarText(int parked, int outOf) {
  if (multicarCarParkText) {
    multicarCarParkText->text(std::to_string(parked) + "/" + std::to_string(outOf));
  }
}

void UIManager::UpdateStars(int num) {
  // Clamped to the images present: 5 with three stars lights three, and a negative number lights
  // none. Stars are only ever lit here; a lower number later does not put any out.
  const int lit = std::min(num, static_cast<int>(stars.size()));
  for (int i = 0; i < lit; ++i) {
    if (stars[i]) stars[i]->sprite(starSprite);
  }
}

// The number picks which star object to hide: 1 hides the second, 2 the third. Other values change
// nothing, and nothing here shows them again.
void UIManager::UpdateStarCityDrive(int num) {
  if (num == 1) SetActive(star2CityDrive, false);
  if (num == 2) SetActive(star3CityDrive, false);
}

void UIManager::HideOnScreenUI() { SetActive(onScreenUIPanel, false); }
void UIManager::ShowOnScreenUI() { SetActive(onScreenUIPanel, true); }

// Shows or hides the whole `objectsToHideOnInstructorPopUp` list, so anything added to that list
// follows this switch too.
void UIManager::ShowHealth(bool show) {
  for (const auto& go : objectsToHideOnInstructorPopUp) SetActive(go, show);
}

void UIManager::UpdateTimer(int secondsLeft) {
  if (timer) timer->text(std::to_string(secondsLeft));
}

}  // namespace game
