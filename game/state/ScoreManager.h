#pragma once

#include <string>

#include "engine/core/Event.h"
#include "engine/core/RunState.h"
#include "game/state/GameEnums.h"

namespace game {

// The player's progress: coin balance, open levels and chapters, stars per level, chapter
// prices and whether a chapter's unlock pop-up was shown. Static operations over keys of the
// settings store; every screen that pays, charges or unlocks goes through here. Writes of
// unlocks leave the save to their caller, which saves right after.
class ScoreManager {
 public:
  // Raised after every change of the coin balance.
  inline static engine::Event<> OnCoinBalanceUpdate;
  // Raised by the chapter hub when lock icons must be refreshed.
  inline static engine::Event<> LevelUnlockCheckEvent;
  // Balance when the last level ended.
  inline static int oldCoinsBalance = 0;

  static int CoinBalance();
  // Adds `coins` (negative for a spend, not clamped: callers check first) and saves. A gain
  // also refreshes the garage's new-car marker.
  static void UpdateCoinBalance(int coins);

  // Answers for the current mode whatever `mode` says: level 1 of Chapter1 and levels 1 to 10
  // of free drive are always open; numbers above 10 and 0 never are.
  static bool IsLevelUnlocked(GameMode mode, int levelNum);
  static bool isNextLevelUnlocked(int levelNum);
  // 81 after 80; otherwise the next level handed over by the level.
  static int NextLogicalLevel(int levelNum);
  static void UnlockLevel(GameMode mode, int lvlNum);
  static int GetStarsFor(int levelNum);
  static float GetScoreFor(int levelNum);
  static int GetCheckStatusFor(int levelNum);
  // Always 0; free drive has no levels to count.
  static int GetUnlockedLevels();

  // Also opens the chapter's first level.
  static void UnlockChapter(GameMode mode);
  static bool IsChapterUnlocked(GameMode mode);
  static int ChapterUnlockCoins(GameMode mode);
  static void SetChapterUnlockCoins(GameMode mode, int value);
  static int ChapterUnlockXP(GameMode mode);
  static void SetChapterUnlockXP(GameMode mode, int value);
  static bool IsChapterUnlockPopupShown(GameMode mode);
  static void SetChapterUnlockPopupShown(GameMode mode);

  // Events emptied and the balance at level end cleared (a fresh run).
  static void ResetStatics();
  inline static const engine::RunStateReset runStateReset{engine::RunScope::Run, &ResetStatics};
};

}  // namespace game
