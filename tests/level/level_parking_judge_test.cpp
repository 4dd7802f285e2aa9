#include <gtest/gtest.h>

#include "game/level/parking/ParkCheck.h"
#include "tests/level/LevelTestScene.h"

namespace level_test {
namespace {

using content::level::SpotDef;
using content::level::SpotKind;

// A spot at (0, 0, 20) along a northbound lane (yaw 90: its right axis points south) and a
// second one further on that the first activates once served.
struct JudgeCase {
  const char* name;
  SpotKind kind;
  bool yawTest;         // the car's yaw must lie between 100 and 280 degrees
  engine::Vec3 carPos;  // where the car ends up
  float carYaw;         // 0 faces north
  float carSpeed;       // along its nose
  int corners;          // corners that hold the car there; -1 for a car passing through
  bool served;
};

class ParkingJudge : public LevelTest, public ::testing::WithParamInterface<JudgeCase> {};

TEST_P(ParkingJudge, ServesTheSpotOnlyAsItsTestsAllow) {
  const JudgeCase& c = GetParam();
  SpotDef def;
  def.pos = engine::Vec3(0, 0, 20);
  def.kind = c.kind;
  spotSpecs = {{def.pos, 90.0f, false,
                [yaw = c.yawTest](engine::GameObject& spot) {
                  if (yaw) spot.GetComponent<game::MainParker>()->checkDirection3 = true;
                }},
               {{0, 0, 80}}};
  spotSpecs[0].content = def;
  Load();
  PlaceCar(c.carPos, c.carYaw, c.carSpeed);
  tw.Step(3);
  if (c.corners >= 0) {
    EXPECT_EQ(spots[0]->checks, c.corners);
  }
  // A moving checkpoint run keeps going; a resting car is polled every 0.1 s.
  tw.StepSeconds(1.0f);
  EXPECT_EQ(gm->IsServed(0), c.served);
  EXPECT_EQ(spots[1]->gameObject().activeSelf(), c.served);
}

INSTANTIATE_TEST_SUITE_P(
    Spots, ParkingJudge,
    ::testing::Values(
        JudgeCase{"PlainAtRestInside", SpotKind::Plain, false, {0, 0.55f, 20}, 0, 0, 4, true},
        JudgeCase{"PlainFacingSouth", SpotKind::Plain, false, {0, 0.55f, 20}, 180, 0, 4, true},
        JudgeCase{"PlainHalfIn", SpotKind::Plain, false, {0, 0.55f, 24}, 0, 0, 2, false},
        JudgeCase{
            "ReverseOnlyBackedIn", SpotKind::ReverseOnly, false, {0, 0.55f, 20}, 0, 0, 4, true},
        JudgeCase{
            "ReverseOnlyNoseIn", SpotKind::ReverseOnly, false, {0, 0.55f, 20}, 180, 0, 4, false},
        JudgeCase{
            "ReverseOnlyOneCorner", SpotKind::ReverseOnly, false, {0, 0.55f, 25}, 0, 0, 2, true},
        JudgeCase{"YawTestTurned", SpotKind::Plain, true, {0, 0.55f, 20}, 180, 0, 4, true},
        JudgeCase{"YawTestStraight", SpotKind::Plain, true, {0, 0.55f, 20}, 0, 0, 4, false},
        JudgeCase{"AnyCornerResting", SpotKind::AnyCorner, false, {0, 0.55f, 25}, 0, 0, 2, true},
        JudgeCase{"CheckpointDrivenThrough",
                  SpotKind::Checkpoint,
                  false,
                  {0, 0.55f, 14},
                  0,
                  8,
                  -1,
                  true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LevelTest, CornersCountTheCarInAndOut) {
  SpotDef def;
  def.pos = engine::Vec3(0, 0, 20);
  spotSpecs = {{def.pos}, {{0, 0, 80}}};
  spotSpecs[0].content = def;
  Load(/*startDriving=*/false);  // not driving: the spot is never served
  const int expected[] = {0, 2, 4, 2, 0};
  const float z[] = {0, 15.5f, 20, 24.5f, 40};
  for (int i = 0; i < 5; ++i) {
    PlaceCar(engine::Vec3(0, 0.55f, z[i]), 0.0f);
    tw.Step(2);
    EXPECT_EQ(spots[0]->checks, expected[i]) << "car at z " << z[i];
  }
}

}  // namespace
}  // namespace level_test
