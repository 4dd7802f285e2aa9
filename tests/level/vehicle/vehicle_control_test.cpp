// The rules of one physics step of VehicleControl, on a real car standing on real ground.
#include <cmath>

#include "engine/core/Scene.h"
#include "game/state/CarDynamicData.h"
#include "tests/level/vehicle/DriveFixture.h"

namespace vehicle_test {
namespace {

using engine::Vec3;
using game::VornGameConstants;

// One fixed step exactly.
void OneStep(testing_support::TestWorld& tw) { tw.Step(1, 0.02f); }

// The limit is 1700 / speed, kept between 20 and the starting limit. The wheel angle at full lock
// is the starting limit divided by (speed / limit). With a start of 25 at speed 85, 1700 / 85 = 20
// and the wheels turn 25 / (85 / 20) = 5.9 degrees. A standing car gets the full starting limit.
struct SteerLimitCase {
  float startLimit;  // maxSteerAngle the car started with
  float speed;       // VehicleControl speed units (m/s x 2.7)
  float limit;       // maxSteerAngle after the step
  float wheelAngle;  // front wheel at full lock
};

class SteerLimitTest : public DriveTest, public ::testing::WithParamInterface<SteerLimitCase> {};

TEST_P(SteerLimitTest, LimitFallsWithSpeedBetween20AndTheStartingLimit) {
  const SteerLimitCase& c = GetParam();
  SetUpCar();
  // The starting limit is held both here and in the steered wheels, and the two must agree for the
  // expected angles to hold. Wheels with a maxSteer of 0 are left alone, which keeps the rear ones
  // straight.
  car->originalSteerAngle = c.startLimit;
  for (auto& w : car->wheels) {
    if (w.maxSteer > 0.0f) w.maxSteer = c.startLimit;
  }
  // Both are set to the same value, so easing from one towards the other plays no part in the
  // single step measured.
  car->steer = car->steerAmount = 1.0f;
  body->velocity(Vec3(0.0f, 0.0f, c.speed / 2.7f));
  OneStep(tw);
  EXPECT_NEAR(car->carSetting.maxSteerAngle, c.limit, 0.01f);
  EXPECT_NEAR(Wheel(0).steerAngle(), c.wheelAngle, 0.05f);
  EXPECT_NEAR(Wheel(1).steerAngle(), c.wheelAngle, 0.05f);
  EXPECT_EQ(Wheel(2).steerAngle(), 0.0f);
}

INSTANTIATE_TEST_SUITE_P(
    Speeds, SteerLimitTest,
    ::testing::Values(SteerLimitCase{25, 0, 25, 25},      // standing: the starting limit
                      SteerLimitCase{25, 50, 25, 12.5f},  // 34 capped at 25
                      SteerLimitCase{40, 50, 34, 40 / (50 / 34.0f)},
                      SteerLimitCase{25, 85, 20, 25 / 4.25f},     // 1700 / 85
                      SteerLimitCase{25, 200, 20, 25 / 10.0f}));  // raised to 20

// One step of the gearbox from a given state. Gear 0 is reverse and 1 upwards are the forward
// gears. The velocity is in m/s, while the limits in the case names are in speed units, 2.7 times
// as large.
struct GearCase {
  const char* name;
  int gear;
  bool manual;
  bool reverseGear;
  float accelFwd;
  float accelBack;
  float velocity;  // m/s along the car
  float motorRPM;
  bool pastShiftDelay;
  int expectGear;
};

class GearboxTest : public DriveTest, public ::testing::WithParamInterface<GearCase> {};

TEST_P(GearboxTest, OneStep) {
  const GearCase& c = GetParam();
  VornGameConstants::IsManualTransmission(c.manual);
  SetUpCar();
  if (c.pastShiftDelay) PastShiftDelay();
  // Written directly, because a change through ShiftUp would begin a new 0.3 s hold and block the
  // shift under test.
  car->currentGear = c.gear;
  car->reverseGearActive = c.reverseGear;
  car->CarAccelForward(c.accelFwd);
  car->CarAccelBack(c.accelBack);
  car->motorRPM = c.motorRPM;
  body->velocity(Vec3(0.0f, 0.0f, c.velocity));
  OneStep(tw);
  EXPECT_EQ(car->currentGear, c.expectGear) << c.name;
}

// The velocities lie just either side of the limits: 2.0 m/s is speed 5.4, too fast to go into
// reverse, and 3.0 m/s is 8.1, too slow to shift up, while 5.0 m/s is 13.5 and may. The last case
// shows that the manual reverse lever doesn't wait for the shift delay.
INSTANTIATE_TEST_SUITE_P(
    Cases, GearboxTest,
    ::testing::Values(
        GearCase{"BrakeInFirstBelow5Reverses", 1, false, false, 0, -0.03f, 0, 0, true, 0},
        GearCase{"BrakeInFirstAt5OrFasterHolds", 1, false, false, 0, -0.03f, 2.0f, 0, true, 1},
        GearCase{"BrakeBeforeShiftDelayHolds", 1, false, false, 0, -0.03f, 0, 0, false, 1},
        GearCase{"ManualNeverReversesOnTheBrake", 1, true, false, 0, -0.03f, 0, 0, true, 1},
        GearCase{"ThrottleInReverseBelow5GoesToFirst", 0, false, false, 0.06f, 0, 0, 0, true, 1},
        GearCase{"ThrottleReversingFastHolds", 0, false, false, 0.06f, 0, -2.0f, 0, true, 0},
        GearCase{"HighRpmShiftsUp", 1, false, false, 0.06f, 0, 5.0f, 1500, true, 2},
        GearCase{"HighRpmBelowSpeed10Holds", 1, false, false, 0.06f, 0, 3.0f, 1500, true, 1},
        GearCase{"LowRpmShiftsDown", 3, false, false, 0.06f, 0, 5.0f, 100, true, 2},
        GearCase{"LowRpmInFirstHolds", 1, false, false, 0.06f, 0, 5.0f, 100, true, 1},
        GearCase{"TopGearHolds", 5, false, false, 0.06f, 0, 20.0f, 3000, true, 5},
        GearCase{"ManualReverseGear", 3, true, true, 0.06f, 0, 0, 0, false, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// The second ShiftUp falls within the hold and is ignored, so the gear is 2 and not 3. The hold
// works across directions too: the ShiftDown right after the change to 3 has no effect.
TEST_F(DriveTest, AGearChangeHoldsTheNextFor0_3s) {
  SetUpCar();
  PastShiftDelay();
  // With the automatic box off, the gear changes come from the calls below alone.
  car->carSetting.automatic = false;
  car->ShiftUp();
  car->ShiftUp();
  EXPECT_EQ(car->currentGear, 2);
  Drive(0.31f);
  car->ShiftUp();
  EXPECT_EQ(car->currentGear, 3);
  car->ShiftDown();
  EXPECT_EQ(car->currentGear, 3);
}

TEST_F(DriveTest, ManualReverseHalvesTheThrottleAndTheBrakeIsTheHandBrake) {
  VornGameConstants::IsManualTransmission(true);
  SetUpCar();
  car->reverseGearActive = true;
  car->CarAccelForward(0.06f);
  // The halving happens inside the call: 0.06 is stored as 0.03.
  EXPECT_FLOAT_EQ(car->accelFwd, 0.03f);
  Drive(6.0f);
  EXPECT_EQ(car->currentGear, 0);
  EXPECT_LT(ForwardSpeed(), -1.0f);
  for (const auto& light : car->reverseLights) EXPECT_TRUE(light->activeSelf());

  // In manual the pedal sets the brake flag and leaves accelBack at 0, so it can't drive the car
  // backwards as it does with the automatic box.
  car->CarAccelBack(-0.03f);
  EXPECT_TRUE(car->brake);
  EXPECT_EQ(car->accelBack, 0.0f);
  for (const auto& light : car->brakeLightsObj) EXPECT_TRUE(light->activeSelf());
}

struct SoftCase {
  float slip2;
  bool steeringEases;
};

class SoftTest : public DriveTest, public ::testing::WithParamInterface<SoftCase> {};

// slip2 (a bump by another car) divides both tyre stiffnesses and, above 2, eases the steering.
TEST_P(SoftTest, Slip2SoftensFrictionAndSlowsSteering) {
  SetUpCar();
  car->slip2 = GetParam().slip2;
  car->steer = car->steerAmount = 1.0f;
  OneStep(tw);
  // slip eases a little at every wheel, so the last wheel carries the step's final value.
  const float expected = car->carSetting.stiffness / (car->slip + car->slip2);
  EXPECT_NEAR(Wheel(3).forwardFriction().stiffness, expected, expected * 1e-4f);
  for (int i = 0; i < 4; ++i) {
    EXPECT_NEAR(Wheel(i).forwardFriction().stiffness, expected, expected * 0.02f);
    EXPECT_FLOAT_EQ(Wheel(i).sidewaysFriction().stiffness, Wheel(i).forwardFriction().stiffness);
    EXPECT_FLOAT_EQ(Wheel(i).sidewaysFriction().extremumSlip, 1.2f);
  }
  if (GetParam().steeringEases) {
    // While the steering eases, one step covers a fiftieth of the way to full lock: 25 x 0.02 =
    // 0.5 degrees.
    EXPECT_NEAR(Wheel(0).steerAngle(), 25.0f * 0.02f, 0.01f);
  } else {
    EXPECT_NEAR(Wheel(0).steerAngle(), 25.0f, 0.01f);
  }
}

INSTANTIATE_TEST_SUITE_P(Slips, SoftTest,
                         ::testing::Values(SoftCase{10.0f, true}, SoftCase{3.0f, true},
                                           SoftCase{0.0f, false}));

TEST_F(DriveTest, Slip2FallsBy0_1AStepAndSteeringRecoversBelow2) {
  SetUpCar();
  car->slip2 = 10.0f;
  car->steer = car->steerAmount = 1.0f;
  // 79 steps take slip2 from 10 to 2.1, still above the limit of 2. The 80th lands on about 2.0,
  // where rounding decides the side, so a second step takes it clearly below before the angle is
  // checked.
  for (int i = 0; i < 79; ++i) OneStep(tw);
  EXPECT_NEAR(car->slip2, 2.1f, 1e-3f);
  EXPECT_LT(Wheel(0).steerAngle(), 25.0f);
  OneStep(tw);
  OneStep(tw);
  EXPECT_NEAR(Wheel(0).steerAngle(), 25.0f, 0.01f);
}

// Letting go of the throttle is enough to stop the car: a fixed brake torque replaces the motor
// torque. The last part checks that the car stays put, moving less than 2 cm in 3 s.
TEST_F(DriveTest, ZeroThrottleHoldsBrakeTorque1000AndCreepsToRest) {
  SetUpCar();
  car->CarAccelForward(0.06f);
  Drive(2.0f);
  ASSERT_GT(Speed(), 1.0f);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(Wheel(i).brakeTorque(), 0.0f);

  car->CarAccelForward(0.0f);
  Drive(0.5f);
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(Wheel(i).brakeTorque(), 1000.0f);
    EXPECT_EQ(Wheel(i).motorTorque(), 0.0f);
  }
  Drive(15.0f);
  EXPECT_LT(Speed(), 0.05f);
  const Vec3 rest = car->transform().position();
  Drive(3.0f);
  EXPECT_LT(engine::Vector3::Distance(rest, car->transform().position()), 0.02f);
}

// Held on the brake at rest, slip eases towards 0 for ever; the tyres must stay finite.
TEST_F(DriveTest, ALongHoldOnTheBrakeKeepsTheTyresFinite) {
  // Manual, because the automatic box would turn a held brake into reverse and the car wouldn't
  // stay at rest.
  VornGameConstants::IsManualTransmission(true);
  SetUpCar();
  car->CarAccelBack(-0.03f);
  Drive(120.0f);
  // Shows that slip really did get close to 0. It is part of the divisor for the tyre stiffness,
  // so this is the state in which the stiffness could grow without bound.
  EXPECT_LT(car->slip, 1e-6f);
  for (int i = 0; i < 4; ++i) EXPECT_TRUE(std::isfinite(Wheel(i).forwardFriction().stiffness));
  EXPECT_LT(Speed(), 0.05f);
  EXPECT_TRUE(std::isfinite(car->transform().position().y));
}

TEST_F(DriveTest, BrakingAppliesBrakePowerToEveryWheel) {
  SetUpCar();
  // PastShiftDelay is not called, so the box stays in first gear and the pedal acts as a brake
  // rather than selecting reverse.
  car->CarAccelBack(-0.03f);
  OneStep(tw);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(Wheel(i).brakeTorque(), 8000.0f);
  EXPECT_EQ(car->wantedRPM, 0.0f);
}

TEST_F(DriveTest, AbsTurningDragRisesToFiveAndStraighteningClearsIt) {
  SetUpCar();
  // The level controller clears the drag every driving frame; keep it waiting.
  gm->currentGameState = game::AllGameStates::WAITING;
  VornGameConstants::ABSOn(true);
  // A little above the speed at which the drag sets in, worked out from the car's own maxSpeed so
  // that the test holds for a different top speed.
  const float fast = 0.45f * static_cast<float>(car->maxSpeed) * 0.5f + 5.0f;
  car->steer = car->steerAmount = 0.3f;
  car->CarAccelForward(0.06f);
  // The drag grows by 0.5 a step: 1.5 after step 3 and 5 after step 10, where it stays for steps
  // 11 and 12. The velocity is written afresh each time, as the drag would otherwise slow the car
  // below the limit.
  for (int i = 1; i <= 12; ++i) {
    body->velocity(Vec3(0.0f, 0.0f, fast / 2.7f));
    // Deliberately different from accelFwd, so that copying the pedal value into accel would show.
    // Once the wheels are straight the copy happens again and accel becomes 0.06.
    car->accel = 0.04f;
    car->accelFwd = 0.06f;
    OneStep(tw);
    EXPECT_NEAR(body->drag(), std::min(0.5f * i, 5.0f), 1e-4f) << i;
    EXPECT_EQ(car->accel, 0.04f) << "the throttle keeps its last value";
  }
  car->steer = car->steerAmount = 0.0f;
  OneStep(tw);
  EXPECT_EQ(body->drag(), 0.0f);
  EXPECT_EQ(car->accel, 0.06f);
}

TEST_F(DriveTest, DistanceStaysFiniteOnTheLoadsFirstStep) {
  SetUpCar();
  body->velocity(Vec3(0.0f, 0.0f, 10.0f));
  // The car has to survive the load with its speed and running total. The new scene brings its own
  // ground for it to stand on.
  engine::DontDestroyOnLoad(&car->gameObject());
  engine::SceneManager::Register("VehicleTestNext", [](engine::Scene&) {
    content::kit::Ground("Ground", {0.0f, 0.0f, 0.0f}, 4000.0f, 4000.0f);
  });
  engine::SceneManager::LoadScene("VehicleTestNext");
  OneStep(tw);
  // Checked on the first step because a NaN added to a running total would stay in it for good.
  EXPECT_TRUE(std::isfinite(car->distanceTravelled));
  OneStep(tw);
  EXPECT_TRUE(std::isfinite(car->distanceTravelled));
  EXPECT_GT(car->distanceTravelled, 0.0f);
}

TEST_F(DriveTest, UpdateDistanceBanksTheWholeMetres) {
  SetUpCar();
  engine::Prefs::SetInt("distance", 10);
  // The fraction is dropped, not rounded: 3.9 m adds 3 to the stored 10.
  car->distanceTravelled = 3.9f;
  car->UpdateDistance();
  EXPECT_EQ(engine::Prefs::GetInt("distance", 0), 13);
}

TEST_F(DriveTest, AStoppedCarIsHeldUntilStartedAgain) {
  SetUpCar();
  car->StopVehicle();
  EXPECT_FALSE(car->active);
  EXPECT_TRUE(body->isKinematic());
  const Vec3 held = car->transform().position();
  // The throttle is pressed while the car is held, and not again after StartVehicle. The car still
  // drives off, so the pedal value is kept through the stop.
  car->CarAccelForward(0.06f);
  Drive(2.0f);
  EXPECT_LT(engine::Vector3::Distance(held, car->transform().position()), 1e-3f);
  car->StartVehicle();
  EXPECT_TRUE(car->active);
  EXPECT_FALSE(body->isKinematic());
  Drive(2.0f);
  EXPECT_GT(ForwardSpeed(), 1.0f);
}

}  // namespace
}  // namespace vehicle_test
