// The car drives believably on flat ground: it settles at the throttle's wheel speed, brakes to
// rest, backs up through the automatic box and turns. The measured figures are printed.
#include <cmath>
#include <cstdio>

#include "tests/level/vehicle/DriveFixture.h"

namespace vehicle_test {
namespace {

using engine::Vec3;

// The HUD brake value that mirrors the accelerator: accel := accelBack x 2 = -0.06.
constexpr float kBrakePedal = -0.03f;

struct SettleCase {
  const char* car;
};

class SettleTest : public DriveTest, public ::testing::WithParamInterface<SettleCase> {};

// The throttle asks for 330 wheel rpm (550 x 0.06 / 0.1), which on 0.4 m wheels is 13.8 m/s.
TEST_P(SettleTest, AcceleratorPoint06SettlesNear13_8) {
  SetUpCar(GetParam().car);
  car->CarAccelForward(0.06f);
  Drive(30.0f);
  float sum = 0.0f;
  int n = 0;
  for (int i = 0; i < 60; ++i) {
    Drive(1.0f / 30.0f);
    sum += Speed();
    ++n;
  }
  const float settled = sum / static_cast<float>(n);
  std::printf("[figures] %s settles at %.2f m/s (speed %.1f), gear %d, rpm %.0f\n", GetParam().car,
              settled, car->speed, car->currentGear, car->motorRPM);
  EXPECT_NEAR(settled, 13.8f, 0.7f);
  EXPECT_NEAR(car->speed, 37.3f, 2.0f);
  EXPECT_GT(ForwardSpeed(), 0.0f);
  // It kept a straight line.
  EXPECT_LT(std::fabs(car->transform().position().x), 1.0f);
}

INSTANTIATE_TEST_SUITE_P(BodyTypes, SettleTest,
                         ::testing::Values(SettleCase{"ts_bus_017"}, SettleCase{"hm_hbk_003"},
                                           SettleCase{"cl_suv_015"}, SettleCase{"ts_van_008"},
                                           SettleCase{"kr_mon_001"}),
                         [](const auto& info) { return std::string(info.param.car); });

TEST_F(DriveTest, BrakesToRestThenBacksUpThroughTheAutomaticBox) {
  SetUpCar();
  car->CarAccelForward(0.06f);
  Drive(20.0f);
  ASSERT_GT(Speed(), 12.0f);

  car->CarAccelForward(0.0f);
  car->CarAccelBack(kBrakePedal);
  const Vec3 from = car->transform().position();
  float seconds = 0.0f;
  while (ForwardSpeed() > 0.05f && seconds < 20.0f) {
    Drive(1.0f / 30.0f);
    seconds += 1.0f / 30.0f;
  }
  const float distance = engine::Vector3::Distance(from, car->transform().position());
  std::printf("[figures] braking from 13.8 m/s: %.2f m in %.2f s\n", distance, seconds);
  EXPECT_LT(seconds, 6.0f);
  EXPECT_LT(distance, 35.0f);
  EXPECT_GT(distance, 5.0f);

  // Held, the brake pedal turns into reverse once the car has (nearly) stopped in first gear.
  Drive(6.0f);
  EXPECT_EQ(car->currentGear, 0);
  EXPECT_LT(ForwardSpeed(), -1.0f);
  for (const auto& light : car->reverseLights) EXPECT_TRUE(light->activeSelf());
  std::printf("[figures] reversing at %.2f m/s after 6 s on the brake pedal (speed %.1f)\n",
              -ForwardSpeed(), car->speed);

  // Throttle again: reverse is left below speed 5, the car brakes and drives forward.
  car->CarAccelBack(0.0f);
  car->CarAccelForward(0.06f);
  Drive(8.0f);
  EXPECT_GE(car->currentGear, 1);
  EXPECT_GT(ForwardSpeed(), 5.0f);
  for (const auto& light : car->reverseLights) EXPECT_FALSE(light->activeSelf());
}

TEST_F(DriveTest, ReverseTopSpeedMatchesTheForwardOne) {
  SetUpCar();
  PastShiftDelay();
  car->CarAccelBack(kBrakePedal);
  Drive(25.0f);
  std::printf("[figures] reverse settles at %.2f m/s\n", -ForwardSpeed());
  EXPECT_EQ(car->currentGear, 0);
  EXPECT_NEAR(-ForwardSpeed(), 13.8f, 1.0f);
}

TEST_F(DriveTest, FullLockTurnsRightOnACircle) {
  SetUpCar();
  car->CarAccelForward(0.06f);
  Drive(8.0f);
  car->steerAmount = 1.0f;
  Drive(8.0f);
  float v = 0.0f, w = 0.0f;
  for (int i = 0; i < 30; ++i) {
    Drive(1.0f / 30.0f);
    v += Speed();
    w += body->angularVelocity().y;
  }
  v /= 30.0f;
  w /= 30.0f;
  const float radius = v / w;
  std::printf(
      "[figures] full lock at %.2f m/s: yaw rate %.3f rad/s, radius %.1f m, wheels %.1f deg\n", v,
      w, radius, Wheel(0).steerAngle());
  EXPECT_GT(w, 0.0f) << "a positive steer turns +Z towards +X";
  EXPECT_GT(radius, 5.0f);
  EXPECT_LT(radius, 40.0f);
  // Upright all the way round.
  EXPECT_GT(engine::Vector3::Dot(car->transform().up(), engine::Vector3::up), 0.95f);

  car->steerAmount = 0.0f;
  Drive(3.0f);
  EXPECT_NEAR(body->angularVelocity().y, 0.0f, 0.05f);
}

}  // namespace
}  // namespace vehicle_test
