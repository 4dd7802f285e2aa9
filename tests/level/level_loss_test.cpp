/*
 * Follows a lost level from its cause to the end screen. A loss sets GAMELOSE, the next step stops
 * the car and moves on to REVIVE, and about three seconds later "GameOver" replaces the level,
 * unless driving has resumed. A won level refuses losses, and TimeUp skips the stop and the wait.
 * The reason for losing is static, so several tests first set a different one to show whether a
 * call wrote it.
 */
#include <gtest/gtest.h>

#include "game/level/parking/MainParker.h"
#include "game/level/parking/ParkCheck.h"
#include "game/state/GameData.h"
#include "tests/level/LevelTestScene.h"

namespace level_test {
namespace {

using game::AllGameStates;
using game::ReasonGameLose;
using game::VornGameConstants;

class LossTest : public LevelTest {
 protected:
  void SetUp() override {
    // The scene's one object shows that it was built, which the tests look for a step after
    // IsLoaded turns true.
    engine::SceneManager::Register("GameOver",
                                   [](engine::Scene&) { engine::GameObject::Create("EndScreen"); });
  }
};

TEST_F(LossTest, LastLifeHoldsTheCarAndHandsOverThreeSecondsLater) {
  // Two lives: the first TakeLife leaves the level running, the second loses it.
  configure = [](game::GameManager& m) { m.maxDamage = 2; };
  Load();
  SetCarSpeed(10.0f);
  EXPECT_TRUE(gm->TakeLife(ReasonGameLose::Damage));
  EXPECT_EQ(gm->currentGameState, AllGameStates::INGAME);
  // A reason the next call does not give, so finding Damage afterwards proves that the losing call
  // stored it.
  VornGameConstants::reasonForLosing = ReasonGameLose::OutOfFuel;
  EXPECT_TRUE(gm->TakeLife(ReasonGameLose::Damage));
  EXPECT_EQ(gm->currentGameState, AllGameStates::GAMELOSE);
  EXPECT_EQ(VornGameConstants::reasonForLosing, ReasonGameLose::Damage);

  tw.Step(1);  // the stop procedure
  EXPECT_EQ(gm->currentGameState, AllGameStates::REVIVE);
  EXPECT_FLOAT_EQ(body->drag(), 250.0f);
  EXPECT_FLOAT_EQ(body->angularDrag(), 200.0f);
  EXPECT_NEAR(body->speed(), 0.0f, 1e-4f);
  // Copied now, because the manager is gone with the level by the time the value is checked.
  const float stoppedAt = gm->reviveStartTimer;

  // 2.9 s and then 0.2 s more bracket the three-second wait: nothing at 2.9, handed over by 3.1.
  tw.StepSeconds(2.9f);
  EXPECT_FALSE(engine::SceneManager::IsLoaded("GameOver"));
  EXPECT_EQ(gm->currentGameState, AllGameStates::REVIVE);
  tw.StepSeconds(0.2f);
  EXPECT_TRUE(engine::SceneManager::IsLoaded("GameOver"));
  EXPECT_FALSE(VornGameConstants::didWinLevel);
  tw.Step(1);
  EXPECT_NE(engine::GameObject::Find("EndScreen"), nullptr);
  EXPECT_EQ(game::GameManager::gameManager.get(), nullptr);
  EXPECT_GT(stoppedAt, 0.0f);
}

TEST_F(LossTest, BackToDrivingBeforeThreeSecondsCancelsTheHandOver) {
  Load();
  // Setting the state alone is enough: the stop procedure reacts to it on the next step, without
  // TakeLife.
  gm->currentGameState = AllGameStates::GAMELOSE;
  tw.Step(1);
  tw.StepSeconds(2.0f);
  gm->currentGameState = AllGameStates::INGAME;  // as the HUD's revive does
  // 2 + 3 = 5 s since the stop, so a hand-over still pending would have loaded the end screen by
  // now.
  tw.StepSeconds(3.0f);
  EXPECT_FALSE(engine::SceneManager::IsLoaded("GameOver"));
  EXPECT_EQ(gm->currentGameState, AllGameStates::INGAME);
  // Driving again lets the car go.
  EXPECT_FLOAT_EQ(body->drag(), 0.0f);
}

TEST_F(LossTest, WonLevelNeverTurnsIntoALoss) {
  // The only spot, so serving index 0 wins the level.
  spotSpecs = {{{0, 0, 20}}};
  Load();
  SetCarSpeed(0.0f);
  gm->Parked(0, "", false);
  ASSERT_EQ(gm->currentGameState, AllGameStates::GAMEWIN);
  // One life left: a TakeLife that got through would take it to zero and lose the level. The
  // refused call must not deduct it either.
  gm->currentDamage = 1.0f;
  EXPECT_FALSE(gm->TakeLife(ReasonGameLose::Damage));
  EXPECT_FALSE(gm->LoseLevel(ReasonGameLose::Damage));
  EXPECT_EQ(gm->currentDamage, 1.0f);
  EXPECT_EQ(gm->currentGameState, AllGameStates::GAMEWIN);
  // Read before the results screen replaces the level, 3 s after the win.
  tw.StepSeconds(2.0f);
  EXPECT_EQ(gm->currentGameState, AllGameStates::OTHER);
  tw.StepSeconds(2.0f);
  EXPECT_FALSE(engine::SceneManager::IsLoaded("GameOver"));
}

TEST_F(LossTest, TimeTrialCountsDownFromItsLengthAndEndsInTimeOver) {
  configure = [](game::GameManager& m) {
    m.isTimetrial = true;
    m.maxTimeInSeconds = 5;
  };
  Load();
  tw.StepSeconds(2.0f);
  // No pedal pressed yet: the clock waits at the full length.
  EXPECT_EQ(gm->timeRemaining, 5);
  EXPECT_EQ(gm->currentGameState, AllGameStates::INGAME);

  gm->timerStarted = true;  // the first pedal press
  // The extra 0.05 s carries the clock clearly past the second whole second: 5 - 2 = 3 left.
  tw.StepSeconds(2.05f);
  EXPECT_EQ(gm->timeRemaining, 3);
  // 5.05 s of running clock in all, just over the five allowed.
  tw.StepSeconds(3.0f);
  EXPECT_EQ(gm->currentGameState, AllGameStates::REVIVE);
  EXPECT_EQ(VornGameConstants::reasonForLosing, ReasonGameLose::TimeOver);
  tw.StepSeconds(3.1f);
  EXPECT_TRUE(engine::SceneManager::IsLoaded("GameOver"));
}

TEST_F(LossTest, TrafficInAWatchedCornerLosesTheLevelAfterOnePointEightSeconds) {
  spotSpecs = {{{0, 0, 20}, 90.0f, false, [](engine::GameObject& spot) {
                  engine::GameObject* corner =
                      engine::GameObject::Create("Corner", &spot.transform());
                  auto* box = corner->AddComponent<engine::BoxCollider>();
                  // A trigger, so the traffic car can overlap the corner instead of being pushed
                  // out of it.
                  box->isTrigger(true);
                  box->size(engine::Vec3(2.0f));
                  corner->AddComponent<game::ParkCheck>()->checkForAi = true;
                }}};
  Load();
  // A traffic car rolls into the corner.
  engine::GameObject* traffic = engine::GameObject::Create("TrafficCar");
  traffic->tag("Obstacles");
  auto* rb = traffic->AddComponent<engine::Rigidbody>();
  // Without gravity the car stays in the corner while the delay runs.
  rb->useGravity(false);
  traffic->AddComponent<engine::BoxCollider>()->size(engine::Vec3(1.0f));
  traffic->transform().position(engine::Vec3(0, 0, 20));
  tw.Step(2);
  ASSERT_EQ(game::ParkCheck::count, 1);
  // 1.6 s and then 0.3 s more lie on either side of the 1.8 s delay.
  tw.StepSeconds(1.6f);
  EXPECT_EQ(gm->currentGameState, AllGameStates::INGAME);
  tw.StepSeconds(0.3f);
  // Compared with INGAME only, since the loss may already have moved from GAMELOSE to REVIVE.
  EXPECT_NE(gm->currentGameState, AllGameStates::INGAME);
  EXPECT_EQ(VornGameConstants::reasonForLosing, ReasonGameLose::Damage);
}

// A traffic car takes a watched corner of the content's bay, and the player parks there within
// the 1.8 s: the late traffic loss finds the level won and leaves it so.
TEST_F(LossTest, TrafficInAWatchedCornerAfterTheWinLeavesTheLevelWon) {
  content::level::SpotDef def;
  def.pos = engine::Vec3(0, 0, 20);
  def.watchTraffic = true;
  spotSpecs = {{def.pos}};
  spotSpecs[0].content = def;
  Load();
  // The traffic loss would overwrite this with Damage, so it shows whether a late loss got
  // through.
  VornGameConstants::reasonForLosing = ReasonGameLose::OutOfFuel;

  // Into the bay's north-east corner, clear of where the player's car will stand.
  engine::GameObject* traffic = engine::GameObject::Create("TrafficCar");
  traffic->tag("Obstacles");
  traffic->AddComponent<engine::Rigidbody>()->useGravity(false);
  traffic->AddComponent<engine::BoxCollider>()->size(engine::Vec3(0.5f));
  traffic->transform().position(engine::Vec3(1.5f, 1.0f, 22.5f));
  tw.Step(2);
  // The corner has noticed the traffic, so the delay is already running when the player parks.
  ASSERT_EQ(game::ParkCheck::count, 1);

  PlaceCar({0, 0.55f, 20}, 0);
  tw.StepSeconds(0.5f);
  ASSERT_TRUE(gm->IsServed(0));
  EXPECT_EQ(gm->currentGameState, AllGameStates::OTHER);

  // With the 0.5 s above, 2 s have passed since parking, more than the 1.8 s delay.
  tw.StepSeconds(1.5f);  // past the traffic loss
  EXPECT_EQ(gm->currentGameState, AllGameStates::OTHER);
  EXPECT_EQ(VornGameConstants::reasonForLosing, ReasonGameLose::OutOfFuel);
  // 5.5 s in all, beyond the 1.8 + 3 = 4.8 s at which a traffic loss would have handed over.
  tw.StepSeconds(3.5f);
  EXPECT_FALSE(engine::SceneManager::IsLoaded("GameOver"));
  EXPECT_TRUE(VornGameConstants::didWinLevel);
}

// The end of time hands over at once: no stop, no revive panel, no three seconds.
TEST_F(LossTest, TimeUpGoesStraightToTheEndScreen) {
  Load();
  VornGameConstants::reasonForLosing = ReasonGameLose::Damage;
  gm->TimeUp();
  EXPECT_EQ(game::GameData::reasonToLose, "Time Up");
  EXPECT_EQ(VornGameConstants::reasonForLosing, ReasonGameLose::TimeOver);
  EXPECT_TRUE(game::GameManager::levelEnd);
  // True before any step has run; the scene's object is looked for only after the next one.
  EXPECT_TRUE(engine::SceneManager::IsLoaded("GameOver"));
  tw.Step(1);
  EXPECT_NE(engine::GameObject::Find("EndScreen"), nullptr);
  // Loaded alone: the level went with it.
  EXPECT_FALSE(engine::SceneManager::IsLoaded("LevelTestScene"));
  // The static reference empties with the level, so gm must not be used from here on.
  EXPECT_EQ(game::GameManager::gameManager.get(), nullptr);
}

}  // namespace
}  // namespace level_test
