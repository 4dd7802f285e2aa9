#pragma once

#include <string>

namespace game {

// What the back key looks at when it is pressed: the open pop-ups and overlays, the active
// scene (the last one loaded alone) and, for the scene's own rule, that screen's panels.
// "Shown" is an object's own active flag, "active" its visibility in the hierarchy.
struct BackKeyView {
  bool noInternetShown = false;
  bool rewardInterface = false;  // a free-gift screen exists
  bool settingsOpen = false;
  bool storeLoaded = false;
  std::string activeScene;
  bool rewardsOpen = false;
  bool freeDrive = false;  // the current mode is FREE_DRIVE
  // The hub.
  bool updatePopUp = false;
  bool chapterUnlockPopUpActive = false;
  bool freeCoinsPopupShown = false;
  bool profilePanelShown = false;
  // The end screen.
  bool gameOverFuelPanelShown = false;
  bool feedbackPanelActive = false;
  // The garage.
  bool garageFuelPanelShown = false;
  bool carLockedOrNotEnoughCoinsActive = false;
  bool garageFromLevelSelect = false;
  bool garageFromLevelEnd = false;
  // The results screen.
  bool interimFuelPanelShown = false;
};

// What one press does.
enum class BackKeyAction {
  Nothing,
  HideNoInternetPopup,
  RewardsGoback,
  SettingsGoBack,
  LeaveStore,
  HubUpdateLater,
  HideChapterUnlockPopUp,
  HideFreeCoinsPopup,
  HideProfilePanel,
  LoadIntro,
  GameOverToggleFuelPanel,
  HideFeedbackPanel,
  GameOverToHub,
  GarageToggleFuelPanel,
  GarageLater,
  GarageBackFromLevelSelect,
  GarageBackFromLevelEnd,
  GarageBackFromChapterSelect,
  InterimToggleFuelPanel,
};

struct BackKeyDecision {
  int rule = 0;  // 1 to 8; 0 for a scene no rule names
  BackKeyAction action = BackKeyAction::Nothing;
  bool operator==(const BackKeyDecision&) const = default;
};

// The back key's ordered rules: exactly one applies, the first that matches.
//   1 the no-internet pop-up is shown        5 the active scene is the hub "ChapterLevelSelect"
//   2 a free-gift screen exists              6 the end screen "GameOver"
//   3 the settings overlay is open           7 the garage "Garage"
//   4 the store overlay is loaded            8 the results screen "InterimScreen"
// Within rules 5 to 8 the scene's own cases are tried in order too.
BackKeyDecision DecideBackKey(const BackKeyView& view);

}  // namespace game
