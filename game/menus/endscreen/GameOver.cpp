/*
 * Builds the result screen from the state of the finished level in VornGameConstants and takes the
 * player on from there. Start picks the panels, counts a loss, fills in the texts and then looks
 * for a newly opened chapter to announce. The button handlers mostly set hand-over flags and then
 * load a scene or ask LevelDataManager to start a level, so the flags have to be set before that
 * call. Video rewards return through callbacks that hold a Ref to this screen, and fuel work is
 * passed on to ScreenFuel.
 */
#include "game/menus/endscreen/GameOver.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/store/Store.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/menus/ScreenParts.h"
#include "game/menus/backkey/BackKeyScreens.h"
#include "game/menus/hub/ChapterSelect.h"
#include "game/menus/hub/LevelDataManager.h"
#include "game/menus/startup/WebLinks.h"
#include "game/services/GAHelper.h"
#include "game/services/VornAdHelper.h"
#include "game/state/ChapterConfig.h"
#include "game/state/EnumNames.h"
#include "game/state/EventManager.h"
#include "game/state/GameConstants.h"
#include "game/state/ScoreManager.h"
#include "game/state/VornCrossGame.h"
#include "game/state/VornGameConstants.h"

namespace game {

namespace {

using VGC = VornGameConstants;

constexpr const char* kHub = "ChapterLevelSelect";

// True for levels 1 to `last` of Chapter1, both ends included. The screen uses two limits: the
// promotion picture is hidden up to level 3, and the medal is moved up to level 4.
bool EarlyChapter1Level(int last) {
  return VGC::gameMode() == GameMode::Chapter1 && VGC::currentLevelNumber >= 1 &&
         VGC::currentLevelNumber <= last;
}

}  // namespace

// Mode and level are both part of the key, so level 4 of one chapter and level 4 of another are
// counted apart.
std::string GameOver::RetryKey(GameMode mode, int level) {
  return VGC::KEY_LEVELRETRYCOUNT + ToString(mode) + "Level" + std::to_string(level);
}

std::string GameOver::LoseText(ReasonGameLose reason) {
  switch (reason) {
    case ReasonGameLose::Damage: return "OOPS!\n You damaged your vehicle.";
    case ReasonGameLose::PedestrianHit: return "OUCH!\n You hit a pedestrian.";
    case ReasonGameLose::OutOfFuel: return "You ran out of fuel \n Try again";
    case ReasonGameLose::TimeOver: return "Too slow!\nTry again and get me there.";
  }
  // Reached only by a value outside the four cases, since each of them returns; the lose panel
  // then has an empty text.
  engine::Log::Warning("GameOver: unknown reason for losing {}", static_cast<int>(reason));
  return "";
}

std::string GameOver::StatusText(int stars) {
  if (stars == 3) return "WELL DONE!";
  if (stars == 2) return "YOU CAN DO BETTER!";
  // Takes in one star and every other count, zero included.
  return "WANT TO TRY AGAIN?";
}

void GameOver::Awake() {
  // A second live screen leaves _inst alone but still takes over the back key entry below.
  if (!_inst) _inst = this;
  BackKeyScreens::gameOver.owner = this;
  BackKeyScreens::gameOver.fuelRefillPanel = fuel.fuelRefillPanel;
  BackKeyScreens::gameOver.feedbackPanel = FeedbackPanel;
  // The back key entry can outlive this screen, so the callback holds a Ref and does nothing once
  // the screen is gone.
  engine::Ref<GameOver> self(this);
  BackKeyScreens::gameOver.ToggleFuelPanel = [self] {
    if (self) self->ToggleFuelPanel();
  };
}

void GameOver::Start() {
  // A pause or slow motion left over from the level would otherwise carry on into this screen.
  engine::Time::timeScale(1.0f);
  VGC::reviveCounter = 0;
  const bool freeDrive = VGC::gameMode() == GameMode::FREE_DRIVE;
  ShowPanels(freeDrive);

  if (!freeDrive && VGC::didWinLevel) SetText(LevelStatusText, StatusText(VGC::currentStarCount));
  // Must come before the next button is judged below, because this loss may be the one that
  // unlocks the next level.
  if (!freeDrive && !VGC::didWinLevel) CountRetry();

  const int stars = VGC::currentStarCount;
  // Star counts start at 1 and sprites at 0, so two stars take medalSprites[1], the silver one.
  // With no stars or too few sprites the image keeps the picture it has.
  if (medalImage && stars >= 1 && stars <= 3 && static_cast<int>(medalSprites.size()) >= stars) {
    medalImage->sprite(medalSprites[static_cast<size_t>(stars - 1)]);
  }
  // The last level's next button leads to the next chapter's page.
  if (nextButton && !ScoreManager::isNextLevelUnlocked(VGC::currentLevelNumber) &&
      VGC::currentLevelNumber != VGC::MaxLevelsInChapter()) {
    nextButton->interactable(false);
  }
  // Filled in whatever the outcome; ShowPanels has already decided whether the lose panel can be
  // seen.
  SetText(LevelFailStatusText, LoseText(VGC::reasonForLosing));
  Show(promotionPicture, !EarlyChapter1Level(3));
  if (VornAdHelper::instance) VornAdHelper::instance->CheckForInterstitial("over");
  GAHelper::LogRichEvent(VGC::didWinLevel ? "level_complete" : "level_fail",
                         {"level", VornCrossGame::CurrentChapterLevelGA()});
  SetText(adFreeText, "Go ad free for " +
                          std::to_string(std::lround(VGC::Pause_Interstital_Timer_Minutes())) +
                          " mins!");
  UpdateFuel();
  SetText(fuelRefillCoins, std::to_string(VGC::FuelRefillCoins()));
  if (medalObject) {
    if (auto* rect = medalObject->GetComponent<engine::RectTransform>()) {
      rect->anchoredPosition(EarlyChapter1Level(4) ? engine::Vec2(0.0f, -110.0f)
                                                   : engine::Vec2(0.0f, 0.0f));
    }
  }
  ShowChapterPopup();
  GameConstants::camPosition(GameConstants::tempCamPosition());
}

// Exactly one of the free-drive, win and lose panels is switched on. ChapterPanel goes with the
// latter two and is off in free drive.
void GameOver::ShowPanels(bool freeDrive) {
  Show(ChapterPanel, !freeDrive);
  for (const auto& go : objectsToHideForFreeDrive) Show(go, !freeDrive);
  Show(freeDrivePanel, freeDrive);
  SetText(FreeDriveCoinsCollected, std::to_string(VGC::FreeDriveCoinsCollected));
  Show(WinPanel, !freeDrive && VGC::didWinLevel);
  Show(LosePanel, !freeDrive && !VGC::didWinLevel);
}

void GameOver::CountRetry() {
  const std::string key = RetryKey(VGC::gameMode(), VGC::currentLevelNumber);
  // A level without a stored count starts from 0, so its first loss is stored as 1.
  LevelRetryCount = engine::Prefs::GetInt(key, 0) + 1;
  engine::Prefs::SetInt(key, LevelRetryCount);
  engine::Prefs::Save();
  const int allowed = VGC::GlobalRetryCount();
  // A negative limit turns the help off. With a limit of 3, losses 1 and 2 only count and loss 3
  // unlocks the next level; a limit of 0 unlocks it at the first loss. The count isn't reset here,
  // so later losses pass the test too.
  if (allowed >= 0 && LevelRetryCount >= allowed) {
    ScoreManager::UnlockLevel(VGC::gameMode(), VGC::nextLevelNumber);
    engine::Prefs::Save();
  }
}

void GameOver::ShowChapterPopup() {
  const int num = VGC::chapterUnlockedNum;
  // The number 1 stands for nothing new to announce, as the first chapter needs no unlocking.
  if (!VGC::didWinLevel || num == 1) return;
  if (num < 1 || num > VGC::NUM_CHAPTERS + 1) {
    engine::Log::Warning("GameOver: no chapter {} to announce", num);
    return;
  }
  // Chapter numbers start at 1 and GameMode values at 0: number 3 is mode 2, while its config is
  // still loaded as "Chapter3".
  const auto mode = static_cast<GameMode>(num - 1);
  if (VGC::IsChapterUnlockPopupShown(mode) != 0) return;
  // Only a status of 0 gets this far, so storing 2 before the pop-up opens keeps later visits from
  // announcing the chapter again.
  VGC::SetChapterUnlockPopupStatus(mode, 2);
  SetText(chapterUnlockedText, "You've unlocked " + VGC::chapterUnlockedName);
  Show(chapterUnlockedPopup, true);
  if (chapterUnlockedVehicleImage) {
    auto config = ChapterConfig::Load("Chapter" + std::to_string(num));
    if (config) chapterUnlockedVehicleImage->sprite(config->defaultVehicleSprite);
    // Without a picture of the car the image would be a blank box.
    chapterUnlockedVehicleImage->enabled(chapterUnlockedVehicleImage->sprite() != nullptr);
  }
}

void GameOver::OpenNextLevel() {
  const int next = VGC::nextLevelNumber;
  VGC::currentLevelNo = next;
  const GameMode mode = VGC::gameMode();
  // A next level of 0 means the chapter is finished, so the following mode becomes current and the
  // hub opens on its page: after mode 2, page 3. In free drive a 0 has no such meaning and goes on
  // to the launcher.
  if (next == 0 && mode != GameMode::FREE_DRIVE) {
    const auto following = static_cast<GameMode>(static_cast<int>(mode) + 1);
    ChapterSelect::currentChapterToShow = static_cast<int>(following);
    VGC::gameMode(following);
    VGC::clickedLevelSelectBtn = true;
    engine::SceneManager::LoadScene(kHub);
    return;
  }
  // Levels up to the grace count start without internet. With a count of 5, level 5 opens offline,
  // while level 6 needs a connection or leads to the no-internet pop-up.
  if (VGC::Grace_plays() >= next || VGC::IsInternetAvailable()) {
    VGC::isGracePlayPopUpShown = false;
    if (!LevelDataManager::instance) {
      engine::Log::Warning("GameOver: no level launcher to load level {}", next);
      return;
    }
    LevelDataManager::instance->LoadNextLevel(next);
    return;
  }
  EventManager::NoInternetEvent.Invoke(true, VGC::NoInternetText);
  VGC::isGracePlayPopUpShown = true;
}

// Free drive and normal levels each have their own restart flag and launcher call. The flag is set
// only once a launcher is known to exist, so a failed tap leaves no flag behind.
void GameOver::Replay() {
  if (!LevelDataManager::instance) {
    engine::Log::Warning("GameOver: no level launcher to replay with");
    return;
  }
  if (VGC::gameMode() == GameMode::FREE_DRIVE) {
    VGC::isFreeDriveRestart = true;
    LevelDataManager::instance->RestartFreeDrive();
    return;
  }
  VGC::isReplay = true;
  LevelDataManager::instance->RestartLevel(VGC::currentLevelNumber);
}

void GameOver::Home() {
  // Home doesn't set clickedLevelSelectBtn, the flag that makes the hub open on
  // ChapterSelect::currentChapterToShow; without it the hub opens on its first page.
  VGC::clickedHomeBtn = true;
  engine::SceneManager::LoadScene(kHub);
}

void GameOver::LevelSelect() {
  VGC::clickedLevelSelectBtn = true;
  engine::SceneManager::LoadScene(kHub);
}

void GameOver::OpenLevelSelect() { engine::SceneManager::LoadScene(kHub); }

void GameOver::OpenGarageForRequiredCarLevel() { engine::SceneManager::LoadScene("Garage"); }

void GameOver::OpenSettings() {
  engine::SceneManager::LoadScene("Settings", engine::LoadSceneMode::Additive);
}

void GameOver::FeedbackButton() {
  if (Offline()) return;
  Show(FeedbackPanel, true);
}

void GameOver::PromotionButton() {
  if (Offline()) return;
  web_links::Open(promotionLink);
}

void GameOver::UpdateFuel() { fuel.UpdateFuel(); }

void GameOver::ToggleFuelPanel() { fuel.ToggleFuelPanel(); }

void GameOver::FreeFuel() {
  // The video may end after this screen has been left; the Ref then turns the reward into a no-op
  // instead of a call on a destroyed object.
  engine::Ref<GameOver> self(this);
  ScreenFuel::FreeFuel([self] {
    if (self) self->AwardFreeFuel();
  });
}

void GameOver::AwardFreeFuel() { fuel.AwardFreeFuel(); }

void GameOver::BuyFuelWithCoins() { fuel.BuyFuelWithCoins(); }

void GameOver::WatchVideoAdFree() {
  engine::Ref<GameOver> self(this);
  VornAdHelper::ShowRewardedVideo([self] {
    if (self) self->AdFreeReward();
  });
}

void GameOver::AdFreeReward() {
  // Hiding the button keeps the player from asking for a second break on this visit.
  Show(adFreeBtn, false);
  VornAdHelper::ToggleBanner(false);
  VornAdHelper::StartAdBreak();
}

void GameOver::UnlockChapterLater() { Show(chapterUnlockedPopup, false); }

void GameOver::UnlockChapterPlayNow() {
  VGC::clickedLevelSelectBtn = true;
  // The same shift as in ShowChapterPopup: chapter number 3 is page 2 and GameMode 2. Page and
  // mode are set together so that the hub opens on the chapter it treats as current.
  const int chapter = VGC::chapterUnlockedNum - 1;
  ChapterSelect::currentChapterToShow = chapter;
  VGC::gameMode(static_cast<GameMode>(chapter));
  engine::SceneManager::LoadScene(kHub);
}

void GameOver::DailyRewardButton() {
  VornAdHelper::ToggleBanner(false);
  Show(dailyRewardsPanel, true);
}

}  // namespace game
