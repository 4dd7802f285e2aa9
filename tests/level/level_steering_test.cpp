#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "tests/level/LevelTestScene.h"

namespace level_test {
namespace {

using game::AllDrivesLocal;

struct SteerCase {
  const char* name;
  AllDrivesLocal scheme;
  float buttons;    // the HUD arrows' value
  float tiltX;      // the device's acceleration along x
  int sensitivity;  // the stored step
  float expected;
};

class SteeringFeed : public LevelTest, public ::testing::WithParamInterface<SteerCase> {};

// One frame at 30 frames per second.
TEST_P(SteeringFeed, FeedsTheCarFromTheChosenScheme) {
  const SteerCase& c = GetParam();
  game::VornGameConstants::tiltSensitivity(c.sensitivity);
  Load();
  ASSERT_NE(car, nullptr);
  car->steerAmount = 0.25f;
  gm->currentDriveLocal = c.scheme;
  gm->buttonSensitivity = c.buttons;
  engine::Input::Script().SetAcceleration(engine::Vec3(c.tiltX, 0.0f, 0.0f));
  tw.Step(1, 1.0f / 30.0f);
  EXPECT_NEAR(car->steerAmount, c.expected, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(
    Schemes, SteeringFeed,
    ::testing::Values(
        // 0.5 x 10 x (2 / 30) x 1.0
        SteerCase{"ButtonsHeld", AllDrivesLocal::BUTTONS, 0.5f, 0, 3, 0.3333f},
        SteerCase{"ButtonsReleased", AllDrivesLocal::BUTTONS, 0.0f, 0, 3, 0.0f},
        SteerCase{"ButtonsLeftHighSensitivity", AllDrivesLocal::BUTTONS, -0.5f, 0, 7, -0.5333f},
        // A step past the table takes its last factor, 2.0.
        SteerCase{"ButtonsStepPastTheTable", AllDrivesLocal::BUTTONS, 0.5f, 0, 40, 0.6667f},
        // a x |a| x 1.0 x 2
        SteerCase{"TiltRight", AllDrivesLocal::ACCELEROMETER, 0, 0.5f, 3, 0.5f},
        SteerCase{"TiltLeft", AllDrivesLocal::ACCELEROMETER, 0, -0.3f, 3, -0.18f},
        // The on-screen wheel belongs to the HUD; without it the car keeps its value.
        SteerCase{"WheelWithoutHud", AllDrivesLocal::STEERING, 0.5f, 0.5f, 3, 0.25f}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LevelTest, FirstTouchStartsTheLevel) {
  Load(/*startDriving=*/false);
  tw.Step(3);
  EXPECT_EQ(gm->currentGameState, game::AllGameStates::WAITING);
  engine::Input::Script().TouchDown(0, engine::Vec2(100, 100));
  tw.Step(1);
  EXPECT_EQ(gm->currentGameState, game::AllGameStates::INGAME);
}

}  // namespace
}  // namespace level_test
