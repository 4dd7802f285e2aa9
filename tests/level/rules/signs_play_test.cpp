#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>

#include <gtest/gtest.h>

#include "content/roads/Signs.h"
#include "content/scenes/City.h"
#include "content/scenes/LevelKit.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "game/level/hud/UIManager.h"
#include "game/level/rules/SpeedLimits.h"
#include "game/level/rules/StopSigns.h"
#include "game/state/ChapterConfig.h"
#include "game/state/ScoreManager.h"
#include "tests/level/PlayFixture.h"
#include "tests/support/game/LevelDriver.h"

namespace level_test {

using testing_support::Driver;
namespace {

using game::AllGameStates;
using game::GameManager;
using game::UIManager;
using game::VornGameConstants;

constexpr float kLane = 3.0f;
// Level 1's stop line, short of the railway, and the front of the bus from its centre.
constexpr float kStopLineZ = content::kRailwayZ - 3.5f;
constexpr float kHalfBus = 5.5f;

// The level-1 signs at the railway played headless from the first touch: the real city, the
// level scene, the default bus on its wheel colliders and the HUD overlay.
class SignsPlay : public PlayFixture {
 protected:
  int coinsBefore = 0;

  void SetUp() override {
    // Level 1 again, with a sign that ends the level when run instead of its paying one.
    engine::SceneManager::Register("SignsInstantLossLevel", [](engine::Scene&) {
      content::level::LevelDef def;
      def.start = engine::Vec3(kLane, 0, -100);
      content::level::SpotDef bay;
      bay.pos = engine::Vec3(kLane, 0, -40);
      def.spots = {bay};
      content::level::Level(def);
      content::level::IntroPages();
      content::roads::StopSign("RailwayStop",
                               {.at = engine::Vec3(kLane, 0, kStopLineZ), .instantLoss = true});
    });
  }

  void Play(const std::string& level) {
    if (level.find("_Level_") != std::string::npos) {
      LoadLevel(level);
    } else {
      LoadOnTheCity(level);
    }
    PassIntroAndTouch();
    tw.Step(1);
    coinsBefore = game::ScoreManager::CoinBalance();
  }

  float Front() const { return gm->myCar->transform().position().z + kHalfBus; }
  int CoinsWon() const { return game::ScoreManager::CoinBalance() - coinsBefore; }
  std::string Text(const engine::Ref<engine::Text>& t) const { return t ? t->text() : "<none>"; }
  bool PopUpShown() const { return ui->rewardPenaltyObj->activeInHierarchy(); }
};

// The intro tells the player of the stop sign and of the limit the level holds.
TEST_F(SignsPlay, LevelOnesIntroNamesItsStopSignAndItsLimit) {
  Play("Chapter1_Level_1");
  const auto limits = engine::FindObjectsOfType<game::SpeedLimits>();
  ASSERT_EQ(limits.size(), 1u);
  EXPECT_EQ(engine::FindObjectsOfType<game::StopSign>().size(), 2u) << "the zone and its stopper";
  const auto chapter = game::ChapterConfig::Load("Chapter1");
  ASSERT_TRUE(chapter);
  const std::string intro = chapter->GetIntroTexts(1);
  EXPECT_NE(intro.find("stop sign"), std::string::npos) << intro;
  EXPECT_NE(intro.find("under " + std::to_string(limits[0]->speedLimit)), std::string::npos)
      << intro;
}

TEST_F(SignsPlay, AFullStopAtLevelOnesStopSignPaysOnce) {
  Play("Chapter1_Level_1");
  Driver driver(tw, *gm);
  // The front of the bus a metre short of the line, at rest.
  const float stopAt = kStopLineZ - 1.0f - kHalfBus;
  ASSERT_TRUE(driver.DriveTo(kLane, stopAt, false, 20.0f, [&] {
    return std::abs(driver.position().z - stopAt) < 0.5f && std::abs(driver.along()) < 0.05f;
  }));
  std::printf("[figures] stopped with the front at z %.2f, %.2f m/s\n", Front(), driver.along());
  EXPECT_EQ(CoinsWon(), 100);
  EXPECT_EQ(gm->totalCreditsEarned, 100);
  EXPECT_TRUE(PopUpShown());
  EXPECT_EQ(Text(ui->coinsRewardText), "+100 coins added!!");
  EXPECT_EQ(Text(ui->rewardText), "Stop sign followed!");

  // On to the first bay: past the line and through the limit at an easy pace, nothing more.
  ASSERT_TRUE(driver.DriveTo(kLane, -40.0f, false, 60.0f, [&] { return gm->IsServed(0); }));
  EXPECT_EQ(CoinsWon(), 100);
  EXPECT_EQ(gm->totalCreditsEarned, 100);
  EXPECT_EQ(gm->totalCreditsDeducted, 0);
}

TEST_F(SignsPlay, DrivingThroughLevelOnesStopSignPaysNothing) {
  Play("Chapter1_Level_1");
  Driver driver(tw, *gm);
  ASSERT_TRUE(driver.DriveTo(kLane, -40.0f, false, 60.0f, [&] { return gm->IsServed(0); }));
  EXPECT_EQ(gm->totalCreditsEarned, 0);
  EXPECT_EQ(gm->totalCreditsDeducted, 0);
  EXPECT_EQ(CoinsWon(), 0);
  EXPECT_EQ(gm->currentDamage, static_cast<float>(gm->maxDamage));
}

// Level 1's soft accelerator held from the start: the bus runs the stop sign and tops out near
// 50 on the HUD, over the avenue's limit of 40.
TEST_F(SignsPlay, HoldingTheAcceleratorUpTheAvenueCostsTenCoinsOnce) {
  Play("Chapter1_Level_1");
  Driver driver(tw, *gm);
  ui->Accelerator(1.0f);
  float top = 0.0f;
  std::optional<float> penalisedAt;
  std::string coinText, reasonText;
  while (driver.position().z < -50.0f && engine::Time::timeSinceLevelLoad() < 30.0f) {
    driver.Steer(std::clamp(-0.3f * (driver.position().x - kLane), -0.3f, 0.3f));
    tw.Step(1, Driver::kDt);
    top = std::max(top, gm->myCar->speed * 2.0f);
    if (!penalisedAt && gm->totalCreditsDeducted > 0) {
      penalisedAt = Front();
      EXPECT_TRUE(PopUpShown());
      coinText = Text(ui->coinsRewardText);
      reasonText = Text(ui->rewardText);
    }
  }
  ui->Accelerator(0.0f);
  std::printf("[figures] top HUD speed %.1f; penalised with the front at z %.1f\n", top,
              penalisedAt.value_or(0.0f));
  EXPECT_GT(top, 40.0f);
  ASSERT_TRUE(penalisedAt);
  EXPECT_GT(*penalisedAt, content::kRailwayZ + 3.0f);
  EXPECT_EQ(coinText, "-10 coins lost!!");
  EXPECT_EQ(reasonText, "Speed limit exceeded!");
  EXPECT_EQ(gm->totalCreditsDeducted, 10);
  EXPECT_EQ(gm->totalCreditsEarned, 0);
  EXPECT_EQ(CoinsWon(), -10);
}

TEST_F(SignsPlay, AnInstantLossStopSignEndsTheLevelAsTheBusReachesTheStopper) {
  Play("SignsInstantLossLevel");
  VornGameConstants::reasonForLosing = game::ReasonGameLose::TimeOver;
  Driver driver(tw, *gm);
  std::optional<float> lostAt;
  driver.DriveTo(kLane, -40.0f, false, 20.0f, [&] {
    if (gm->currentGameState != AllGameStates::INGAME) lostAt = Front();
    return lostAt.has_value();
  });
  ASSERT_TRUE(lostAt);
  std::printf("[figures] lost with the front at z %.2f (line at %.1f)\n", *lostAt, kStopLineZ);
  EXPECT_NEAR(*lostAt, kStopLineZ, 0.5f);
  EXPECT_EQ(gm->currentDamage, 0.0f);
  EXPECT_EQ(VornGameConstants::reasonForLosing, game::ReasonGameLose::Damage);
  tw.StepSeconds(3.5f);
  EXPECT_TRUE(engine::SceneManager::IsLoaded("GameOver"));
}

}  // namespace
}  // namespace level_test
