/*
 * Hands the level controller its parking reports directly through gm->Parked, instead of driving a
 * car into the bays, and checks what each report may change. A report counts only while the level
 * is being driven, for the spot whose turn it is and, unless it is a checkpoint, with the car
 * almost at rest. A report that counts hides its spot and shows the next one, or wins the level if
 * it was the last. Tests set spotSpecs and configure before Load, which builds the level from
 * them, and the car's speed after it.
 */
#include <gtest/gtest.h>

#include "game/level/parking/PSCharacterAnimationSettings.h"
#include "game/state/GameData.h"
#include "tests/level/LevelTestScene.h"

namespace level_test {
namespace {

using game::AllGameStates;

TEST_F(LevelTest, OnlyTheFirstSpotIsShownAtTheStart) {
  Load();
  // The fixture's default level has two spots, and the indexing below depends on that.
  ASSERT_EQ(spots.size(), 2u);
  EXPECT_TRUE(spots[0]->gameObject().activeSelf());
  EXPECT_FALSE(spots[1]->gameObject().activeSelf());
  EXPECT_EQ(spots[1]->myParkingNumber, 1);
  EXPECT_EQ(gm->mainParker.get(), spots[0]);
  EXPECT_EQ(gm->currentParkingspot.get(), &spots[0]->gameObject());
}

TEST_F(LevelTest, OneSpotLevelIsWonByParkingInIt) {
  // With a single spot the first report is also the last. The win is complete when Parked returns,
  // without a frame being stepped.
  spotSpecs = {{{0, 0, 20}}};
  Load();
  SetCarSpeed(0.0f);
  gm->Parked(0, "", false);
  EXPECT_EQ(gm->currentGameState, AllGameStates::GAMEWIN);
  EXPECT_TRUE(game::GameManager::levelEnd);
  EXPECT_TRUE(game::GameData::levelWon);
  EXPECT_FALSE(spots[0]->gameObject().activeSelf());
  ASSERT_NE(car, nullptr);
  EXPECT_FALSE(car->active);
}

TEST_F(LevelTest, SpotsReportedOutOfOrderDoNothing) {
  Load();
  SetCarSpeed(0.0f);
  gm->Parked(1, "", false);
  // The refused report still leaves its number here, so this field is no proof that a spot was
  // served; IsServed is.
  EXPECT_EQ(gm->currentParkingNumber, 1);
  EXPECT_FALSE(gm->IsServed(1));
  EXPECT_EQ(gm->currentGameState, AllGameStates::INGAME);
  EXPECT_TRUE(spots[0]->gameObject().activeSelf());

  gm->Parked(0, "", false);
  EXPECT_TRUE(gm->IsServed(0));
  EXPECT_FALSE(spots[0]->gameObject().activeSelf());
  EXPECT_TRUE(spots[1]->gameObject().activeSelf());
  EXPECT_EQ(gm->mainParker.get(), spots[1]);
  EXPECT_EQ(gm->currentGameState, AllGameStates::INGAME);

  gm->Parked(1, "", false);
  EXPECT_EQ(gm->currentGameState, AllGameStates::GAMEWIN);
}

// The limit for a bay is 0.2 and is itself excluded: 0.19 serves the spot, 0.2 does not. A
// checkpoint is served at rest and at 12 alike.
struct SpeedCase {
  bool checkpoint;
  float speed;
  bool served;
};

class ParkedAtSpeed : public LevelTest, public ::testing::WithParamInterface<SpeedCase> {};

TEST_P(ParkedAtSpeed, SpotsNeedTheCarAtRestCheckpointsDoNot) {
  const SpeedCase& c = GetParam();
  // The second spot keeps the level from being won by this one report, and its appearance shows
  // that the report counted.
  spotSpecs = {{{0, 0, 20}, 90.0f, c.checkpoint}, {{0, 0, 40}}};
  Load();
  SetCarSpeed(c.speed);
  gm->Parked(0, "", c.checkpoint);
  EXPECT_EQ(gm->IsServed(0), c.served);
  EXPECT_EQ(spots[1]->gameObject().activeSelf(), c.served);
}

INSTANTIATE_TEST_SUITE_P(Speeds, ParkedAtSpeed,
                         ::testing::Values(SpeedCase{false, 0.19f, true},
                                           SpeedCase{false, 0.2f, false},
                                           SpeedCase{false, 3.0f, false},
                                           SpeedCase{true, 0.0f, true},
                                           SpeedCase{true, 12.0f, true}));

TEST_F(LevelTest, ReportsCountOnlyWhileDriving) {
  Load(/*startDriving=*/false);
  SetCarSpeed(0.0f);
  gm->Parked(0, "", false);
  EXPECT_EQ(gm->currentParkingNumber, 0);
  EXPECT_FALSE(gm->IsServed(0));
}

TEST_F(LevelTest, ReportOfASpotTheLevelDoesNotHaveIsIgnored) {
  Load();
  SetCarSpeed(0.0f);
  // Neither index exists in a level of two spots. The car is at rest, and the second report even
  // claims a checkpoint, so speed cannot be what turns them down.
  gm->Parked(5, "", false);
  gm->Parked(-1, "", true);
  EXPECT_FALSE(gm->IsServed(0));
  EXPECT_EQ(gm->currentGameState, AllGameStates::INGAME);
}

TEST_F(LevelTest, WinWithNoLivesLeftRestoresThem) {
  spotSpecs = {{{0, 0, 20}}};
  configure = [](game::GameManager& m) { m.maxDamage = 3; };
  Load();
  // Despite its name this counts the lives left, so 0 means none, and the win has to fill it up to
  // maxDamage again.
  gm->currentDamage = 0.0f;
  SetCarSpeed(0.0f);
  gm->Parked(0, "", false);
  EXPECT_EQ(gm->currentDamage, 3.0f);
  EXPECT_EQ(gm->currentGameState, AllGameStates::GAMEWIN);
}

struct ExitCase {
  float spotYaw;
  bool turned;
};

class ExitSpot : public LevelTest, public ::testing::WithParamInterface<ExitCase> {};

// The car faces north (+z). A spot's right axis at yaw 270 points north too, so the spot is
// turned about and the characters leave on the other side; at yaw 90 it points south.
TEST_P(ExitSpot, TurnsWhenItsRightAxisFacesTheCarsForward) {
  const ExitCase& c = GetParam();
  spotSpecs = {{{0, 0, 20},
                c.spotYaw,
                false,
                [](engine::GameObject& spot) {
                  auto* chars = spot.AddComponent<game::PSCharacterAnimationSettings>();
                  chars->parkType = game::ParkingType::EXIT;
                  chars->Entry_Exit_side = game::VehicleSide::LEFT;
                }},
               {{0, 0, 40}}};
  Load();
  SetCarSpeed(0.0f);
  gm->Parked(0, "", false);
  // The served spot is hidden by now, but its object still exists, so its component and heading
  // can be read.
  auto* chars = spots[0]->GetComponent<game::PSCharacterAnimationSettings>();
  const float yaw = spots[0]->transform().eulerAngles().y;
  // The fmod keeps the expected yaw within a full turn: 270 + 180 = 450 becomes 90. The side has
  // to change together with the yaw or not at all.
  EXPECT_NEAR(yaw, c.turned ? std::fmod(c.spotYaw + 180.0f, 360.0f) : c.spotYaw, 0.01f);
  EXPECT_EQ(chars->Entry_Exit_side, c.turned ? game::VehicleSide::RIGHT : game::VehicleSide::LEFT);
}

INSTANTIATE_TEST_SUITE_P(Facing, ExitSpot,
                         ::testing::Values(ExitCase{270.0f, true}, ExitCase{90.0f, false}));

}  // namespace
}  // namespace level_test
