/*
 * Keeps player progress as separate keys in the settings store, each built from a fixed part plus
 * a mode name, a level number or both. Reads go to the store on each call, so no copy here can
 * fall out of step with it. Coin and price changes are saved at once, while UnlockLevel only sets
 * its key. The level queries depend on the current mode, so set the mode before asking.
 */
#include "game/state/ScoreManager.h"

#include "engine/core/Log.h"
#include "engine/store/Store.h"
#include "game/state/ArrayPrefs.h"
#include "game/state/CarDynamicData.h"
#include "game/state/ClampedSum.h"
#include "game/state/VornGameConstants.h"

namespace game {

using engine::Prefs;
using V = VornGameConstants;

namespace {
// The mode name comes first and the level number last, giving each mode its own set of flags.
// UnlockLevel and IsLevelUnlocked must both build the key here, or an unlock would not be found
// again.
std::string LevelUnlockKey(GameMode mode, int level) {
  return ToString(mode) + V::KEY_ISLEVELUNLOCKED + std::to_string(level);
}
}  // namespace

int ScoreManager::CoinBalance() { return Prefs::GetInt(V::KEY_COINBALANCE, 0); }

void ScoreManager::UpdateCoinBalance(int coins) {
  Prefs::SetInt(V::KEY_COINBALANCE, ClampedSum({CoinBalance(), coins}));
  Prefs::Save();
  if (coins > 0) {
    // The catalogue may be absent; the balance is then still saved and the event still raised, and
    // just the marker is left alone.
    if (CarDynamicData* catalogue = CarDynamicData::carDynamicData.get()) {
      V::CarUnlockBlip(catalogue->CheckifCarIsUnlockablebyCoinBalance());
    }
  }
  // Raised last, so a listener that calls CoinBalance reads the new amount.
  OnCoinBalanceUpdate.Invoke();
}

bool ScoreManager::IsLevelUnlocked(GameMode /*mode*/, int levelNum) {
  if (levelNum > V::MaxLevelsInChapter() || levelNum == 0) return false;
  // The stored flag is looked up under the current mode, so a level unlocked for another mode
  // shows as open only after switching to it.
  const GameMode current = V::gameMode();
  if (levelNum == 1 && current == GameMode::Chapter1) return true;
  if (current == GameMode::FREE_DRIVE && levelNum >= 1) return true;
  return Prefs::GetInt(LevelUnlockKey(current, levelNum), 0) == 1;
}

bool ScoreManager::isNextLevelUnlocked(int levelNum) {
  return IsLevelUnlocked(V::gameMode(), NextLogicalLevel(levelNum));
}

int ScoreManager::NextLogicalLevel(int levelNum) {
  // Apart from 80, the argument does not affect the result: for 5 this returns whatever
  // nextLevelNumber holds, not 6.
  return levelNum == 80 ? 81 : V::nextLevelNumber;
}

void ScoreManager::UnlockLevel(GameMode mode, int lvlNum) {
  Prefs::SetInt(LevelUnlockKey(mode, lvlNum), 1);
}

int ScoreManager::GetStarsFor(int levelNum) {
  return Prefs::GetInt(ToString(V::gameMode()) + V::KEY_LEVELSTARS + std::to_string(levelNum), 0);
}

float ScoreManager::GetScoreFor(int levelNum) {
  return Prefs::GetFloat(V::KEY_LEVELSCORE + "Level_1_" + std::to_string(levelNum), 0.0f);
}

int ScoreManager::GetCheckStatusFor(int levelNum) {
  return Prefs::GetInt(V::KEY_LEVELCHECK + "Level_2_" + std::to_string(levelNum), 0);
}

int ScoreManager::GetUnlockedLevels() {
  if (V::gameMode() == GameMode::FREE_DRIVE) {
    engine::Log::Warning("Free Drive mode doesn't have levels");
  }
  return 0;
}

void ScoreManager::UnlockChapter(GameMode mode) {
  ArrayPrefs::SetBool(V::KEY_ISCHAPTERUNLOCKED + ToString(mode), true);
  // Outside Chapter1 and free drive, level 1 has no built-in opening and needs its own flag;
  // without this line the chapter would open with its first level still locked.
  UnlockLevel(mode, 1);
}

bool ScoreManager::IsChapterUnlocked(GameMode mode) {
  return Prefs::GetInt(V::KEY_ISCHAPTERUNLOCKED + ToString(mode), 0) == 1;
}

int ScoreManager::ChapterUnlockCoins(GameMode mode) {
  const std::string key = V::KEY_CHAPTERUNLOCKCOINS + ToString(mode);
  const int defaultCoins = V::GetDefaultChapterCoins(mode);
  // A stored price wins over the default, so changing the default has no effect for a player whose
  // store already holds one.
  const int stored = Prefs::GetInt(key, defaultCoins);
  V::Log("Chapter unlock coins " + ToString(mode) + "  " + std::to_string(stored) + " " +
         std::to_string(defaultCoins));
  return stored;
}

void ScoreManager::SetChapterUnlockCoins(GameMode mode, int value) {
  Prefs::SetInt(V::KEY_CHAPTERUNLOCKCOINS + ToString(mode), value);
  Prefs::Save();
}

int ScoreManager::ChapterUnlockXP(GameMode mode) {
  return Prefs::GetInt(V::KEY_CHAPTERUNLOCKXP + ToString(mode), V::GetDefaultChapterXP(mode));
}

void ScoreManager::SetChapterUnlockXP(GameMode mode, int value) {
  Prefs::SetInt(V::KEY_CHAPTERUNLOCKXP + ToString(mode), value);
  Prefs::Save();
}

bool ScoreManager::IsChapterUnlockPopupShown(GameMode mode) {
  return Prefs::GetInt(V::KEY_CHAPTERUNLOCKPOPUPSHOWN + ToString(mode), 0) == 1;
}

void ScoreManager::SetChapterUnlockPopupShown(GameMode mode) {
  ArrayPrefs::SetBool(V::KEY_CHAPTERUNLOCKPOPUPSHOWN + ToString(mode), true);
}

void ScoreManager::ResetStatics() {
  // Listeners belong to the run that added them; left in place, they would be called again in the
  // next run.
  OnCoinBalanceUpdate.Clear();
  LevelUnlockCheckEvent.Clear();
  oldCoinsBalance = 0;
}

}  // namespace game
