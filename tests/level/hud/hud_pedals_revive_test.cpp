/*
 * Checks the pedals, the engine switch and the revive panel that opens when a level is lost but
 * can still be continued. Pedal tests press through ui and read the resulting forces from car;
 * revive tests put the level into the REVIVE state and then pay, use a video or decline. Level
 * number, revive counter and engine flag are static, so tests set or toggle them before relying on
 * them. Opening the panel raises the revive counter, which sets the coin price, and stops time;
 * paying or declining starts time again.
 */
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/store/Store.h"
#include "game/state/ScoreManager.h"
#include "game/state/VornGameConstants.h"
#include "tests/level/hud/HudTestScene.h"

namespace hud_test {
namespace {

using game::AllGameStates;
using game::ScoreManager;
using game::UIManager;
using game::VornGameConstants;

class PedalTest : public HudTest {
 protected:
  void SetUp() override {
    HudTest::SetUp();
    LoadHud();
  }
};

// The full forces are 0.06 forward and -1 for the brake, multiplied by the car's speed multiplier
// and, in levels 1 and 2, by two thirds. Level 2 at 0.5 gives 0.06 * 2/3 * 0.5 = 0.02 and a brake
// of -1/3.
TEST_F(PedalTest, ForcesByLevelAndSpeedMultiplier) {
  struct Case {
    int level;
    float multiplier, accel, brake;
  };
  // The first two levels of every chapter drive at two thirds.
  const Case cases[] = {{1, 1.0f, 0.04f, -2.0f / 3.0f},
                        {2, 1.0f, 0.04f, -2.0f / 3.0f},
                        {3, 1.0f, 0.06f, -1.0f},
                        {7, 0.5f, 0.03f, -0.5f},
                        {2, 0.5f, 0.02f, -1.0f / 3.0f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "level " << c.level << " x" << c.multiplier);
    VornGameConstants::currentLevelNumber = c.level;
    car->speedMultiplier = c.multiplier;
    ui->Accelerator(1.0f);
    EXPECT_FLOAT_EQ(car->accelFwd, c.accel);
    ui->Accelerator(0.3f);  // the pressure only switches the force on
    EXPECT_FLOAT_EQ(car->accelFwd, c.accel);
    ui->Accelerator(0.0f);
    EXPECT_EQ(car->accelFwd, 0.0f);
    ui->Brake(-1.0f);
    EXPECT_FLOAT_EQ(car->accelBack, c.brake);
    ui->Brake(0.0f);
    EXPECT_EQ(car->accelBack, 0.0f);
  }
  EXPECT_TRUE(gm->timerStarted);
}

TEST_F(PedalTest, WithTheEngineOffThePedalsOnlyShowTheHint) {
  // StartEngine works as a switch. The engine is already running once the HUD is loaded, so this
  // first call turns it off and the next one turns it on.
  ui->StartEngine();
  ASSERT_FALSE(UIManager::engineStarted);
  EXPECT_EQ(ui->engineButton->gameObject().GetComponent<engine::Image>()->sprite(),
            ui->engineStoppedSprite);
  ui->Accelerator(1.0f);
  ui->Brake(-1.0f);
  EXPECT_EQ(car->accelFwd, 0.0f);
  EXPECT_EQ(car->accelBack, 0.0f);
  // A refused press must leave no trace: no fuel is taken and the level clock does not start.
  EXPECT_FALSE(ui->hasReducedFuel);
  EXPECT_FALSE(gm->timerStarted);
  EXPECT_TRUE(Shown(ui->noMapNotification));
  tw.StepSeconds(3.1f);
  EXPECT_FALSE(Shown(ui->noMapNotification));

  ui->StartEngine();
  EXPECT_TRUE(UIManager::engineStarted);
  // Once the engine has been started again, its button can no longer be pressed.
  EXPECT_FALSE(ui->engineButton->interactable());
  ui->Accelerator(1.0f);
  EXPECT_GT(car->accelFwd, 0.0f);
}

// No release reaches the pedals here, so stopping the engine has to clear both forces itself.
TEST_F(PedalTest, StoppingTheEngineReleasesHeldPedals) {
  ui->Accelerator(1.0f);
  ui->Brake(-1.0f);
  ui->StartEngine();
  EXPECT_EQ(car->accelFwd, 0.0f);
  EXPECT_EQ(car->accelBack, 0.0f);
}

class ReviveTest : public HudTest {
 protected:
  void SetUp() override {
    HudTest::SetUp();
    LoadHud();
    // The counter is static and outlives the scene, so panels opened in an earlier test would
    // otherwise raise the prices here.
    VornGameConstants::reviveCounter = 0;
  }
  // UpdateCoinBalance adds to the balance, so the difference is passed: going from 250 to 450 adds
  // 200.
  void SetCoins(int coins) { ScoreManager::UpdateCoinBalance(coins - ScoreManager::CoinBalance()); }
  // The level as the controller leaves it when a timed level runs out.
  void TimeRunsOut() {
    gm->currentGameState = AllGameStates::REVIVE;
    gm->currentDamage = 2;
    gm->timeRemaining = 0;
    ui->ShowRevivePanel(true);
  }
};

TEST_F(ReviveTest, CoinPriceRisesWithThePanelsOfOneAttempt) {
  // From the first panel on, the price is 100 * (counter + 1), capped at 600: 1 gives 200, 5 gives
  // 600, and 8 would give 900 but stays at 600.
  const std::pair<int, int> prices[] = {{0, 0},   {1, 200}, {2, 300}, {3, 400},
                                        {4, 500}, {5, 600}, {8, 600}};
  for (const auto& [counter, price] : prices) {
    VornGameConstants::reviveCounter = counter;
    EXPECT_EQ(UIManager::RevivePrice(), price) << counter;
  }
  SetCoins(1000);
  VornGameConstants::reviveCounter = 0;
  for (int i = 0; i < 3; ++i) TimeRunsOut();
  EXPECT_EQ(VornGameConstants::reviveCounter, 3);
  EXPECT_EQ(Text(ui->reviveCoinsText), "400");
}

TEST_F(ReviveTest, PanelFreezesTheLevelAndHidesTheControls) {
  ui->ShowOnScreenUI();
  TimeRunsOut();
  EXPECT_EQ(engine::Time::timeScale(), 0.0f);
  EXPECT_TRUE(Shown(ui->revivePanel));
  EXPECT_FALSE(Shown(ui->onScreenUIPanel));
}

TEST_F(ReviveTest, CoinReviveEffects) {
  struct Case {
    bool timeTrial, accuracy;
    float lives;
    int maxTime;
  };
  // A revive gives back three lives, or one in an accuracy test. A time trial also gets its
  // original time on top, 90 + 90 = 180, while the other modes keep 90.
  const Case cases[] = {{true, false, 3, 180}, {false, true, 1, 90}, {false, false, 3, 90}};
  int used = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "time trial " << c.timeTrial << ", accuracy " << c.accuracy);
    gm->isTimetrial = c.timeTrial;
    gm->isAccuracyTest = c.accuracy;
    gm->maxTimeInSeconds = 90;
    ui->originalMaxTimeInSec = 90;
    SetCoins(450);
    // With the counter back at zero the panel costs 200 in every round, which leaves 450 - 200 =
    // 250.
    VornGameConstants::reviveCounter = 0;
    TimeRunsOut();
    ASSERT_TRUE(ui->reviveCoinsBtn->interactable());
    ui->ReviveUsingCoins();
    EXPECT_EQ(ScoreManager::CoinBalance(), 250);
    EXPECT_EQ(Text(ui->coinsText), "250");
    EXPECT_EQ(gm->currentDamage, c.lives);
    EXPECT_EQ(gm->maxTimeInSeconds, c.maxTime);
    // The stored count runs on through the rounds, so 1, 2 and 3 are expected in turn.
    EXPECT_EQ(engine::Prefs::GetInt("RevivesUsed"), ++used);
    EXPECT_EQ(gm->currentGameState, AllGameStates::INGAME);
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_FALSE(Shown(ui->revivePanel));
    EXPECT_TRUE(Shown(ui->onScreenUIPanel));
  }
}

TEST_F(ReviveTest, ACoinReviveIsRefusedWhenTheBalanceIsShort) {
  SetCoins(150);
  TimeRunsOut();  // the first panel: 200 coins
  EXPECT_FALSE(ui->reviveCoinsBtn->interactable());
  // Calls the method directly, past the disabled button, to show that it checks the balance
  // itself.
  ui->ReviveUsingCoins();
  EXPECT_EQ(ScoreManager::CoinBalance(), 150);
  EXPECT_EQ(gm->currentGameState, AllGameStates::REVIVE);
  EXPECT_EQ(gm->currentDamage, 2.0f);
  EXPECT_TRUE(Shown(ui->revivePanel));
  EXPECT_EQ(engine::Prefs::GetInt("RevivesUsed"), 0);
}

TEST_F(ReviveTest, VideoReviveChargesNothing) {
  SetCoins(500);
  gm->isTimetrial = true;
  gm->maxTimeInSeconds = 60;
  ui->originalMaxTimeInSec = 60;
  TimeRunsOut();
  ui->WatchAd();  // no video is ready yet: nothing happens
  EXPECT_EQ(gm->currentGameState, AllGameStates::REVIVE);
  EXPECT_TRUE(Shown(ui->revivePanel));

  int medalEvents = 0;
  UIManager::updateMedalEvent.Subscribe([&] { ++medalEvents; });
  // Unlike a coin revive this leaves both the balance and RevivesUsed alone, but it restores full
  // lives and adds the original time: 60 + 60 = 120.
  ui->ReviveByVideo();
  EXPECT_EQ(gm->currentGameState, AllGameStates::INGAME);
  EXPECT_EQ(gm->currentDamage, static_cast<float>(gm->maxDamage));
  EXPECT_EQ(gm->maxTimeInSeconds, 120);
  EXPECT_EQ(ScoreManager::CoinBalance(), 500);
  EXPECT_EQ(engine::Prefs::GetInt("RevivesUsed"), 0);
  EXPECT_EQ(medalEvents, 1);
}

TEST_F(ReviveTest, DecliningLosesTheLevel) {
  TimeRunsOut();
  ui->NoThanksOnRevive();
  EXPECT_EQ(engine::Time::timeScale(), 1.0f);
  EXPECT_FALSE(Shown(ui->revivePanel));
  EXPECT_EQ(gm->currentGameState, AllGameStates::GAMELOSE);
  EXPECT_FALSE(VornGameConstants::didWinLevel);
  // The state changes within the call, but the GameOver scene is looked for after a frame has run.
  tw.Step(1);
  EXPECT_TRUE(engine::SceneManager::IsLoaded("GameOver"));
}

// The two-second level ends by 2.1. The revive adds another two seconds, so the level still runs
// 1.5 seconds later and has ended again after 2.5. The pedal is not pressed a second time, so the
// clock must go on by itself.
TEST_F(ReviveTest, ATimedLevelRevivedForCoinsDrivesOnWithItsTimeAgain) {
  SetCoins(1000);
  gm->isTimetrial = true;
  gm->maxTimeInSeconds = 2;
  ui->originalMaxTimeInSec = 2;
  ui->Accelerator(1.0f);  // the clock starts at the first press
  tw.StepSeconds(2.1f);
  ASSERT_EQ(gm->currentGameState, AllGameStates::REVIVE);
  ASSERT_TRUE(Shown(ui->revivePanel));
  EXPECT_EQ(Text(ui->reviveCoinsText), "200");
  ui->ReviveUsingCoins();
  tw.StepSeconds(1.5f);
  EXPECT_EQ(gm->currentGameState, AllGameStates::INGAME);
  EXPECT_FALSE(engine::SceneManager::IsLoaded("GameOver"));
  tw.StepSeconds(1.0f);
  EXPECT_EQ(gm->currentGameState, AllGameStates::REVIVE);  // the second run of two seconds ends
}

}  // namespace
}  // namespace hud_test
