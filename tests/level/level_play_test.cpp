#include <cstdio>

#include <gtest/gtest.h>

#include "content/Content.h"
#include "content/scenes/LevelSet.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/store/Store.h"
#include "engine/ui/Button.h"
#include "game/level/InGameHUD.h"
#include "game/level/parking/MainParker.h"
#include "game/state/CarDynamicData.h"
#include "game/state/LoadDynamicData.h"
#include "game/state/ScoreManager.h"
#include "tests/level/LevelDriver.h"

namespace level_test {
namespace {

using game::AllGameStates;
using game::GameManager;
using game::VornGameConstants;

// The first level played headless from its first touch: the real city, the level scene, the
// catalogue's default bus on wheel colliders, the level tables and the in-memory store.
class PlayTest : public ::testing::Test {
 protected:
  testing_support::TestWorld tw;
  GameManager* gm = nullptr;

  void SetUp() override {
    content::RegisterAll();
    // What the boot scene keeps for the whole run.
    engine::GameObject::Create("Catalogue")->AddComponent<game::CarDynamicData>();
    engine::GameObject::Create("Tables")->AddComponent<game::LoadDynamicData>();
    tw.Step(1);
    const auto set = content::LoadLevelSceneSet("Chapter1_Level_1");
    ASSERT_EQ(set.size(), 2u);
    EXPECT_EQ(set[0], "City1_Day");
    tw.Step(1);
    gm = GameManager::gameManager.get();
    ASSERT_NE(gm, nullptr);
    ASSERT_TRUE(gm->myCar);
    ASSERT_TRUE(gm->myCarRigidbody);
    // Let the bus settle on its springs.
    tw.StepSeconds(1.0f);
  }

  void PassIntroAndTouch() {
    auto* hud = engine::FindObjectOfType<game::InGameHUD>();
    ASSERT_NE(hud, nullptr);
    while (hud->gameObject().activeSelf()) {
      auto* page = hud->allPages[hud->pageCounter].get();
      page->transform().Find("Continue")->gameObject().GetComponent<engine::Button>()->onClick()();
    }
    engine::Input::Script().TouchDown(0, engine::Vec2(640, 360));
    tw.Step(1);
    engine::Input::Script().TouchUp(0);
    ASSERT_EQ(gm->currentGameState, AllGameStates::INGAME);
  }
};

TEST_F(PlayTest, ParksInEachSpotInTurnAndBanksTheWin) {
  const std::string bus = VornGameConstants::defaultBus;
  game::CarDynamicData::SetCarFuel(bus, 2, 0);
  const int coinsBefore = game::ScoreManager::CoinBalance();
  PassIntroAndTouch();
  Driver driver(tw, *gm);

  // The bay ahead, then the yellow bay behind it, backing up.
  const float lane = 3.0f;
  const float stops[] = {-40.0f, -62.0f};
  for (int spot = 0; spot < 2; ++spot) {
    SCOPED_TRACE(spot);
    const bool served =
        driver.DriveTo(lane, stops[spot], spot == 1, 60.0f, [&] { return gm->IsServed(spot); });
    const engine::Vec3 p = driver.position();
    std::printf("[figures] spot %d: served %d at %.1f s, car at (%.2f, %.2f), moving %.2f m/s\n",
                spot, served, engine::Time::timeSinceLevelLoad(), p.x, p.z, driver.along());
    ASSERT_TRUE(served);
  }
  EXPECT_TRUE(GameManager::levelEnd);
  tw.Step(2);
  EXPECT_EQ(gm->currentGameState, AllGameStates::OTHER);

  // Three stars, no crash: coins 0 (car) + 100 (level bonus) + 50 + 100 + 150.
  EXPECT_EQ(engine::Prefs::GetInt("Chapter1_levelstars_1"), 3);
  EXPECT_EQ(game::ScoreManager::CoinBalance() - coinsBefore, 400);
  EXPECT_EQ(VornGameConstants::CoinsEarned(), 400);
  EXPECT_EQ(game::CarDynamicData::GetCarFuel(bus), 2 + VornGameConstants::FuelRewardGold());
  EXPECT_FLOAT_EQ(VornGameConstants::XPEarned, 0.3f);
  EXPECT_EQ(VornGameConstants::totalStarCount(), 3);
  EXPECT_EQ(VornGameConstants::totalXPCount(), 1);
  EXPECT_TRUE(game::ScoreManager::IsLevelUnlocked(game::GameMode::Chapter1, 2));
  EXPECT_FALSE(gm->myCar->active);
}

TEST_F(PlayTest, CrashesUntilNoLivesAreLeftAndHandsOverToTheEndScreen) {
  const int coinsBefore = game::ScoreManager::CoinBalance();
  PassIntroAndTouch();
  Driver driver(tw, *gm);
  const float lives = gm->currentDamage;
  ASSERT_GT(lives, 0.0f);

  // Into the houses east of the avenue, again and again, each life lost in its own crash.
  int crashes = 0;
  float last = lives;
  auto step = [&] {
    tw.Step(1, Driver::kDt);
    if (gm->currentDamage < last) ++crashes;
    last = gm->currentDamage;
  };
  for (int attempt = 0; attempt < 10 && gm->currentGameState == AllGameStates::INGAME; ++attempt) {
    const int before = crashes;
    for (int i = 0; i < 300 && crashes == before; ++i) {
      const engine::Vec3 fwd = gm->myCar->transform().forward();
      driver.Steer(std::clamp(2.0f * (1.0f - std::atan2(fwd.x, fwd.z)), -0.6f, 0.6f));
      gm->myCar->CarAccelBack(0.0f);
      gm->myCar->CarAccelForward(0.06f);
      step();
    }
    // Back off for the next run-up.
    driver.Release();
    gm->myCar->CarAccelBack(-0.06f);
    for (int i = 0; i < 60; ++i) step();
    driver.Release();
    for (int i = 0; i < 15; ++i) step();
  }
  std::printf("[figures] %d crashes from %.0f lives, lost at %.1f s\n", crashes, lives,
              gm->reviveStartTimer);
  EXPECT_EQ(crashes, static_cast<int>(lives));
  ASSERT_EQ(gm->currentGameState, AllGameStates::REVIVE);
  EXPECT_EQ(VornGameConstants::reasonForLosing, game::ReasonGameLose::Damage);
  EXPECT_FALSE(engine::SceneManager::IsLoaded("GameOver"));

  const float stoppedAt = gm->reviveStartTimer;
  float loadedAt = -1.0f;
  for (int i = 0; i < 150 && loadedAt < 0.0f; ++i) {
    tw.Step(1, Driver::kDt);
    if (engine::SceneManager::IsLoaded("GameOver")) loadedAt = engine::Time::timeSinceLevelLoad();
  }
  ASSERT_GT(loadedAt, 0.0f);
  EXPECT_NEAR(loadedAt - stoppedAt, 3.0f, 0.05f);
  EXPECT_FALSE(VornGameConstants::didWinLevel);
  tw.Step(1);
  EXPECT_FALSE(engine::SceneManager::IsLoaded("Chapter1_Level_1"));
  EXPECT_FALSE(GameManager::gameManager);
  EXPECT_EQ(game::ScoreManager::CoinBalance(), coinsBefore);
  EXPECT_EQ(engine::Prefs::GetInt("Chapter1_levelstars_1"), 0);
}

}  // namespace
}  // namespace level_test
