#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/store/Store.h"
#include "game/state/CarDynamicData.h"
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
    gm->currentDamage = lives;
    SetCarSpeed(0.0f);
    gm->Parked(0, "", false);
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
  gm->currentGameState = AllGameStates::GAMEWIN;
  tw.Step(1);
  EXPECT_EQ(gm->currentGameState, AllGameStates::OTHER);
  EXPECT_EQ(ScoreManager::CoinBalance(), before);
}

}  // namespace
}  // namespace level_test
