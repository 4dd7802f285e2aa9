// The optional dashboard (VehicleGUI) and the first-run pedal hint (DrivingButtons).
#include "engine/anim/Animator.h"
#include "engine/store/Store.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/level/vehicle/DrivingButtons.h"
#include "game/level/vehicle/VehicleGUI.h"
#include "tests/level/vehicle/DriveFixture.h"

namespace vehicle_test {
namespace {

using engine::Color;

// The tachometer angle is rpm / 20 - 175, held at 90 at most, and the needle turns by its
// negative. At 3000 rpm that is 150 - 175 = -25, so the needle stands at 25. At 6000 it would be
// 125, is held at 90, and -90 is the same turn as 270.
struct GaugeCase {
  int gear;
  float speed;
  float rpm;
  const char* text;
  Color color;
  float needle;  // tachometer turn about z, degrees
};

class DashboardTest : public DriveTest, public ::testing::WithParamInterface<GaugeCase> {};

TEST_P(DashboardTest, ShowsGearSpeedAndRevs) {
  SetUpCar();
  // A running car would work out its own gear, speed and revs in the step below and overwrite the
  // figures.
  car->StopVehicle();  // hold the figures the test writes
  auto* gui = car->gameObject().AddComponent<game::VehicleGUI>();
  auto make = [](const char* name) { return engine::GameObject::Create(name); };
  gui->GearText = make("Gear")->AddComponent<engine::Text>();
  gui->speedText = make("Speed")->AddComponent<engine::Text>();
  gui->tachometerNeedle = make("Needle")->AddComponent<engine::Image>();
  gui->barShiftGUI = make("Boost")->AddComponent<engine::Image>();
  const GaugeCase& c = GetParam();
  car->currentGear = c.gear;
  car->speed = c.speed;
  car->motorRPM = c.rpm;
  car->powerShift = 40.0f;
  tw.Step(1);
  EXPECT_EQ(gui->GearText->text(), c.text);
  EXPECT_EQ(gui->GearText->color(), c.color);
  // The speed is cut to whole units, so 37.4 shows as 37.
  EXPECT_EQ(gui->speedText->text(), std::to_string(static_cast<int>(c.speed)));
  // Compares the rotations themselves, because one turn can be written as different angles, such
  // as 270 and -90.
  EXPECT_LT(engine::Quaternion::Angle(gui->tachometerNeedle->transform().localRotation(),
                                      engine::Quaternion::Euler(0.0f, 0.0f, c.needle)),
            0.01f);
  // The bar's width is powerShift out of 100, so 40 gives 0.4.
  EXPECT_FLOAT_EQ(gui->barShiftGUI->transform().localScale().x, 0.4f);
}

// At speed 0.5 the text is N whatever the gear; the R of reverse and the gear number appear once
// the car is moving.
INSTANTIATE_TEST_SUITE_P(
    Gauges, DashboardTest,
    ::testing::Values(GaugeCase{1, 0.5f, 0, "N", Color::White(), 175},    // thisAngle -175
                      GaugeCase{0, 0.5f, 500, "N", Color::White(), 150},  // thisAngle -150
                      GaugeCase{0, 12.0f, 3000, "R", Color::Red(), 25},   // thisAngle -25
                      GaugeCase{3, 37.4f, 6000, "3", Color::Green(),
                                270}));  // thisAngle 125, held at 90

struct HintCase {
  bool firstTimeDone;
  bool isBrake;
  bool shown;
  bool animating;
};

// Needs no car, so it uses a bare world instead of DriveTest.
class HintTest : public ::testing::TestWithParam<HintCase> {
 protected:
  testing_support::TestWorld tw;
};

TEST_P(HintTest, PedalButtonsOnTheFirstRun) {
  const HintCase& c = GetParam();
  // Written before the step in which the button starts. The first-run cases rely on the key being
  // absent.
  if (c.firstTimeDone) engine::Prefs::SetInt("First Time", 1);
  engine::GameObject* go = engine::GameObject::Create(c.isBrake ? "Brake" : "Accelerator");
  auto* button = go->AddComponent<game::DrivingButtons>();
  button->isBrake = c.isBrake;
  button->isAcce = !c.isBrake;
  button->myAnimator = go->AddComponent<engine::Animator>();
  button->myImage = go->AddComponent<engine::Image>();
  // Any colour but white will do: white afterwards then proves that the button reset it.
  button->myImage->color(Color::Yellow());
  tw.Step(1);
  EXPECT_EQ(go->activeSelf(), c.shown);
  EXPECT_EQ(button->myAnimator->enabled(), c.animating);
  // The image turns white exactly when the animation is off, so one flag covers both.
  EXPECT_EQ(button->myImage->color() == Color::White(), !c.animating);
  // Pressing the pedal ends the hint. This applies to the accelerator on the first run, the one
  // case that is both visible and animated.
  if (c.shown && c.animating) {
    button->isDown();
    EXPECT_FALSE(button->myAnimator->enabled());
    EXPECT_EQ(button->myImage->color(), Color::White());
  }
}

// On the first run the brake is hidden and its animator is left enabled; later runs show both
// pedals without animation.
INSTANTIATE_TEST_SUITE_P(Pedals, HintTest,
                         ::testing::Values(HintCase{false, false, true, true},
                                           HintCase{false, true, false, true},
                                           HintCase{true, false, true, false},
                                           HintCase{true, true, true, false}));

}  // namespace
}  // namespace vehicle_test
