/*
 * Checks when running out of time is written to the profile as a loss, together with the metres
 * driven. While a revive is still on offer nothing is banked; once the loss is final it must be
 * banked exactly once, however many later calls or frames report it. The timed tests share a
 * fixture that lets a two-second level expire and then either wait, decline or pay. The last test
 * moves a fake device clock through the days after an install and reads the daily three-star
 * counters.
 */
#include <gtest/gtest.h>

#include <chrono>

#include "engine/core/Scene.h"
#include "engine/platform/Device.h"
#include "game/level/hud/UIManager.h"
#include "game/state/DateMaster.h"
#include "game/state/Profile.h"
#include "game/state/ScoreManager.h"
#include "game/state/VornGameConstants.h"
#include "tests/level/hud/HudTestScene.h"

namespace level_test {
namespace {

using game::AllGameStates;
using game::Profile;
using game::ReasonGameLose;
using V = game::VornGameConstants;

// A timed level of two seconds over the HUD, its clock started, and the stub car having
// driven 123.7 m once it is held.
class TimeOutLossTest : public hud_test::HudTest {
 protected:
  // The limit goes into both the manager and the HUD's own copy, and only after the HUD is loaded.
  // The revive counter is static and would carry over from an earlier test, so it is reset here.
  void SetUp() override {
    HudTest::SetUp();
    LoadHud();
    gm->isTimetrial = true;
    gm->maxTimeInSeconds = 2;
    ui->originalMaxTimeInSec = 2;
    V::reviveCounter = 0;
  }
  // Steps 2.1 s, just past the limit of two. The distance is set only after the run, so nothing
  // driven meanwhile can alter it.
  void RunOut() {
    ui->Accelerator(1.0f);
    tw.StepSeconds(2.1f);
    ASSERT_EQ(gm->currentGameState, AllGameStates::REVIVE);
    ASSERT_EQ(V::reasonForLosing, ReasonGameLose::TimeOver);
    car->distanceTravelled = 123.7f;
  }
  // Distances are banked as whole metres with the fraction cut off: 123.7 becomes 123.
  void ExpectBanked(int losses, int distance) {
    EXPECT_EQ(Profile::LoseCount(), losses);
    EXPECT_EQ(Profile::DistanceTravelled(), distance);
  }
};

TEST_F(TimeOutLossTest, TheHandOverAfterTheRevivePanelCountsTheLossOnce) {
  RunOut();
  ASSERT_TRUE(Shown(ui->revivePanel));
  ExpectBanked(0, 0);  // a revive may still continue the level
  // Nobody answers the panel, so the wait itself makes the loss final.
  tw.StepSeconds(3.1f);
  ASSERT_TRUE(engine::SceneManager::IsLoaded("GameOver"));
  ExpectBanked(1, 123);
  tw.StepSeconds(1.0f);
  ExpectBanked(1, 123);
}

TEST_F(TimeOutLossTest, DecliningTheReviveCountsTheLossOnce) {
  RunOut();
  ui->NoThanksOnRevive();
  ExpectBanked(1, 123);
  // The hand-over of the revive state does not count it again.
  ui->NoThanksOnRevive();
  // On a fresh level this same call banks a loss at once; after a declined revive it must add
  // nothing.
  gm->TimeUp();
  tw.Step(1);
  ASSERT_TRUE(engine::SceneManager::IsLoaded("GameOver"));
  ExpectBanked(1, 123);
}

TEST_F(TimeOutLossTest, OfflineTheLossIsFinalWhenTheTimeRunsOut) {
  engine::Device::SetReachability(engine::NetworkReachability::NotReachable);
  car->distanceTravelled = 40.2f;
  ui->Accelerator(1.0f);
  tw.StepSeconds(2.1f);
  // Online the same 2.1 s leave the profile at zero, because a revive is still possible.
  ExpectBanked(1, 40);
  tw.StepSeconds(3.5f);
  ASSERT_TRUE(engine::SceneManager::IsLoaded("GameOver"));
  ExpectBanked(1, 40);
}

TEST_F(TimeOutLossTest, TimeUpCountsTheLossAtOnce) {
  car->distanceTravelled = 7.9f;
  gm->TimeUp();
  ExpectBanked(1, 7);
}

TEST_F(TimeOutLossTest, ARevivedLevelBanksNothingUntilItsTimeRunsOutForGood) {
  // Gives the player the balance the coin revive is paid from.
  game::ScoreManager::UpdateCoinBalance(1000);
  RunOut();
  ui->ReviveUsingCoins();
  tw.StepSeconds(1.5f);
  ASSERT_EQ(gm->currentGameState, AllGameStates::INGAME);
  ExpectBanked(0, 0);
  // 1.5 s and 1.0 s make 2.5 s since the revive, more than the fresh limit.
  tw.StepSeconds(1.0f);  // the second run of two seconds ends
  ASSERT_EQ(gm->currentGameState, AllGameStates::REVIVE);
  ui->NoThanksOnRevive();
  ExpectBanked(1, static_cast<int>(car->distanceTravelled));
}

TEST_F(TimeOutLossTest, OtherLossesBankNothing) {
  car->distanceTravelled = 50.0f;
  // The 50 m set above would show in the profile if a damage loss were banked like a timeout.
  ASSERT_TRUE(gm->TakeLife(ReasonGameLose::Damage, true));
  tw.Step(1);
  ASSERT_EQ(gm->currentGameState, AllGameStates::REVIVE);
  tw.StepSeconds(3.2f);
  ASSERT_TRUE(engine::SceneManager::IsLoaded("GameOver"));
  ExpectBanked(0, 0);
}

// Three stars on the first three days since install are counted for the rate-us prompt.
class ThreeStarDayTest : public LevelTest {};

TEST_F(ThreeStarDayTest, ThreeStarsCountOnTheDayOfTheInstallUpToTheThird) {
  using std::chrono::hours;
  const auto install = std::chrono::system_clock::time_point(std::chrono::seconds(1800000000));
  auto now = install;
  // The clock reads the local by reference, so assigning to it later moves the device time.
  engine::Device::SetClock([&now] { return now; });
  engine::Prefs::SetString("DateString", game::DateMaster::EncodeDate(install));
  engine::GameObject::Create("Keeper")->AddComponent<game::DateMaster>();
  tw.Step(1);
  spotSpecs = {{{0, 0, 20}}};
  // With a maximum of 3, a current damage value of 3.0 earns all three stars.
  configure = [](game::GameManager& m) { m.maxDamage = 3; };
  Load();

  struct Case {
    hours since;
    int day1, day2, day3;
  };
  // The counters add up from row to row. Days are full 24-hour spans from the install: hour 23 is
  // still day one, hour 71 is day three, and from hour 72 on nothing changes.
  const Case cases[] = {{hours(0), 1, 0, 0},  {hours(23), 2, 0, 0}, {hours(24), 2, 1, 0},
                        {hours(71), 2, 1, 1}, {hours(72), 2, 1, 1}, {hours(500), 2, 1, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.since.count());
    now = install + c.since;
    tw.Step(1);
    gm->currentDamage = 3.0f;
    gm->CalculateStarOnDamage();
    EXPECT_EQ(V::currentStarCount, 3);
    EXPECT_EQ(V::RateUs_3_StarCountDay_1(), c.day1);
    EXPECT_EQ(V::RateUs_3_StarCountDay_2(), c.day2);
    EXPECT_EQ(V::RateUs_3_StarCountDay_3(), c.day3);
  }
  // Fewer stars count nothing; a three-star win counts on its day.
  now = install + hours(25);
  tw.Step(1);
  gm->currentDamage = 2.0f;
  gm->CalculateStarOnDamage();
  EXPECT_EQ(V::RateUs_3_StarCountDay_2(), 1);
  gm->currentDamage = 3.0f;
  SetCarSpeed(0.0f);
  gm->Parked(0, "", false);
  tw.Step(1);
  ASSERT_TRUE(V::didWinLevel);
  EXPECT_EQ(V::RateUs_3_StarCountDay_2(), 2);
}

}  // namespace
}  // namespace level_test
