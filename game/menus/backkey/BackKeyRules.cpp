/*
 * Maps a snapshot of the open screens to one action without side effects, so the result depends on
 * the view alone. DecideBackKey tries overlays before scenes, and the per-scene helpers return on
 * their first match, so the order of the tests is the priority.
 */
#include "game/menus/backkey/BackKeyRules.h"

namespace game {

namespace {

using A = BackKeyAction;

// Open rewards swallow the press before the free-coins pop-up and the profile panel are tried, but
// the two pop-ups tested earlier still respond.
A Hub(const BackKeyView& v) {
  if (v.updatePopUp) return A::HubUpdateLater;
  if (v.chapterUnlockPopUpActive) return A::HideChapterUnlockPopUp;
  if (v.rewardsOpen) return A::Nothing;
  if (v.freeCoinsPopupShown) return A::HideFreeCoinsPopup;
  if (v.profilePanelShown) return A::HideProfilePanel;
  return A::LoadIntro;
}

A GameOver(const BackKeyView& v) {
  if (v.rewardsOpen) return A::Nothing;
  if (v.gameOverFuelPanelShown) return A::GameOverToggleFuelPanel;
  if (v.feedbackPanelActive) return A::HideFeedbackPanel;
  if (v.freeDrive) return A::Nothing;
  return A::GameOverToHub;
}

// With both origin flags set, level select wins over level end; the chapter-select route needs
// neither.
A Garage(const BackKeyView& v) {
  if (v.garageFuelPanelShown) return A::GarageToggleFuelPanel;
  if (v.carLockedOrNotEnoughCoinsActive) return A::GarageLater;
  if (v.garageFromLevelSelect) return A::GarageBackFromLevelSelect;
  if (v.garageFromLevelEnd) return A::GarageBackFromLevelEnd;
  return A::GarageBackFromChapterSelect;
}

A Interim(const BackKeyView& v) {
  if (!v.rewardsOpen && v.interimFuelPanelShown) return A::InterimToggleFuelPanel;
  return A::Nothing;
}

}  // namespace

BackKeyDecision DecideBackKey(const BackKeyView& v) {
  if (v.noInternetShown) return {1, A::HideNoInternetPopup};
  if (v.rewardInterface) return {2, A::RewardsGoback};
  if (v.settingsOpen) return {3, A::SettingsGoBack};
  if (v.storeLoaded) return {4, A::LeaveStore};
  if (v.activeScene == "ChapterLevelSelect") return {5, Hub(v)};
  if (v.activeScene == "GameOver") return {6, GameOver(v)};
  if (v.activeScene == "Garage") return {7, Garage(v)};
  if (v.activeScene == "InterimScreen") return {8, Interim(v)};
  return {0, A::Nothing};
}

}  // namespace game
