// The HUD's small buttons: engine, seat belt, lights, gear, horn, ABS, cameras, map, pause and
// settings, the developer buttons and the older handlers (start, garage, rate, feedback) still
// bound in scenes.

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/store/Store.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/level/GameManager.h"
#include "game/level/camera/CarCameras.h"
#include "game/level/hud/UIManager.h"
#include "game/level/vehicle/Cars.h"
#include "game/level/vehicle/VehicleControl.h"
#include "game/services/ToastUtils.h"
#include "game/services/VornAdHelper.h"
#include "game/state/CarAndLevelUnlockManager.h"
#include "game/state/GameConstants.h"
#include "game/state/ScoreManager.h"
#include "game/state/VornGameConstants.h"

namespace game {

namespace {

using VGC = VornGameConstants;

// The offline alert of the rate and feedback buttons.
void NoInternetAlert() {
  ToastUtils::showAlert(VGC::kNoInternetTitle, VGC::kNoInternetMessage, "OK");
}

void SetActive(const engine::Ref<engine::GameObject>& go, bool on) {
  if (go) go->SetActive(on);
}

// Loads an overlay that content may not have yet; false (logged) without it.
bool LoadOverlay(const char* scene) {
  // The check comes first so that a missing scene costs a warning and a false result instead of a
  // load request. Most callers here ignore the result and carry on.
  if (!engine::SceneManager::Exists(scene)) {
    engine::Log::Warning("UIManager: no \"{}\" overlay", scene);
    return false;
  }
  engine::SceneManager::LoadScene(scene, engine::LoadSceneMode::Additive);
  return true;
}

// A missing sprite leaves the present picture in place rather than blanking the button.
void SetButtonSprite(const engine::Ref<engine::GameObject>& go,
                     const std::shared_ptr<engine::Sprite>& sprite) {
  if (!go || !sprite) return;
  if (auto* image = go->GetComponent<engine::Image>()) image->sprite(sprite);
}

engine::Button* ButtonOf(const engine::Ref<engine::GameObject>& go) {
  return go ? go->GetComponent<engine::Button>() : nullptr;
}

}  // namespace

// A toggle: a running engine is stopped, a stopped one started. Starting also makes the button
// stop taking taps, while stopping leaves its interactable state alone.
void UIManager::StartEngine() {
  if (engineStarted) {
    // Released while the engine still runs, so that the pedals take the release.
    Accelerator(0.0f);
    Brake(0.0f);
    engineStarted = false;
    if (engineButton) {
      if (auto* image = engineButton->gameObject().GetComponent<engine::Image>()) {
        if (engineStoppedSprite) image->sprite(engineStoppedSprite);
      }
    }
    return;
  }
  engineStarted = true;
  if (engineButton) {
    if (auto* image = engineButton->gameObject().GetComponent<engine::Image>()) {
      if (engineStartedSprite) image->sprite(engineStartedSprite);
    }
    engineButton->interactable(false);
  }
}

// Brings picture and tap state in line with `seatBeltOn`. It must run after every change of that
// flag; a fastened belt disables the button.
void UIManager::RefreshSeatBeltButton() {
  SetButtonSprite(seatBeltButton, seatBeltOn ? seatBeltOnSprite : seatBeltOffSprite);
  if (engine::Button* button = ButtonOf(seatBeltButton)) button->interactable(!seatBeltOn);
}

void UIManager::SeatBelt() {
  seatBeltOn = !seatBeltOn;
  RefreshSeatBeltButton();
  // The coins are for putting the belt on, once a level.
  if (!seatBeltOn || seatBeltRewarded) return;
  const int coins = VGC::PutSeatBeltCoinsReward();
  ScoreManager::UpdateCoinBalance(coins);
  ShowRewardPenaltyNotification(coins, "Seat belt is On!");
  // The balance was already raised above; this adds the same coins to the level's own running
  // total.
  if (GameManager* gm = GameManager::gameManager.get()) gm->totalCreditsEarned += coins;
  seatBeltRewarded = true;
}

void UIManager::ToggleHeadlights() {
  GameManager* gm = GameManager::gameManager.get();
  // The car gets the new state before the field flips, hence the negation. After a night start the
  // field is true, so the first tap sends false. The field flips even without a car.
  if (gm && gm->myCar) gm->myCar->HeadlightsOn(!headlightsOn);
  headlightsOn = !headlightsOn;
}

void UIManager::SwitchGear() {
  GameManager* gm = GameManager::gameManager.get();
  // `currentGear` decides the direction, and the car's flag and both gear objects are set from it.
  // Gear 0 goes to reverse and stores 1; any other value goes back to 0.
  const bool toReverse = currentGear == 0;
  if (gm && gm->myCar) gm->myCar->reverseGearActive = toReverse;
  SetActive(gearReverse, toReverse);
  SetActive(gearOn, !toReverse);
  currentGear = toReverse ? 1 : 0;
}

void UIManager::Honk() {
  GameManager* gm = GameManager::gameManager.get();
  // The level's current car is preferred; Cars::instance stands in when there is no game manager
  // or it has no current car.
  Cars* car = gm && gm->curCar ? gm->curCar.get() : Cars::instance.get();
  if (car) car->Honk();
}

void UIManager::ABSToggle() {
  GameManager* gm = GameManager::gameManager.get();
  // The setting flips only while there is a car. The label is read back from the setting
  // afterwards, so it shows the true state even when nothing was flipped.
  if (gm && gm->myCar) VGC::ABSOn(!VGC::ABSOn());
  if (ABSButton) {
    if (auto* label = ABSButton->gameObject().GetComponentInChildren<engine::Text>(true)) {
      label->text(VGC::ABSOn() ? "ABS ON" : "ABS OFF");
    }
  }
}

void UIManager::BackCam() {
  if (CarCameras* cams = CarCameras::instance.get()) cams->BackCam();
}
void UIManager::NormalCam() {
  if (CarCameras* cams = CarCameras::instance.get()) cams->NormalCam();
}
void UIManager::SideCam() {
  if (CarCameras* cams = CarCameras::instance.get()) cams->SideCam();
}

bool UIManager::CharacterCamToggle() const {
  return CarCameras::instance && CarCameras::instance->isCharacterCam;
}
void UIManager::CharacterCamToggle(bool value) {
  if (CarCameras* cams = CarCameras::instance.get()) cams->isCharacterCam = value;
}

void UIManager::ShowMap() {
  if (map) map->SetActive(!map->activeSelf());
}

// The camera's wait ends even when the panel itself is absent, so a level without that widget is
// not left waiting.
void UIManager::OKOnFullNotification() {
  if (CarCameras* cams = CarCameras::instance.get()) cams->isWaiting = false;
  SetActive(notificationPanelFull, false);
}

void UIManager::TutorialGAEvent() { VornAdHelper::ToggleBanner(true); }

// The player's own pause. The overlay is checked before anything changes, so a refusal leaves the
// map, the clock and the controls as they were.
void UIManager::_Pause() {
  if (!engine::SceneManager::Exists("Pause")) {
    // Nothing could resume a level frozen without the overlay.
    engine::Log::Warning("UIManager: no \"Pause\" overlay; the level keeps running");
    return;
  }
  SetActive(map, false);
  IsEscapePause = true;
  GameManager* gm = GameManager::gameManager.get();
  // Sends zero throttle before the clock stops, so the last pedal value is not what the car holds
  // through the pause.
  if (gm && gm->myCar) gm->myCar->CarAccelForward(0.0f);
  engine::Time::timeScale(0.0f);
  SetActive(onScreenUIPanel, false);
  engine::SceneManager::LoadScene("Pause", engine::LoadSceneMode::Additive);
}

void UIManager::OpenSettings() {
  LoadOverlay("Settings");
  showingSharePanel = false;
}

void UIManager::WinGame() {
  if (GameManager* gm = GameManager::gameManager.get()) gm->Winthegame();
}

void UIManager::ChangeCar() {
  if (GameManager* gm = GameManager::gameManager.get()) gm->ChangeCarCheat();
}

void UIManager::StartGame() {
  GameManager* gm = GameManager::gameManager.get();
  // The normal picture decides for all three: without it the happy and angry faces also stay as
  // they are.
  if (gm && gm->normalInstructorImage) {
    if (instructorFace) instructorFace->sprite(gm->normalInstructorImage);
    happyFace = gm->happyInstructorImage;
    angryFace = gm->angryInstructorImage;
  }
  // `addedNewHud` lets this handover happen once per game manager. The steps below the block still
  // run in the same call, on this HUD's own panel.
  if (gm && !gm->addedNewHud) {
    // A fresh overlay takes over; `ui` reads none until it wakes.
    ui.reset();
    LoadOverlay(gm->isFreeMode ? "HUD free" : "HUD");
    gm->addedNewHud = true;
    engine::Destroy(&gameObject());
  }
  if (CarCameras* cams = CarCameras::instance.get()) cams->isWaiting = false;
  engine::Time::timeScale(1.0f);
  engine::Prefs::SetInt("First time", 1);
  SetActive(onScreenUIPanel, true);
  if (gm) gm->currentGameState = AllGameStates::INGAME;
  if (engine::GameObject* pause = engine::GameObject::Find("Pause")) {
    if (auto* rt = pause->GetComponent<engine::RectTransform>()) {
      rt->anchoredPosition(engine::Vec2(-40.0f, -95.0f));
    }
  }
  if (gm && !gm->startupText.empty()) {
    // Sent as important, so normal messages wait behind the startup text instead of replacing it.
    ShowNotificationPanel(gm->startupText, true, CharacterFaceType::Happy);
  }
}

// Like StartGame(), but without the handover to a new HUD; the startup text goes to the full-size
// panel, and the ordinary notification panel is closed so the two do not show together.
void UIManager::StartGame2() {
  GameManager* gm = GameManager::gameManager.get();
  engine::Time::timeScale(1.0f);
  engine::Prefs::SetInt("First time", 1);
  SetActive(onScreenUIPanel, true);
  if (gm) gm->currentGameState = AllGameStates::INGAME;
  if (gm && !gm->startupText.empty()) {
    ShowNotificationFull(gm->startupText);
    HideNotificationPanel();
  }
}

void UIManager::ShowStartButton() {
  engine::Time::timeScale(1.0f);
  StartGame2();
}

// Stops the clock and does not restart it; StartGame(), StartGame2() and ShowStartButton() set the
// scale back to 1.
void UIManager::ShowFirstTimeTutorial() { engine::Time::timeScale(0.0f); }

void UIManager::MoreGames() { showingSharePanel = !showingSharePanel; }

void UIManager::ShowOfferWall() { LoadOverlay("Offers"); }

void UIManager::ShowGoodText() {}
void UIManager::HideGoodText() {}

// Stores the way back in GameConstants first, then loads. The records are rewritten on every tap,
// while the loading below happens once.
void UIManager::ToGarage() {
  using Modes = GameConstants::Modes;
  GameConstants* constants = GameConstants::constants.get();
  if (constants) {
    constants->currentScene = GameConstants::Scenes::CAR_SELECT;
    struct Origin {
      Modes mode;
      const char* screen;
      int theme;
    };
    static constexpr Origin kOrigins[] = {
        {Modes::parking, "parking", 0},     {Modes::basement, "basement", 1},
        {Modes::cartest, "cartest", 10},    {Modes::citytest, "citytest", 3},
        {Modes::citysnow, "citysnow", 5},   {Modes::cityrain, "cityrain", 4},
        {Modes::roadsigns, "roadsigns", 6}, {Modes::newcity1, "newcity1", 7},
        {Modes::newcity2, "newcity2", 8},   {Modes::newcity3, "newcity3", 9}};
    // Each mode stands once in the table, so at most one row applies: cityrain stores "cityrain"
    // and theme 4. A mode without a row leaves both values from before.
    for (const Origin& o : kOrigins) {
      if (o.mode != constants->currentMode) continue;
      GameConstants::fromScreen = o.screen;
      GameConstants::themeNumber = o.theme;
    }
  } else {
    engine::Log::Warning("UIManager: no GameConstants; the garage opens without its origin");
  }
  GameManager* gm = GameManager::gameManager.get();
  // Must come after the table, since it overrides the screen name found there. The theme number
  // from the table is kept.
  if (gm && gm->isFreeMode) GameConstants::fromScreen = "free";
  if (GameConstants::ShowNewxCarBlip()) {
    // The flag is set even without the unlock manager; only the choice of car depends on it.
    GameConstants::comingFromCarUnlockPopUp = true;
    if (CarAndLevelUnlockManager* unlocks = CarAndLevelUnlockManager::instance.get()) {
      GameConstants::carCounterOverride = unlocks->GetLatestUnlockedCar2();
    } else {
      engine::Log::Warning("UIManager: no CarAndLevelUnlockManager; the garage car is unchanged");
    }
  }
  if (leavingForGarage_) return;
  // Set before the loads, so a second tap during the delay below cannot queue another scene
  // change.
  leavingForGarage_ = true;
  LoadOverlay("Loading");
  Invoke("LoadFirstScene", 0.01f,
         [] { engine::SceneManager::LoadSceneAsync(GameConstants::kFirstScene); });
}

void UIManager::GotoModeSelect() {
  GameConstants::restartCount = 0;
  engine::SceneManager::LoadScene(GameConstants::kFirstScene);
  // Requested after the first scene, because the garage is an overlay meant to lie on top of it.
  LoadOverlay("Garage");
}

void UIManager::RateUs() {
  // Offline the handler ends at the alert, so neither preference below is written.
  if (!VGC::IsInternetAvailable()) {
    NoInternetAlert();
    return;
  }
  externalLinkclicked = true;
  engine::Prefs::SetInt("car4", 1);
  engine::Prefs::SetInt("rated", 1);
}

void UIManager::ShowFeedbackPanel() {
  if (!VGC::IsInternetAvailable()) {
    NoInternetAlert();
    return;
  }
  showingSharePanel = false;
}

// There is no feedback form, so there is no input text to clear.
void UIManager::HideFeedbackPanel() { engine::Log::Info("UIManager: no feedback form to clear"); }
void UIManager::HideFeedbackPanelLater() { HideFeedbackPanel(); }

// Empty bodies keep the handlers that scenes still bind to; a tap on them does nothing.
void UIManager::skipIntro() {}
void UIManager::Next() {}
void UIManager::OnGUI() {}
void UIManager::PlayTest() {}
// Not the overload that lights stars: that one takes the number of stars, this one ignores the
// call.
void UIManager::UpdateStars() {}

}  // namespace game
