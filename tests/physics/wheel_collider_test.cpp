/*
 * Puts a four-wheeled car on flat ground, steps the physics world at a fixed 0.02 s and judges the
 * wheel colliders by what the car then does: load on the springs, speed, braking distance, turning
 * circle and slip. The shared fixture settles the car first, so a test body starts with it at
 * rest. Tests that need a given speed set a new torque before every step, from the rpm the last
 * step left. Others hand a wheel bad values and check both the log and the state it kept.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <functional>
#include <optional>
#include <ostream>
#include <string>

#include "engine/physics/PhysicsWorld.h"
#include "tests/physics/PhysicsScene.h"
#include "tests/support/TestWorld.h"

using namespace engine;
using namespace physics_test;

namespace {

constexpr float kStep = 0.02f;
constexpr float kGravity = 9.81f;

// The rpm of a wheel that rolls without slip at this speed in m/s: speed over circumference gives
// turns a second, times 60 gives turns a minute. With a radius of 0.4 m, 3 m/s over 2.513 m is
// 1.194 turns a second, or 71.6 rpm.
float RpmFor(float speed) { return speed / (2.0f * kPi * TestCar::kRadius) * 60.0f; }

// A measured figure: in the XML report and as a plain line in the console.
void Figure(const std::string& key, float value, const char* unit) {
  testing::Test::RecordProperty(key, std::to_string(value));
  std::printf("[  figure  ] %s = %.3f %s\n", key.c_str(), value, unit);
  std::fflush(stdout);
}

struct WheelTest : testing::Test {
  // Declared before the car, so it is built first and destroyed last: members go in reverse order.
  testing_support::TestWorld tw;
  std::optional<TestCar> car;
  // The torque last given to each wheel. DriveStep builds on it, so it has to survive from one
  // step to the next.
  float throttle[4] = {};

  void SetUp() override {
    Ground({4000.0f, 1.0f, 4000.0f});
    car.emplace();
    Steps(100);  // settle on the springs
  }
  void Steps(int n) { tw.Step(n, kStep); }

  // The car templates' throttle: torque builds while a wheel turns slower than wanted and is
  // cut once it turns faster, so the car settles where the wheels roll at the wanted rpm.
  void DriveStep(float wantedRpm) {
    for (int k = 0; k < 4; ++k) {
      const float t = 9.0f * 150.0f * 0.6f;  // first gear, full boost, low in the torque table
      // The choice uses the rpm the last step left. Below the wanted rpm the torque runs 810,
      // 1539, 2195 and on towards 8100, where the 10 % lost each step equals the 810 added. One
      // step above the wanted rpm drops it to 0 and the build-up starts over.
      throttle[k] = car->wheels[k]->rpm() > wantedRpm ? 0.0f : 0.9f * throttle[k] + t;
      car->wheels[k]->motorTorque(throttle[k]);
    }
    Steps(1);
  }
  // Runs for a fixed time, not until the speed is reached, so the caller has to allow enough
  // steps: 800 are 16 s.
  void DriveTo(float speed, int steps) {
    for (int i = 0; i < steps; ++i) DriveStep(RpmFor(speed));
  }
};

TEST_F(WheelTest, AtRestEachSpringHoldsItsShareOfTheWeightAtTheRestCompression) {
  const float share = 1500.0f / 4.0f;
  for (WheelCollider* w : car->wheels) {
    WheelHit hit;
    ASSERT_TRUE(w->GetGroundHit(hit)) << w->gameObject().name();
    EXPECT_NEAR(w->sprungMass(), share, 0.5f);
    EXPECT_NEAR(hit.force, share * kGravity, share * kGravity * 0.01f);
    // The rest point is half the 0.2 m travel.
    EXPECT_NEAR(w->compression(), 0.1f, 0.003f);
    EXPECT_EQ(hit.collider->tag(), "street");
    EXPECT_NEAR(hit.normal.y, 1.0f, 1e-5f);
  }
  EXPECT_NEAR(car->position().y, 0.7f, 0.003f);
  Steps(150);
  EXPECT_TRUE(car->body->IsSleeping()) << "a parked car sleeps";
  car->Motor(100.0f);
  Steps(1);
  EXPECT_FALSE(car->body->IsSleeping()) << "and wakes when driven";
}

TEST_F(WheelTest, SharesFollowTheCentreOfMass) {
  // With the axles 1.4 m either side of the middle, a centre 0.7 m forward puts (1.4 + 0.7) / 2.8
  // = 0.75 of the weight on the front pair: 562.5 kg a wheel in front, 187.5 kg behind.
  car->body->centerOfMass({0.0f, -0.3f, 0.7f});  // halfway to the front axle
  car->body->WakeUp();
  Steps(100);
  const float front = car->wheels[0]->sprungMass(), rear = car->wheels[2]->sprungMass();
  EXPECT_NEAR(front, 1500.0f * 0.75f / 2.0f, 1.0f);
  EXPECT_NEAR(rear, 1500.0f * 0.25f / 2.0f, 1.0f);
  EXPECT_NEAR(car->wheels[1]->sprungMass(), front, 1.0f);
  WheelHit hit;
  ASSERT_TRUE(car->wheels[0]->GetGroundHit(hit));
  EXPECT_NEAR(hit.force, front * kGravity, front * kGravity * 0.02f);
}

TEST_F(WheelTest, SteadyMotorTorqueAcceleratesToASteadySpeed) {
  // 600 N·m on each wheel of radius 0.4 push with 6000 N, which a drag of 0.5 on 1,500 kg
  // balances at 8 m/s.
  car->body->drag(0.5f);
  car->Motor(600.0f);
  float last = 0.0f;
  // A drag of 0.5 gives a time constant of about 2 s, so 30 s bring the car practically all the
  // way to its final speed.
  for (int i = 0; i < 1500; ++i) {
    Steps(1);
    EXPECT_GE(car->forwardSpeed(), last - 1e-3f) << "it only speeds up, step " << i;
    last = car->forwardSpeed();
  }
  EXPECT_NEAR(car->forwardSpeed(), 8.0f, 0.2f);
  const float before = car->forwardSpeed();
  Figure("steady_speed_600Nm_drag0.5_m_s", before, "m/s");
  Steps(100);
  EXPECT_NEAR(car->forwardSpeed(), before, 0.05f) << "steady";
  EXPECT_NEAR(car->position().x, 0.0f, 0.05f) << "straight";
}

TEST_F(WheelTest, TemplateThrottleSettlesWhereTheWheelsRollAtTheWantedRpm) {
  // The vehicle's accelerator 0.06 asks for 5500 x 0.06 = 330 rpm: 13.8 m/s on 0.4 m wheels.
  for (int i = 0; i < 600; ++i) DriveStep(330.0f);
  Figure("settled_speed_330rpm_m_s", car->forwardSpeed(), "m/s");
  EXPECT_NEAR(car->forwardSpeed(), 13.8f, 0.15f);
}

class RpmTest : public WheelTest, public testing::WithParamInterface<float> {};

TEST_P(RpmTest, WhileRollingRpmMatchesSpeed) {
  const float speed = GetParam();
  DriveTo(speed, 800);
  // Taken from the speed the car really has, not the one asked for, so the test compares wheel
  // with body and does not depend on how closely the throttle settles.
  const float expected = RpmFor(car->forwardSpeed());
  float worst = 0.0f;
  for (WheelCollider* w : car->wheels) worst = std::max(worst, std::fabs(w->rpm() - expected));
  const std::string at = std::to_string(static_cast<int>(speed)) + "m_s";
  Figure("speed_" + at, car->forwardSpeed(), "m/s");
  Figure("rpm_" + at, car->wheels[0]->rpm(), "rpm");
  Figure("rpm_from_speed_" + at, expected, "rpm");
  Figure("largest_rpm_deviation_" + at, worst / expected * 100.0f, "%");
  for (WheelCollider* w : car->wheels) {
    EXPECT_NEAR(w->rpm(), expected, expected * 0.02f) << w->gameObject().name();
    WheelHit hit;
    ASSERT_TRUE(w->GetGroundHit(hit));
    EXPECT_LT(std::fabs(hit.forwardSlip), 0.1f);
    EXPECT_LT(std::fabs(hit.sidewaysSlip), 0.05f);
  }
}

INSTANTIATE_TEST_SUITE_P(Speeds, RpmTest, testing::Values(3.0f, 8.0f, 14.0f, 25.0f),
                         [](const auto& info) {
                           // Names of parameterised tests must be unique and hold only letters,
                           // digits and underscores. The cast cuts fractions, so 3.0 and 3.5 would
                           // both become At3MetresASecond.
                           return "At" + std::to_string(static_cast<int>(info.param)) +
                                  "MetresASecond";
                         });

TEST_F(WheelTest, BrakeTorque8000StopsFrom14MetresASecondWithinAShortDistance) {
  DriveTo(14.0f, 600);
  ASSERT_NEAR(car->forwardSpeed(), 14.0f, 0.2f);
  // Torques persist until set again, so the last throttle has to be cleared or it would work
  // against the brakes.
  car->Motor(0.0f);
  car->Brake(8000.0f);
  const Vec3 start = car->position();
  int steps = 0;
  // The cap of 500 steps, 10 s, ends the loop even if the car never stops; the checks below then
  // judge the result.
  while (car->speed() > 0.05f && steps < 500) {
    Steps(1);
    ++steps;
  }
  const float distance = glm::length(car->position() - start);
  Figure("stopping_distance_14m_s_brake8000_m", distance, "m");
  Figure("stopping_time_14m_s_brake8000_s", static_cast<float>(steps) * kStep, "s");
  // From 14 m/s, stopping in 6 m means a mean deceleration of 196 / 12 = 16.3 m/s², and stopping
  // in 2 m means 49 m/s².
  EXPECT_LT(distance, 6.0f);
  EXPECT_GT(distance, 2.0f) << "the wheels' own spin has to be braked too";
  EXPECT_NEAR(car->position().x, start.x, 0.05f) << "it stops straight";
  for (WheelCollider* w : car->wheels) EXPECT_LT(std::fabs(w->rpm()), RpmFor(0.06f));
  Steps(100);
  EXPECT_LT(car->speed(), 0.01f) << "and stays stopped";
}

TEST_F(WheelTest, SteerAngle25DegreesDrivesARightHandCircle) {
  car->Steer(25.0f);
  EXPECT_EQ(car->wheels[0]->steerAngle(), 25.0f);
  DriveTo(7.0f, 400);
  std::vector<Vec3> track;
  // 12 s at 7 m/s are about 84 m, while a circle of radius 7.5 m is 47 m round. The run-up is left
  // out of the track, since it would stretch the bounds.
  for (int i = 0; i < 600; ++i) {  // more than one lap
    DriveStep(RpmFor(7.0f));
    track.push_back(car->position());
  }
  Vec3 lo(INFINITY), hi(-INFINITY);
  for (const Vec3& p : track) {
    lo = glm::min(lo, p);
    hi = glm::max(hi, p);
  }
  const Vec3 centre = (lo + hi) * 0.5f;
  // The x and z widths are each one diameter, so their sum is four radii. Height plays no part.
  const float radius = (hi.x - lo.x + hi.z - lo.z) / 4.0f;
  float spread = 0.0f;
  for (const Vec3& p : track) {
    spread =
        std::max(spread, std::fabs(glm::length(Vec3(p.x - centre.x, 0, p.z - centre.z)) - radius));
  }
  Figure("circle_radius_steer25_m", radius, "m");
  // A wheelbase of 2.8 m turned 25 degrees rolls round 2.8 / tan 25 = 6.0 m; the tyres slip a
  // little wider.
  EXPECT_GT(radius, 5.8f);
  EXPECT_LT(radius, 7.5f);
  EXPECT_LT(spread, 0.1f) << "a steady circle";
  // The car sets off from x near 0 along +Z, so a right-hand circle has its centre about one
  // radius towards +X.
  EXPECT_GT(centre.x, 3.0f) << "positive steer turns towards +X";
  EXPECT_LT(car->body->transform().up().y, 1.0f);
  EXPECT_GT(car->body->transform().up().y, 0.98f) << "upright, leaning a little";
}

struct SkidCase {
  const char* name;
  float sidewaysStiffness;
  float minSlip, maxSlip;  // the largest sideways slip of any wheel, m/s
};
// GoogleTest finds this by argument-dependent lookup and prints the name; without it the case
// would show as raw bytes.
void PrintTo(const SkidCase& c, std::ostream* os) { *os << c.name; }

class SkidTest : public WheelTest, public testing::WithParamInterface<SkidCase> {};

TEST_P(SkidTest, SidewaysSlipGrowsWhenTheCarSkids) {
  const SkidCase& c = GetParam();
  DriveTo(7.0f, 500);
  for (WheelCollider* w : car->wheels) {
    WheelFrictionCurve side = w->sidewaysFriction();
    side.stiffness = c.sidewaysStiffness;
    w->sidewaysFriction(side);
  }
  float most = 0.0f;
  for (int i = 0; i < 50; ++i) {
    // 1.75, 3.5 and so on up to 24.5 degrees at the 14th step, then held at 25 from the 15th, 0.3
    // s in. The 35 steps after that stay at full lock.
    car->Steer(std::min(25.0f, 1.75f * static_cast<float>(i + 1)));  // as fast as the car steers
    DriveStep(RpmFor(7.0f));
    for (WheelCollider* w : car->wheels) {
      WheelHit hit;  // an inner wheel may leave the ground for a moment as the car rolls
      if (w->GetGroundHit(hit)) most = std::max(most, std::fabs(hit.sidewaysSlip));
    }
  }
  Figure(std::string("largest_sideways_slip_") + c.name + "_m_s", most, "m/s");
  EXPECT_GE(most, c.minSlip);
  EXPECT_LE(most, c.maxSlip);
}

// The two cases differ in stiffness by a factor of 40 and their ranges do not meet: 0.3 m/s at
// most with grip, at least 1 m/s without. The 100 is just a wide upper end.
INSTANTIATE_TEST_SUITE_P(Grip, SkidTest,
                         testing::Values(SkidCase{"Grips", 2.0f, 0.0f, 0.3f},
                                         SkidCase{"SkidZone", 0.05f, 1.0f, 100.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WheelTest, WheelContactsRaiseNoCollisionsAndAirborneWheelsSpinFree) {
  auto* groundLog = GameObject::Find("Ground")->AddComponent<Recorder>();
  DriveTo(10.0f, 200);
  EXPECT_TRUE(groundLog->log.empty());
  // Ten steps of falling, 0.2 s, cost about 0.2 m of the 20 m, so the wheels stay clear of the
  // ground to the end.
  car->root->transform().position(car->position() + Vec3(0.0f, 20.0f, 0.0f));
  car->Motor(500.0f);
  Steps(5);
  WheelHit hit;
  EXPECT_FALSE(car->wheels[0]->isGrounded());
  EXPECT_FALSE(car->wheels[0]->GetGroundHit(hit));
  const float rpm = car->wheels[0]->rpm();
  Steps(5);
  EXPECT_GT(car->wheels[0]->rpm(), rpm) << "torque spins a wheel in the air up";
}

TEST_F(WheelTest, TorquesAndSteerPersistUntilSetAndBadValuesAreRefused) {
  WheelCollider* w = car->wheels[0];
  w->motorTorque(120.0f);
  w->brakeTorque(30.0f);
  w->steerAngle(-12.5f);
  Steps(20);
  EXPECT_EQ(w->motorTorque(), 120.0f);
  EXPECT_EQ(w->brakeTorque(), 30.0f);
  EXPECT_EQ(w->steerAngle(), -12.5f);
  // Starts after the good values, so it counts only what the two bad ones log.
  LogCapture cap;
  w->motorTorque(NAN);
  WheelFrictionCurve bad = w->forwardFriction();
  bad.stiffness = NAN;
  w->forwardFriction(bad);
  EXPECT_EQ(w->motorTorque(), 120.0f);
  EXPECT_EQ(w->forwardFriction().stiffness, 2.0f);
  EXPECT_EQ(cap.Count(LogLevel::Warning), 2);
  // An unbounded stiffness (3 / a slip of 0) grips without blowing up.
  WheelFrictionCurve infinite = w->forwardFriction();
  infinite.stiffness = INFINITY;
  // Wheel 0 still has its brake torque of 30 and its steer angle of -12.5 here, as DriveTo
  // replaces the motor torque only.
  for (WheelCollider* each : car->wheels) each->forwardFriction(infinite);
  DriveTo(5.0f, 300);
  EXPECT_TRUE(std::isfinite(car->speed()));
  EXPECT_NEAR(car->forwardSpeed(), 5.0f, 0.3f);
}

TEST_F(WheelTest, WheelWithoutABodyDoesNothingAndSaysSo) {
  LogCapture cap;
  auto* loose = GameObject::Create("Loose");
  loose->transform().position({10.0f, 0.3f, 0.0f});
  auto* w = loose->AddComponent<WheelCollider>();
  EXPECT_EQ(cap.Count(LogLevel::Warning), 0) << "a body may still be added in the same build";
  Steps(5);
  EXPECT_EQ(cap.Count(LogLevel::Warning), 1);
  EXPECT_TRUE(cap.Contains(LogLevel::Warning, "no rigid body above it"));
  EXPECT_FALSE(w->isGrounded());
  EXPECT_EQ(w->attachedRigidbody(), nullptr);
  // Given a body, it carries it.
  auto* rb = loose->AddComponent<Rigidbody>();
  EXPECT_EQ(w->attachedRigidbody(), rb);
}

struct WheelBadCase {
  const char* name;
  std::function<void(WheelCollider&)> apply;
};
void PrintTo(const WheelBadCase& c, std::ostream* os) { *os << c.name; }

class WheelBadValueTest : public WheelTest, public testing::WithParamInterface<WheelBadCase> {};

// A bad setting never reaches the wheel's ray or forces: one warning, the old value kept, and
// the car still stands on its springs.
TEST_P(WheelBadValueTest, IsRefusedWithOneWarningAndTheCarStaysOnItsWheels) {
  WheelCollider& w = *car->wheels[0];
  LogCapture cap;
  GetParam().apply(w);
  EXPECT_EQ(cap.Count(LogLevel::Warning), 1);
  const WheelColliderDef d = w.definition(), want = TestCar::Def();
  EXPECT_EQ(d.center, want.center);
  EXPECT_EQ(d.radius, want.radius);
  EXPECT_EQ(d.mass, want.mass);
  EXPECT_EQ(d.suspensionDistance, want.suspensionDistance);
  EXPECT_EQ(d.suspensionSpring.spring, want.suspensionSpring.spring);
  EXPECT_EQ(d.suspensionSpring.damper, want.suspensionSpring.damper);
  EXPECT_EQ(d.suspensionSpring.targetPosition, want.suspensionSpring.targetPosition);
  EXPECT_EQ(w.motorTorque(), 0.0f);
  EXPECT_EQ(w.brakeTorque(), 0.0f);
  EXPECT_EQ(w.steerAngle(), 0.0f);
  // A sleeping body could pass the checks below without its springs working at all.
  car->body->WakeUp();
  Steps(20);
  EXPECT_TRUE(w.isGrounded());
  EXPECT_TRUE(std::isfinite(w.rpm()));
  EXPECT_NEAR(w.compression(), 0.1f, 0.003f);
  EXPECT_NEAR(car->position().y, 0.7f, 0.003f);
}

constexpr float kNaN = NAN;

// Each case breaks a single value and keeps the rest good, so the one warning can only come from
// that value.
INSTANTIATE_TEST_SUITE_P(
    Setters, WheelBadValueTest,
    testing::Values(WheelBadCase{"Center",
                                 [](WheelCollider& w) {
                                   w.center({0, kNaN, 0});
                                 }},
                    WheelBadCase{"RadiusNaN", [](WheelCollider& w) { w.radius(kNaN); }},
                    WheelBadCase{"RadiusZero", [](WheelCollider& w) { w.radius(0.0f); }},
                    WheelBadCase{"MassNegative", [](WheelCollider& w) { w.mass(-5.0f); }},
                    WheelBadCase{"MassInfinite", [](WheelCollider& w) { w.mass(INFINITY); }},
                    WheelBadCase{"TravelNegative",
                                 [](WheelCollider& w) { w.suspensionDistance(-0.1f); }},
                    WheelBadCase{"TravelNaN", [](WheelCollider& w) { w.suspensionDistance(kNaN); }},
                    WheelBadCase{"SpringNaN",
                                 [](WheelCollider& w) {
                                   w.suspensionSpring({kNaN, 1500.0f, 0.5f});
                                 }},
                    WheelBadCase{"DamperNegative",
                                 [](WheelCollider& w) {
                                   w.suspensionSpring({25000.0f, -1.0f, 0.5f});
                                 }},
                    WheelBadCase{"TargetOutside",
                                 [](WheelCollider& w) {
                                   w.suspensionSpring({25000.0f, 1500.0f, 1.5f});
                                 }},
                    WheelBadCase{"DefinitionRadius",
                                 [](WheelCollider& w) {
                                   WheelColliderDef d = TestCar::Def();
                                   d.radius = kNaN;
                                   w.definition(d);
                                 }},
                    WheelBadCase{"MotorTorque", [](WheelCollider& w) { w.motorTorque(kNaN); }},
                    WheelBadCase{"BrakeTorque", [](WheelCollider& w) { w.brakeTorque(-INFINITY); }},
                    WheelBadCase{"SteerAngle", [](WheelCollider& w) { w.steerAngle(kNaN); }}),
    [](const auto& info) { return std::string(info.param.name); });

// A new wheel has no old value to keep, so a bad field takes the one a default WheelColliderDef
// has.
TEST_F(WheelTest, BadDefinitionAtConstructionFallsBackToTheRoadWheelDefaults) {
  WheelColliderDef d = TestCar::Def();
  d.radius = kNaN;
  d.suspensionDistance = -1.0f;
  // Made a child of the car, so the wheel has a body above it and the missing-body warning cannot
  // upset the count.
  auto* go = GameObject::Create("Spare", &car->root->transform());
  LogCapture cap;
  auto* w = go->AddComponent<WheelCollider>(d);
  EXPECT_EQ(cap.Count(LogLevel::Warning), 2);
  EXPECT_TRUE(cap.Contains(LogLevel::Warning, "WheelCollider on 'Spare': radius nan"));
  EXPECT_EQ(w->radius(), WheelColliderDef{}.radius);
  EXPECT_EQ(w->suspensionDistance(), WheelColliderDef{}.suspensionDistance);
  EXPECT_EQ(w->mass(), d.mass) << "the good fields are taken";
  Steps(5);
  EXPECT_TRUE(std::isfinite(w->rpm()));
}

}  // namespace
