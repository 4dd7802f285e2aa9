/*
 * Controls the hub: it decides which page to open on, keeps the current chapter in step with the
 * page shown, and handles the update pop-up, free drive and the free-coins video. Start schedules
 * the first page after a short delay, and ShowPage then works through PaginationManager.
 * SelectChapter writes the chosen chapter to VornGameConstants and currentChapterToShow, which
 * other screens also set before they load the hub. What needs a connection checks for it first.
 */
#include "game/menus/hub/ChapterSelect.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/store/Store.h"
#include "game/menus/backkey/BackKeyScreens.h"
#include "game/menus/hub/ChapterUnlockPopup.h"
#include "game/menus/hub/ContentScroll2.h"
#include "game/menus/hub/LevelDataManager.h"
#include "game/menus/hub/PaginationManager.h"
#include "game/services/VornAdHelper.h"
#include "game/state/ArrayPrefs.h"
#include "game/state/CarDynamicData.h"
#include "game/state/ChapterConfig.h"
#include "game/state/EventManager.h"
#include "game/state/ScoreManager.h"
#include "game/state/VornGameConstants.h"

namespace game {

namespace {

using VGC = VornGameConstants;

constexpr float kPageDelay = 0.02f;

// Guards the cast to GameMode: a page number outside the enum must not become the current mode.
bool IsGameMode(int num) {
  return num >= 0 && num < static_cast<int>(EnumNames<GameMode>::Names().size());
}

// A first run has no car yet: the catalogue's starter (garage number 1; the last of several).
void ChooseStarterCar() {
  const CarDynamicData* catalogue = CarDynamicData::carDynamicData.get();
  if (!catalogue) {
    engine::Log::Warning("Hub: no car catalogue to choose the first car from");
    return;
  }
  std::string starter;
  for (const auto& car : catalogue->DynamicCars) {
    // There is no break, so a later car with the same number replaces an earlier one.
    if (car._CarNumbInGarage == 1) starter = car._CarName;
  }
  if (starter.empty()) {
    engine::Log::Warning("Hub: the catalogue has no car with garage number 1");
    return;
  }
  VGC::CurrentCar(starter);
  engine::Prefs::Save();
  VGC::Last_Current_Index(0);
}

}  // namespace

void ChapterSelect::Awake() {
  // Only the first live controller registers with the back key; a second one leaves without
  // touching the entry.
  if (_inst) return;
  _inst = this;
  // What the back key looks at and calls on the hub; the entry lapses with this component.
  BackKeyScreens::hub.owner = this;
  BackKeyScreens::hub.freeCoinsReceivedPopup = freeCoinsReceivedPopup;
  engine::Ref<ChapterSelect> self(this);
  BackKeyScreens::hub.UpdateLater = [self] {
    if (self) self->UpdateLater(0);
  };
}

void ChapterSelect::Start() {
  ShowUpdatePopup();
  // Decided now: the flag is cleared below, before the page is set.
  if (VGC::clickedLevelSelectBtn) {
    // The page is set a moment after Start, and by name-tagged call, so the rest of Start has run
    // by the time the pager is used.
    Invoke("SetProperPage", kPageDelay, [this] { SetProperPage(); });
  } else {
    Invoke("SetHomePage", kPageDelay, [this] { SetHomePage(); });
  }
  ScoreManager::LevelUnlockCheckEvent.Invoke();
  if (VGC::CurrentCar().empty()) ChooseStarterCar();
  // The hub can be reached from a paused level, so a Pause scene still loaded is removed and time
  // is set running again.
  if (engine::SceneManager::IsLoaded("Pause")) engine::SceneManager::UnloadSceneAsync("Pause");
  engine::Time::timeScale(1.0f);
  // Both flags are one-time messages from the previous screen; left set, they would also steer the
  // next hub visit.
  VGC::clickedHomeBtn = false;
  VGC::clickedLevelSelectBtn = false;
}

void ChapterSelect::ShowUpdatePopup() {
  // The counter is tested before it is raised: counts 0, 1 and 2 show the pop-up and 3 stops it,
  // which makes three showings. An equal or newer running version doesn't use up a showing.
  if (VGC::ApplicationVersion() >= VGC::LatestAppVersion() || VGC::TimesUpdatePopupShown() > 2) {
    return;
  }
  if (updateGamePopup) updateGamePopup->SetActive(true);
  VGC::UpdatePopUp = true;
  VGC::TimesUpdatePopupShown(VGC::TimesUpdatePopupShown() + 1);
}

void ChapterSelect::SetHomePage() { ShowPage(0); }

void ChapterSelect::SetProperPage() { ShowPage(currentChapterToShow); }

void ChapterSelect::ShowPage(int page) {
  PaginationManager* pager = PaginationManager::instance.get();
  if (!pager) {
    engine::Log::Warning("Hub: no pager to show page {}", page);
    return;
  }
  // The pager collects its tab buttons first, so that the graphics call has buttons to work on,
  // and then moves to the page. The scroll event goes last, when the page has been chosen.
  pager->GetToggleButtons();
  pager->SetToggleGraphics(static_cast<int>(VGC::gameMode()));
  pager->GoToScreen(page);
  ContentScroll2::contentScrollEvent.Invoke();
}

void ChapterSelect::SelectChapter(int num) {
  const bool defined = IsGameMode(num);
  if (defined) VGC::gameMode(static_cast<GameMode>(num));
  // Raised after the mode is set, so listeners that read the current mode see the new chapter.
  ScoreManager::LevelUnlockCheckEvent.Invoke();
  currentChapterToShow = num;
  // Free drive is a valid mode but no chapter, so it becomes current while the background picture
  // and garage button are hidden.
  const bool chapter = defined && num != static_cast<int>(GameMode::FREE_DRIVE);
  if (backgroundImage) {
    backgroundImage->enabled(chapter);
    if (chapter) {
      // If the chapter has no config, the picture shown before stays.
      if (auto config = ChapterConfig::Load(VGC::gameMode())) {
        backgroundImage->sprite(config->defaultVehicleSprite);
      }
    }
  }
  if (defined) {
    // Kept only so that the first visit of a chapter is told once.
    const std::string firstVisit = "ftue_chapter_name" + std::to_string(num);
    if (!ArrayPrefs::GetBool(firstVisit)) ArrayPrefs::SetBool(firstVisit, true);
  }
  currChap = num;
  if (currChap != prevChap) prevChap = num;
  if (garageBtn) garageBtn->SetActive(chapter);
}

void ChapterSelect::OpenFreeDrive() {
  if (!VGC::IsInternetAvailable()) return;
  VGC::gameMode(GameMode::FREE_DRIVE);
  ChapterUnlockPopup* popup = ChapterUnlockPopup::Instance();
  // The pop-up object also holds the answer to whether free drive is unlocked, so without one in
  // the scene nothing starts.
  if (popup && popup->IsFreeDriveUnlocked()) StartFreeModeScene(0);
}

void ChapterSelect::StartFreeModeScene(int mode) {
  // An empty result means `mode` is no free-drive mode, and no scene is loaded.
  if (const auto freeDrive = LevelDataManager::FreeDriveModeOf(mode, "StartFreeModeScene")) {
    LevelDataManager::StartFreeDrive(*this, *freeDrive, FreeDriveVariant::B);
  }
}

void ChapterSelect::OpenSettings() {
  engine::SceneManager::LoadScene("Settings", engine::LoadSceneMode::Additive);
}

void ChapterSelect::BacktoIntro() { engine::SceneManager::LoadScene("Intro"); }

void ChapterSelect::OpenStore() { VGC::_storepreference = StorePreference::CAR; }

void ChapterSelect::StoreLocked() { VGC::_storepreference = StorePreference::CAR; }

void ChapterSelect::UpdateNow() {
  if (!VGC::IsInternetAvailable()) {
    EventManager::NoInternetEvent.Invoke(true, VGC::NoInternetText);
    // The update pop-up stays open when offline, so the player can try again once connected.
    return;
  }
  // No store app to open the game's page in on this platform.
  engine::Log::Info("Update: the store page cannot be opened here");
  HideUpdatePopup();
}

void ChapterSelect::UpdateLater(int) { HideUpdatePopup(); }

void ChapterSelect::HideUpdatePopup() {
  VGC::UpdatePopUp = false;
  if (updateGamePopup) updateGamePopup->SetActive(false);
}

void ChapterSelect::WatchVideoFreeCoins() {
  if (!VGC::IsInternetAvailable()) {
    EventManager::NoInternetEvent.Invoke(true, VGC::NoInternetText);
    return;
  }
  // The hub may be gone by the time the video ends; the reward is then dropped.
  engine::Ref<ChapterSelect> self(this);
  VornAdHelper::ShowRewardedVideo([self] {
    if (self) self->RewardVideoFreeCoins();
  });
}

void ChapterSelect::RewardVideoFreeCoins() {
  const std::vector<int> amounts = VGC::RewardVideo_Coins();
  // An empty list would leave no valid index to draw, so nothing is paid or shown.
  if (amounts.empty()) return;
  const int coins =
      amounts[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(amounts.size())))];
  if (freeCoinsReceivedPopup) freeCoinsReceivedPopup->SetActive(true);
  if (freeCoinsAmount) freeCoinsAmount->text("You received " + std::to_string(coins) + " coins!");
  // The coins are paid whether or not the pop-up and its text are assigned.
  ScoreManager::UpdateCoinBalance(coins);
}

}  // namespace game
