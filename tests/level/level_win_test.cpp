/*
 * Plays levels to a win and checks what the win pays, stores and unlocks, using the shipped
 * catalogue and level tables. A parked win goes through two states: Parked() reaches GAMEWIN, and
 * the next frame handles it and leaves OTHER, whereas Winthegame() has paid by the time it returns
 * and the next frame brings the results scene. Payments are compared with a balance read before
 * the win, so tests that win several times can check each payment by itself. Stored table cells
 * can also be replaced through ArrayPrefs before the load.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

#include "engine/core/Log.h"
#include "engine/store/Store.h"
#include "game/state/ArrayPrefs.h"
#include "game/state/CarDynamicData.h"
#include "game/state/GameData.h"
#include "game/state/LoadDynamicData.h"
#include "game/state/ScoreManager.h"
#include "tests/level/LevelTestScene.h"

namespace level_test {
namespace {

using game::AllGameStates;
using game::CarDynamicData;
using game::ScoreManager;
using game::VornGameConstants;

// Chapter 1, level 1 of the shipped tables: stars 50 / 100 / 150, level bonus 100; the car
// "ts_bus_021" of the shipped catalogue has a bonus of 25 and a tank of 6.
constexpr const char* kCar = "ts_bus_021";
constexpr int kCarBonus = 25;
constexpr int kLevelBonus = 100;

// Gives the win tests a catalogue and the level tables, a chosen car, one parking spot and up to
// three lives. SetUp() does not load the level, so a test can still replace configure, spotSpecs
// or stored values before Load().
class WinTest : public LevelTest {
 protected:
  void SetUp() override {
    engine::GameObject::Create("Catalogue")->AddComponent<CarDynamicData>();
    engine::GameObject::Create("Tables")->AddComponent<game::LoadDynamicData>();
    tw.Step(1);
    VornGameConstants::CurrentCar(kCar);
    spotSpecs = {{{0, 0, 20}}};
    configure = [](game::GameManager& m) { m.maxDamage = 3; };
  }

  // Plays the one-spot level to a win with `lives` left and runs the win frame.
  void WinWithLives(float lives) {
    Load();
    // Set after Load(), since the start of the level puts the lives back to maxDamage.
    gm->currentDamage = lives;
    SetCarSpeed(0.0f);
    gm->Parked(0, "", false);
    // A failed ASSERT returns from this helper only; the calling test goes on with its own checks.
    ASSERT_EQ(gm->currentGameState, AllGameStates::GAMEWIN);
    tw.Step(1);
    ASSERT_EQ(gm->currentGameState, AllGameStates::OTHER);
  }
};

struct RunCase {
  int stars;
  int coins;       // paid by this win
  int bestStored;  // best stars after it
  int totalStars;  // after it
};

TEST_F(WinTest, RepeatedWinsPayEachTimeAndKeepTheBestStars) {
  // Star rewards add up: two stars pay 25 + 100 + 50 + 100 = 275, three pay 425 and one pays 175.
  // The star total counts every win, 2 + 3 + 1 = 6, while the stored best stays at 3 after the
  // last, weaker run.
  const RunCase runs[] = {
      {2, kCarBonus + kLevelBonus + 50 + 100, 2, 2},
      {3, kCarBonus + kLevelBonus + 50 + 100 + 150, 3, 5},
      {1, kCarBonus + kLevelBonus + 50, 3, 6},
  };
  int earned = VornGameConstants::CoinsEarned();
  for (const RunCase& run : runs) {
    SCOPED_TRACE(run.stars);
    const int before = ScoreManager::CoinBalance();
    WinWithLives(static_cast<float>(run.stars));
    EXPECT_EQ(VornGameConstants::currentStarCount, run.stars);
    EXPECT_EQ(ScoreManager::CoinBalance() - before, run.coins);
    EXPECT_EQ(ScoreManager::oldCoinsBalance, before);
    earned += run.coins;
    EXPECT_EQ(VornGameConstants::CoinsEarned(), earned);
    EXPECT_EQ(engine::Prefs::GetInt("Chapter1_levelstars_1"), run.bestStored);
    EXPECT_EQ(VornGameConstants::totalStarCount(), run.totalStars);
    EXPECT_FLOAT_EQ(VornGameConstants::XPEarned, 0.1f * static_cast<float>(run.stars));
    // With totals of 2, 5 and 6 stars the product stays below 1 and truncates to 0, so 1 is
    // expected after each run.
    EXPECT_EQ(VornGameConstants::totalXPCount(),
              static_cast<int>(0.1f * static_cast<float>(run.totalStars)) + 1);
    EXPECT_EQ(VornGameConstants::carBonusCoins, kCarBonus);
    EXPECT_EQ(VornGameConstants::levelBonusCoins, kLevelBonus);
    EXPECT_TRUE(VornGameConstants::didWinLevel);
  }
}

TEST_F(WinTest, WinUnlocksTheNextLevelAndFillsTheTank) {
  CarDynamicData::SetCarFuel(kCar, 1, 0);
  ASSERT_FALSE(ScoreManager::IsLevelUnlocked(game::GameMode::Chapter1, 2));
  WinWithLives(3.0f);
  EXPECT_TRUE(ScoreManager::IsLevelUnlocked(game::GameMode::Chapter1, 2));
  EXPECT_EQ(VornGameConstants::lastUnlockedLevel(), "2");
  // The reward is added to the 1 unit set above, so the expected level is a sum and not the size
  // of the tank.
  EXPECT_EQ(CarDynamicData::GetCarFuel(kCar), 1 + VornGameConstants::FuelRewardGold());
  EXPECT_FALSE(CarDynamicData::IsFuelOver());
}

TEST_F(WinTest, LevelOutsideTheTablesPaysOnlyTheCarBonus) {
  configure = [](game::GameManager& m) {
    m.maxDamage = 3;
    m.thisLevelNumber = 11;
    m.nextLevelNumber = 12;
  };
  engine::LogCapture cap;
  const int before = ScoreManager::CoinBalance();
  WinWithLives(3.0f);
  EXPECT_EQ(ScoreManager::CoinBalance() - before, kCarBonus);
  EXPECT_EQ(VornGameConstants::rewardCoins, 0);
  EXPECT_EQ(VornGameConstants::levelBonusCoins, 0);
  EXPECT_TRUE(cap.Contains(engine::LogLevel::Warning, "has no entry for level 11"));
}

TEST_F(WinTest, HugeStoredCellsPayASaturatedSumInsteadOfOverflowing) {
  const int32_t max = std::numeric_limits<int32_t>::max();
  for (const char* part : {"_star_1", "_star_2", "_star_3", "_bonus"}) {
    game::ArrayPrefs::SetIntArray(std::string("Chapter1") + part, {max});
  }
  engine::Prefs::SetInt(VornGameConstants::KEY_COINBALANCE, max - 10);
  VornGameConstants::CoinsEarned(max - 10);
  // Three stars on top of max - 1 would pass the limit by two, so the total has to stop at max.
  // The balance and the earned coins start at max - 10 and meet the same limit.
  VornGameConstants::totalStarCount(max - 1);
  WinWithLives(3.0f);
  EXPECT_EQ(VornGameConstants::rewardCoins, max);
  EXPECT_EQ(VornGameConstants::levelBonusCoins, max);
  EXPECT_EQ(VornGameConstants::totallevelCoinsEarned(), max);
  EXPECT_EQ(ScoreManager::CoinBalance(), max);
  EXPECT_EQ(VornGameConstants::CoinsEarned(), max);
  EXPECT_EQ(VornGameConstants::totalStarCount(), max);
}

TEST_F(WinTest, FreeDriveLoadsItsScenesNeverSetsSpotsAndPaysNoLevelCoins) {
  for (const char* name : {"Tunnel", "StarSpawn", "HUD", "ITS_FreeDrive"}) {
    engine::SceneManager::Register(name, [](engine::Scene&) {});
  }
  VornGameConstants::gameMode(game::GameMode::FREE_DRIVE);
  spotSpecs = {{{0, 0, 20}}, {{0, 0, 40}}};
  Load();
  for (const char* name : {"Tunnel", "StarSpawn", "HUD", "ITS_FreeDrive"}) {
    EXPECT_TRUE(engine::SceneManager::IsLoaded(name)) << name;
  }
  EXPECT_TRUE(spots[1]->gameObject().activeSelf());
  EXPECT_EQ(gm->mainParker.get(), nullptr);

  const int before = ScoreManager::CoinBalance();
  // No main spot was chosen, so the win state is set by hand. The unchanged balance shows that not
  // even the car bonus is paid here.
  gm->currentGameState = AllGameStates::GAMEWIN;
  tw.Step(1);
  EXPECT_EQ(gm->currentGameState, AllGameStates::OTHER);
  EXPECT_EQ(ScoreManager::CoinBalance(), before);
}

struct DeveloperWinCase {
  game::GameMode mode;
  int level;
  int storedBest;  // -1: never won before
  int coins;       // car bonus + level bonus + all three star rewards of the shipped tables
};

// The developer win pays and records three stars whatever the lives say, then goes straight to
// the results screen.
TEST_F(WinTest, DeveloperWinPaysAndStoresThreeStarsAndLeavesForTheResults) {
  // In Chapter1 the sums are 25 + 100 + 300 = 425 and 25 + 110 + 330 = 465; in Chapter2 the sum is
  // 25 + 160 + 480 = 665.
  const DeveloperWinCase cases[] = {
      {game::GameMode::Chapter1, 1, 1, kCarBonus + kLevelBonus + 50 + 100 + 150},
      {game::GameMode::Chapter1, 2, -1, kCarBonus + 110 + 55 + 110 + 165},
      {game::GameMode::Chapter2, 2, 2, kCarBonus + 160 + 80 + 160 + 240},
  };
  engine::SceneManager::Register("InterimScreen",
                                 [](engine::Scene&) { engine::GameObject::Create("Results"); });
  for (const DeveloperWinCase& c : cases) {
    SCOPED_TRACE(game::ToString(c.mode) + " level " + std::to_string(c.level));
    VornGameConstants::gameMode(c.mode);
    const std::string bestKey = game::ToString(c.mode) + "_levelstars_" + std::to_string(c.level);
    if (c.storedBest >= 0) engine::Prefs::SetInt(bestKey, c.storedBest);
    configure = [&c](game::GameManager& m) {
      m.maxDamage = 3;
      m.thisLevelNumber = c.level;
      m.nextLevelNumber = c.level + 1;
    };
    Load();
    gm->currentDamage = 1.0f;  // one life left would be one star in a parked win
    // Cleared by hand so that a true value after the win cannot be left over from the previous
    // case.
    game::GameData::levelWon = false;
    VornGameConstants::didWinLevel = false;
    VornGameConstants::currentStarCount = 1;
    // Holds only while no earlier case has won this same level: winning Chapter1 level 1 opens
    // level 2, and the next case then needs level 3 to be still locked.
    ASSERT_FALSE(ScoreManager::IsLevelUnlocked(c.mode, c.level + 1));
    const int before = ScoreManager::CoinBalance();

    gm->Winthegame();

    EXPECT_EQ(gm->currentGameState, AllGameStates::GAMEWIN);
    EXPECT_TRUE(game::GameData::levelWon);
    EXPECT_TRUE(VornGameConstants::didWinLevel);
    EXPECT_TRUE(game::GameManager::levelEnd);
    EXPECT_EQ(VornGameConstants::currentStarCount, 3);
    EXPECT_FLOAT_EQ(VornGameConstants::XPEarned, 0.3f);
    EXPECT_EQ(ScoreManager::CoinBalance() - before, c.coins);
    EXPECT_EQ(VornGameConstants::levelBonusCoins + VornGameConstants::rewardCoins,
              c.coins - kCarBonus);
    EXPECT_EQ(engine::Prefs::GetInt(bestKey, -1), 3);
    EXPECT_TRUE(ScoreManager::IsLevelUnlocked(c.mode, c.level + 1));

    // The results replace the level before its controller runs another frame, so the win is
    // paid once.
    tw.Step(1);
    EXPECT_NE(engine::GameObject::Find("Results"), nullptr);
    EXPECT_FALSE(engine::SceneManager::IsLoaded("LevelTestScene"));
    EXPECT_EQ(game::GameManager::gameManager.get(), nullptr);
    EXPECT_EQ(ScoreManager::CoinBalance() - before, c.coins);
  }
}

}  // namespace
}  // namespace level_test
