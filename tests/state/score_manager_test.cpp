/*
 * Checks the score manager's rules for level and chapter locks, the coin balance, chapter prices,
 * stars and pop-up flags. Level locks and stars are looked up under the current game mode, so
 * tests that depend on them set the mode first, then call the manager and compare its answer, the
 * raw preference key or the save count. The balance tests also involve the car catalogue, because
 * a coin gain refreshes the flag that marks a locked car as affordable.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/store/Store.h"
#include "game/state/ScoreManager.h"
#include "game/state/VornGameConstants.h"
#include "tests/state/CatalogueFixture.h"

namespace game {
namespace {

using engine::LogLevel;
using engine::Prefs;
using V = VornGameConstants;

class ScoreManagerTest : public testing::CatalogueTest {};

TEST_F(ScoreManagerTest, LevelLocksFollowTheCurrentModeWhateverModeIsAsked) {
  struct Case {
    const char* what;
    GameMode current;
    GameMode asked;
    int level;
    bool open;
  };
  const std::vector<Case> cases = {
      {"fresh install, first level of the first chapter", GameMode::Chapter1, GameMode::Chapter1, 1,
       true},
      {"fresh install, second chapter still closed", GameMode::Chapter2, GameMode::Chapter2, 1,
       false},
      {"other levels of the first chapter start closed", GameMode::Chapter1, GameMode::Chapter1, 2,
       false},
      {"the asked mode is ignored", GameMode::Chapter1, GameMode::Chapter5, 1, true},
      {"the asked mode is ignored the other way", GameMode::Chapter2, GameMode::Chapter1, 1, false},
      {"free drive opens level 1", GameMode::FREE_DRIVE, GameMode::Chapter3, 1, true},
      {"free drive opens level 10", GameMode::FREE_DRIVE, GameMode::FREE_DRIVE, 10, true},
      {"free drive has no level 11", GameMode::FREE_DRIVE, GameMode::FREE_DRIVE, 11, false},
      {"level 0 is never open", GameMode::FREE_DRIVE, GameMode::FREE_DRIVE, 0, false},
      {"negative levels read a key nobody writes", GameMode::FREE_DRIVE, GameMode::FREE_DRIVE, -1,
       false},
  };
  // No row unlocks anything and each sets the mode it needs, so the rows do not depend on their
  // order.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    V::gameMode(c.current);
    EXPECT_EQ(ScoreManager::IsLevelUnlocked(c.asked, c.level), c.open);
  }
}

TEST_F(ScoreManagerTest, UnlockingAChapterOpensItsFirstLevelWithoutSaving) {
  V::gameMode(GameMode::Chapter2);
  // Selecting the mode has already saved once, so the count is compared with this snapshot instead
  // of with zero.
  const int saves = tw.store().SaveCount();
  ScoreManager::UnlockChapter(GameMode::Chapter2);
  EXPECT_EQ(tw.store().SaveCount(), saves);

  EXPECT_TRUE(ScoreManager::IsChapterUnlocked(GameMode::Chapter2));
  EXPECT_EQ(Prefs::GetInt("ischapterunlocked_Chapter2"), 1);
  EXPECT_EQ(Prefs::GetInt("Chapter2islevelunlocked_Level_1"), 1);
  EXPECT_TRUE(ScoreManager::IsLevelUnlocked(GameMode::Chapter2, 1));
  EXPECT_FALSE(ScoreManager::IsLevelUnlocked(GameMode::Chapter2, 2));
  // A level asked for in Chapter5 answers for the current Chapter2.
  ScoreManager::UnlockLevel(GameMode::Chapter2, 3);
  EXPECT_TRUE(ScoreManager::IsLevelUnlocked(GameMode::Chapter5, 3));
  EXPECT_FALSE(ScoreManager::IsChapterUnlocked(GameMode::Chapter3));
}

TEST_F(ScoreManagerTest, TheNextLevelIsTheHandedOverOneExceptAfterEighty) {
  V::nextLevelNumber = 4;
  // With 4 handed over, level 3 leads to 4 because of that field and not by adding one. Level 80
  // ignores the field and counts on to 81.
  EXPECT_EQ(ScoreManager::NextLogicalLevel(3), 4);
  EXPECT_EQ(ScoreManager::NextLogicalLevel(80), 81);
  V::gameMode(GameMode::Chapter3);
  ScoreManager::UnlockLevel(GameMode::Chapter3, 4);
  EXPECT_TRUE(ScoreManager::isNextLevelUnlocked(3));
  // Only the handed-over number changes. Level 5 was not unlocked in Chapter3, so the same
  // question now gets the opposite answer.
  V::nextLevelNumber = 5;
  EXPECT_FALSE(ScoreManager::isNextLevelUnlocked(3));
}

TEST_F(ScoreManagerTest, CoinChangesSaveAndRaiseTheEventForGainsAndSpends) {
  int raised = 0;
  ScoreManager::OnCoinBalanceUpdate.Subscribe([&] { ++raised; });
  EXPECT_EQ(ScoreManager::CoinBalance(), 0);

  ScoreManager::UpdateCoinBalance(300);
  EXPECT_EQ(ScoreManager::CoinBalance(), 300);
  ScoreManager::UpdateCoinBalance(-500);  // not clamped: callers check first
  EXPECT_EQ(ScoreManager::CoinBalance(), -200);
  EXPECT_EQ(Prefs::GetInt("coinbalance"), -200);
  // One gain and one spend give two events and two saves, so a single call must not notify or save
  // twice.
  EXPECT_EQ(raised, 2);
  EXPECT_EQ(tw.store().SaveCount(), 2);
}

TEST_F(ScoreManagerTest, GainsRefreshTheNewCarMarkerAgainstPricesStrictlyBelowTheBalance) {
  WriteCatalogue(testing::CatalogueJson(1, {testing::CarJson("cheap", 0, 1)}));
  StartCatalogue();
  // An assertion that stops the test, because without the car in the catalogue the steps below
  // would prove nothing.
  ASSERT_EQ(CarDynamicData::carDynamicData->DynamicCars.size(), 1u);  // priced at 1000

  struct Step {
    int coins;
    bool blip;
  };
  // The steps share one running balance, so their order matters: 900, 1000, 1001 and then 0. The
  // last row keeps the marker on even though the car can no longer be paid for.
  const std::vector<Step> steps = {
      {900, false},   // balance 900: the car costs more
      {100, false},   // balance 1000: exactly the price is not enough
      {1, true},      // balance 1001
      {-1001, true},  // spends leave the marker alone
  };
  for (const auto& s : steps) {
    SCOPED_TRACE(s.coins);
    ScoreManager::UpdateCoinBalance(s.coins);
    EXPECT_EQ(V::CarUnlockBlip(), s.blip);
  }
  CarDynamicData::UnlockCar("cheap");
  // The balance goes from 0 to 5000, well above the price of 1000, so only the unlocked state can
  // turn the marker off.
  ScoreManager::UpdateCoinBalance(5000);
  EXPECT_FALSE(V::CarUnlockBlip());  // unlocked cars are not offered
}

TEST_F(ScoreManagerTest, ChapterPricesDefaultToTheTablesUntilStored) {
  struct Case {
    GameMode mode;
    int coins;
    int xp;
  };
  // The same figures are expected from the facade's default tables in the helper tests, so a
  // changed price has to be changed in both places.
  const std::vector<Case> cases = {
      {GameMode::Chapter1, 0, 0},          {GameMode::Chapter2, 5000, 3},
      {GameMode::Chapter3, 10000, 5},      {GameMode::Chapter4, 15000, 8},
      {GameMode::Chapter5, 20000, 10},     {GameMode::Chapter6, 30000, 12},
      {GameMode::Chapter7, 45000, 15},     {GameMode::Chapter8, 60000, 17},
      {GameMode::FREE_DRIVE, 100000, 100},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(ToString(c.mode));
    EXPECT_EQ(ScoreManager::ChapterUnlockCoins(c.mode), c.coins);
    EXPECT_EQ(ScoreManager::ChapterUnlockXP(c.mode), c.xp);
  }
  ScoreManager::SetChapterUnlockCoins(GameMode::Chapter2, 1234);
  ScoreManager::SetChapterUnlockXP(GameMode::FREE_DRIVE, 7);
  EXPECT_EQ(ScoreManager::ChapterUnlockCoins(GameMode::Chapter2), 1234);
  EXPECT_EQ(Prefs::GetInt("unlock_chapter_coins_Chapter2"), 1234);
  EXPECT_EQ(ScoreManager::ChapterUnlockXP(GameMode::FREE_DRIVE), 7);
  EXPECT_EQ(Prefs::GetInt("unlock_chapter_XP_FREE_DRIVE"), 7);
  // The two setters account for both saves, which also means that reading the defaults above must
  // not save.
  EXPECT_EQ(tw.store().SaveCount(), 2);
}

TEST_F(ScoreManagerTest, StarsAndPopupFlagsUseTheirKeys) {
  V::gameMode(GameMode::Chapter4);
  // The values go in under literal keys so the getters are held to the stored format. Chapter3
  // gets 3 stars for the same level as a decoy, and the answer 2 shows that the current mode picks
  // the key.
  Prefs::SetInt("Chapter4_levelstars_6", 2);
  Prefs::SetInt("Chapter3_levelstars_6", 3);
  // In these two keys the level asked for, 6, comes last. The part before it differs: Level_1 for
  // the score and Level_2 for the check status.
  Prefs::SetFloat("levelscore_Level_1_6", 12.5f);
  Prefs::SetInt("levelcheck_Level_2_6", 1);
  EXPECT_EQ(ScoreManager::GetStarsFor(6), 2);
  EXPECT_EQ(ScoreManager::GetStarsFor(7), 0);
  EXPECT_FLOAT_EQ(ScoreManager::GetScoreFor(6), 12.5f);
  EXPECT_EQ(ScoreManager::GetCheckStatusFor(6), 1);

  EXPECT_FALSE(ScoreManager::IsChapterUnlockPopupShown(GameMode::Chapter4));
  ScoreManager::SetChapterUnlockPopupShown(GameMode::Chapter4);
  EXPECT_TRUE(ScoreManager::IsChapterUnlockPopupShown(GameMode::Chapter4));
  // The mode name follows the prefix directly, with no underscore, unlike the chapter price keys.
  EXPECT_EQ(Prefs::GetInt("unlock_chapterpopup_shownChapter4"), 1);
}

TEST_F(ScoreManagerTest, FreeDriveHasNoLevelsToCount) {
  // A chapter mode on a fresh install counts 0 as well, so the number cannot tell the two modes
  // apart. The warning can, which is why its absence is checked before the mode changes.
  EXPECT_EQ(ScoreManager::GetUnlockedLevels(), 0);
  EXPECT_FALSE(log.Contains(LogLevel::Warning, "Free Drive"));
  V::gameMode(GameMode::FREE_DRIVE);
  EXPECT_EQ(ScoreManager::GetUnlockedLevels(), 0);
  EXPECT_TRUE(log.ContainsExact(LogLevel::Warning, "Free Drive mode doesn't have levels"));
}

}  // namespace
}  // namespace game
