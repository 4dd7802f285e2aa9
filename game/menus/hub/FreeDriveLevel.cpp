/*
 * Runs the free-drive tile, with RefreshLevelStatus as the one place that turns stored coins,
 * video count and unlock state into what shows. Coins go through UnlockChapter, videos through
 * WatchVideoForFDUnlock and RewardForVideo, and both ways end in a refresh. The store loads
 * additively, so the tile stays alive and hears of its closing through the scene-unload
 * subscription.
 */
#include "game/menus/hub/FreeDriveLevel.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/store/Store.h"
#include "game/menus/ScreenParts.h"
#include "game/menus/hub/LevelSelect.h"
#include "game/services/VornAdHelper.h"
#include "game/state/EventManager.h"
#include "game/state/ScoreManager.h"
#include "game/state/VornGameConstants.h"

namespace game {

namespace {

using VGC = VornGameConstants;
constexpr GameMode kFree = GameMode::FREE_DRIVE;

}  // namespace

void FreeDriveLevel::Start() { RefreshLevelStatus(); }

void FreeDriveLevel::OnEnable() {
  // A token other than 0 means the subscription exists; a second one would refresh twice per
  // unload.
  if (unloads_ != 0) return;
  unloads_ = engine::SceneManager::sceneUnloaded().Subscribe(
      this, [this](const std::string&) { RefreshLevelStatus(); });
}

void FreeDriveLevel::OnDisable() {
  engine::SceneManager::sceneUnloaded().Unsubscribe(unloads_);
  // Back to 0, so that the next OnEnable subscribes again.
  unloads_ = 0;
}

void FreeDriveLevel::RefreshLevelStatus() {
  const int price = ScoreManager::ChapterUnlockCoins(kFree);
  if (unlockCoins) unlockCoins->text("Unlock with " + std::to_string(price) + " coins");
  if (unlockVideoCount) {
    unlockVideoCount->text("Watch " + std::to_string(VGC::FreeDriveUnlockVideoCounter()) +
                           " ads to unlock it");
  }
  // A balance equal to the price is not short, so exactly one of the two buttons is switched on.
  const bool short_ = ScoreManager::CoinBalance() < price;
  Show(unlockChapterBtn, !short_);
  Show(buyCoinsBtn, short_);
  const bool open = ScoreManager::IsChapterUnlocked(kFree);
  Show(unlockedFreeDrive, open);
  Show(lockedFreeDrive, !open);
  // Runs 0, 1, 2, 0, so the first refresh of a run picks index 1. An index beyond the sprite list
  // leaves the picture as it is.
  freeDriveSpriteCounter = (freeDriveSpriteCounter + 1) % 3;
  if (freeDriveChapterImage &&
      freeDriveSpriteCounter < static_cast<int>(freeDriveChapterSprites.size())) {
    freeDriveChapterImage->sprite(
        freeDriveChapterSprites[static_cast<size_t>(freeDriveSpriteCounter)]);
  }
}

void FreeDriveLevel::UnlockChapter() {
  const int price = ScoreManager::ChapterUnlockCoins(kFree);
  if (ScoreManager::CoinBalance() < price) return;
  ScoreManager::UnlockChapter(kFree);
  VGC::IsCoinsBought(price);
  ScoreManager::UpdateCoinBalance(-price);
  RefreshLevelStatus();
}

void FreeDriveLevel::BuyCoins() {
  engine::SceneManager::LoadScene("Store", engine::LoadSceneMode::Additive);
}

void FreeDriveLevel::DriveNow() {
  if (!VGC::IsInternetAvailable()) {
    EventManager::NoInternetEvent.Invoke(true, VGC::NoInternetText);
    return;
  }
  if (LevelSelect* select = LevelSelect::instance.get()) {
    select->StartFreeDrive(0);
  } else {
    engine::Log::Warning("Free-drive tile: no level page to start the drive from");
  }
}

void FreeDriveLevel::WatchVideoForFDUnlock() {
  // The video ends later, when the tile may be gone with its scene; the reference is tested so
  // that no method runs on a destroyed tile.
  engine::Ref<FreeDriveLevel> self(this);
  VornAdHelper::ShowRewardedVideo([self] {
    if (self) self->RewardForVideo();
  });
}

void FreeDriveLevel::RewardForVideo() {
  const int videos = VGC::FreeDriveUnlockVideoCounter() - 1;
  VGC::FreeDriveUnlockVideoCounter(videos);
  engine::Prefs::Save();
  if (videos <= 0) {
    ScoreManager::UnlockChapter(kFree);
    engine::Prefs::Save();
  }
  // Comes last, so that the tile shows the lowered count and, at 0, the unlocked side.
  RefreshLevelStatus();
}

}  // namespace game
