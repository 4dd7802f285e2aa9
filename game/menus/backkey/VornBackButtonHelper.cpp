/*
 * Turns an Escape press into the action of one rule. Update takes a snapshot with Look, lets
 * DecideBackKey choose and passes both decision and snapshot to Apply, which calls back into the
 * screens through BackKeyScreens. The screens fill those entries themselves, so the code here
 * checks for operations and panels that are absent. Look reads the flags in VornGameConstants and
 * Apply clears some of them, which lets the next press reach a different rule.
 */
#include "game/menus/backkey/VornBackButtonHelper.h"

#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/LongLived.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "game/menus/ScreenParts.h"
#include "game/menus/backkey/BackKeyScreens.h"
#include "game/menus/startup/PopupScript.h"
#include "game/services/VornAdHelper.h"
#include "game/state/EventManager.h"
#include "game/state/VornGameConstants.h"

namespace game {

namespace {

using A = BackKeyAction;
using S = BackKeyScreens;
using VGC = VornGameConstants;

// Has to match the literal DecideBackKey tests for rule 5; changed here alone, Look would no
// longer fill in the hub's panels for that rule.
constexpr const char* kHub = "ChapterLevelSelect";

// An empty std::function throws when called, so an operation no screen supplied is logged instead.
void Call(const std::function<void()>& operation, const char* what) {
  if (operation) {
    operation();
  } else {
    engine::Log::Warning("Back key: {} is not there; nothing done", what);
  }
}

// A scene's rule needs that screen's component; without it the screen's panels read as hidden.
bool Present(const S::Entry& entry, const std::string& scene, const char* component) {
  // A false result leaves the view's panel flags at their false defaults, so the scene's rule
  // falls through to its later cases.
  if (entry.live()) return true;
  engine::Log::Warning("Back key: the scene \"{}\" has no {}; its panels count as hidden", scene,
                       component);
  return false;
}

void LoadHub() { engine::SceneManager::LoadScene(kHub); }

}  // namespace

void VornBackButtonHelper::Awake() { engine::KeepFirstInstance(this, instance); }

void VornBackButtonHelper::Update() {
  if (!engine::Input::GetKeyDown(engine::KeyCode::Escape)) return;
  // One snapshot serves both calls, so Apply acts on the scene and mode the decision was based on.
  const BackKeyView view = Look();
  Apply(DecideBackKey(view), view);
}

BackKeyView VornBackButtonHelper::Look() {
  BackKeyView v;
  if (PopupScript* popup = PopupScript::instance.get()) {
    v.noInternetShown = popup->PopupShown();
  } else {
    engine::Log::Warning("Back key: no no-internet pop-up (PopupScript) to look at");
  }
  v.rewardInterface = S::rewards.live();
  v.settingsOpen = VGC::SettingsOpen;
  v.storeLoaded = VGC::isStoreLoaded;
  if (engine::Scene* scene = engine::SceneManager::GetActiveScene()) v.activeScene = scene->name();
  v.rewardsOpen = VGC::RewardsOpen;
  v.freeDrive = VGC::gameMode() == GameMode::FREE_DRIVE;
  v.updatePopUp = VGC::UpdatePopUp;
  v.garageFromLevelSelect = VGC::GarageFromLevelSelect;
  v.garageFromLevelEnd = VGC::GarageFromLevelEnd;
  // Only the active scene's own screen is asked, and only when no earlier rule applies.
  if (v.noInternetShown || v.rewardInterface || v.settingsOpen || v.storeLoaded) return v;
  const std::string& scene = v.activeScene;
  // The name is compared first, so Present warns only about the screen that belongs to the active
  // scene.
  if (scene == kHub && Present(S::hub, scene, "ChapterSelect")) {
    v.chapterUnlockPopUpActive = Active(S::hub.chapterUnlockPopUp);
    v.freeCoinsPopupShown = Shown(S::hub.freeCoinsReceivedPopup);
    v.profilePanelShown = Shown(S::hub.profilePanel);
  } else if (scene == "GameOver" && Present(S::gameOver, scene, "GameOver")) {
    v.gameOverFuelPanelShown = Shown(S::gameOver.fuelRefillPanel);
    v.feedbackPanelActive = Active(S::gameOver.feedbackPanel);
  } else if (scene == "Garage" && Present(S::garage, scene, "BaseGarage")) {
    v.garageFuelPanelShown = Shown(S::garage.fuelRefillPanel);
    // Two pop-ups share this flag, so GarageLater cannot tell which of them is up and calls the
    // operations of both.
    v.carLockedOrNotEnoughCoinsActive =
        Active(S::garage.carLockedPopUp) || Active(S::garage.notEnoughCoinsSlider);
  } else if (scene == "InterimScreen" && Present(S::interim, scene, "InterimScreen")) {
    v.interimFuelPanelShown = Shown(S::interim.fuelRefillPanel);
  }
  return v;
}

void VornBackButtonHelper::Apply(const BackKeyDecision& decision, const BackKeyView& view) {
  switch (decision.action) {
    case A::Nothing: break;
    case A::HideNoInternetPopup:
      // The pop-up is closed by event, the same one Offline raises with true.
      EventManager::NoInternetEvent.Invoke(false, VGC::NoInternetText);
      break;
    case A::RewardsGoback: Call(S::rewards.Goback, "the free-gift screen's Goback"); break;
    case A::SettingsGoBack:
      // The flag may outlive the overlay; then there is nothing to close.
      if (S::settings.live() && S::settings.GoBack) S::settings.GoBack();
      break;
    case A::LeaveStore:
      // Cleared even when no store is live; a flag left set would keep rule 4 ahead of the scene
      // rules on later presses.
      VGC::isStoreLoaded = false;
      // The argument is true over "GameOver", for example, and false over the hub or the garage.
      VornAdHelper::ToggleBanner(view.activeScene != kHub && view.activeScene != "Garage");
      // With the flag cleared, the store's back button leaves for the hub.
      if (S::store.live()) {
        Call(S::store.BackButton, "the store's BackButton");
      } else {
        engine::Log::Warning("Back key: the store flag was set with no store open");
      }
      break;
    case A::HubUpdateLater: Call(S::hub.UpdateLater, "the hub's UpdateLater"); break;
    case A::HideChapterUnlockPopUp: Show(S::hub.chapterUnlockPopUp, false); break;
    case A::HideFreeCoinsPopup: Show(S::hub.freeCoinsReceivedPopup, false); break;
    case A::HideProfilePanel: Show(S::hub.profilePanel, false); break;
    case A::LoadIntro: engine::SceneManager::LoadScene("Intro"); break;
    case A::GameOverToggleFuelPanel:
      Call(S::gameOver.ToggleFuelPanel, "the end screen's ToggleFuelPanel");
      break;
    case A::HideFeedbackPanel: Show(S::gameOver.feedbackPanel, false); break;
    case A::GameOverToHub:
      // Garage tests this flag before the level-end one, so a leftover value would send a later
      // visit down the level-select route.
      VGC::GarageFromLevelSelect = false;
      LoadHub();
      break;
    case A::GarageToggleFuelPanel:
      Call(S::garage.ToggleFuelPanel, "the garage's ToggleFuelPanel");
      break;
    case A::GarageLater:
      Call(S::garage.LaterCar, "the garage's LaterCar");
      Call(S::garage.LaterColorSlider, "the garage's LaterColorSlider");
      break;
    case A::GarageBackFromLevelSelect:
      VGC::GarageFromLevelSelect = false;
      // In free drive the press only clears the flag; no scene is loaded here.
      if (!view.freeDrive) LoadHub();
      break;
    case A::GarageBackFromLevelEnd:
      VGC::GarageFromLevelEnd = false;
      VGC::GarageFromLevelSelect = false;
      if (!view.freeDrive) LoadHub();
      break;
    // The fallback when neither other origin flag is set; it loads the hub in free drive too.
    case A::GarageBackFromChapterSelect:
      VGC::GarageFromChapterSelect = false;
      LoadHub();
      break;
    case A::InterimToggleFuelPanel:
      Call(S::interim.ToggleFuelpanel, "the results screen's ToggleFuelpanel");
      break;
  }
}

}  // namespace game
