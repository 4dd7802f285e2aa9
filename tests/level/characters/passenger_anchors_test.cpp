// The passengers' anchors on a car: the start point on the ground, mirrored to the door side,
// the door beside it, and seating the level's group in the car.
#include <cstdio>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "tests/level/characters/PassengerScene.h"

namespace characters_test {
namespace {

struct AnchorCase {
  const char* name;
  bool manager;
  game::VehicleSide side;
  bool ground;
  float carYaw;
  Vec3 start;      // InitialPos, car-local
  Vec3 doorWorld;  // DoorWorldPos
};

class Anchors : public PassengerTest, public ::testing::WithParamInterface<AnchorCase> {};

// The root stands 0.45 m above the ground, so the ground is at -0.45 car-local; without ground
// the authored height stays. The door lies 1.2 m from the start point, towards the car.
TEST_P(Anchors, TheStartPointSitsOnTheGroundOnTheDoorSideWithTheDoorTowardsTheCar) {
  const AnchorCase& c = GetParam();
  withManager = c.manager;
  startSide = c.side;
  ground = c.ground;
  carYaw = c.carYaw;
  engine::LogCapture quiet;  // no manager: the car rides without passengers
  Load();
  const Vec3 start = seats->InitialPos();
  EXPECT_NEAR(start.x, c.start.x, 1e-3f);
  EXPECT_NEAR(start.y, c.start.y, 1e-3f);
  EXPECT_NEAR(start.z, c.start.z, 1e-3f);
  const Vec3 door = seats->DoorWorldPos();
  EXPECT_NEAR(engine::Vector3::Distance(door, c.doorWorld), 0.0f, 1e-3f)
      << door.x << ", " << door.y << ", " << door.z;
  EXPECT_NEAR(engine::Vector3::Distance(seats->DoorPos(), start), 1.2f, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Sides, Anchors,
                         ::testing::Values(AnchorCase{"Right",
                                                      true,
                                                      game::VehicleSide::RIGHT,
                                                      true,
                                                      0.0f,
                                                      {2.65f, -0.45f, 4.75f},
                                                      {1.45f, 0.0f, 4.75f}},
                                           AnchorCase{"Left",
                                                      true,
                                                      game::VehicleSide::LEFT,
                                                      true,
                                                      0.0f,
                                                      {-2.65f, -0.45f, 4.75f},
                                                      {-1.45f, 0.0f, 4.75f}},
                                           AnchorCase{"NoManagerIsTheLeft",
                                                      false,
                                                      game::VehicleSide::RIGHT,
                                                      true,
                                                      0.0f,
                                                      {-2.65f, -0.45f, 4.75f},
                                                      {-1.45f, 0.0f, 4.75f}},
                                           AnchorCase{"NoGroundKeepsTheHeight",
                                                      true,
                                                      game::VehicleSide::RIGHT,
                                                      false,
                                                      0.0f,
                                                      {2.65f, 0.5f, 4.75f},
                                                      {1.45f, 0.95f, 4.75f}},
                                           // Facing east: the car's right is south.
                                           AnchorCase{"TurnedCar",
                                                      true,
                                                      game::VehicleSide::RIGHT,
                                                      true,
                                                      90.0f,
                                                      {2.65f, -0.45f, 4.75f},
                                                      {4.75f, 0.0f, -1.45f}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PassengerTest, TheGroupRidesInTheCarAtFullSizeWhateverTheCarsScale) {
  Load();
  ASSERT_NE(group, nullptr);
  EXPECT_EQ(seats->Character_InGame->transform().parent(), &car->transform());
  EXPECT_EQ(group->transform().parent(), &seats->Character_InGame->transform());
  EXPECT_EQ(group->Characters.size(), 4u);
  // At the start point, standing on the ground, facing the car.
  EXPECT_NEAR(engine::Vector3::Distance(group->GroupRoot().localPosition(), seats->InitialPos()),
              0.0f, 1e-3f);
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(State(i), "Idle");
    EXPECT_TRUE(Shown(i));
    EXPECT_NEAR(Passenger(i).transform().position().y, 0.0f, 1e-3f);
    EXPECT_LT(engine::Vector3::Dot(Passenger(i).transform().forward(), car->transform().right()),
              -0.9f);
  }

  // A car at twice the size seats the group at half its scale.
  car->transform().localScale(Vec3(2.0f));
  seats->InstantiateCharacterInGame();
  EXPECT_FLOAT_EQ(seats->Character_InGame->transform().localScale().x, 0.5f);
  EXPECT_FLOAT_EQ(seats->Character_InGame->transform().lossyScale().y, 1.0f);
}

TEST_F(PassengerTest, ALevelWithoutAPassengerGroupSaysSoAndSeatsNobody) {
  Load();
  manager->InGameCharacter = engine::Template();
  seats->Character_InGame.reset();
  seats->_characterManager.reset();
  engine::LogCapture log;
  seats->InstantiateCharacterInGame();
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "no passenger group"));
  EXPECT_FALSE(seats->Character_InGame);
  EXPECT_FALSE(seats->_characterManager);
}

}  // namespace
}  // namespace characters_test
