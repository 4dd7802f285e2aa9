/*
 * Checks the controller that sets an AI car's pace along a path and turns and spins its wheels.
 * The path follower's speed value works as a pace here: a smaller number is a faster car, so
 * braking raises it. After the start the pace eases into its range, and from two seconds on a
 * repeating tick adjusts pace and wheel angle from the change in heading. Tests of the timing step
 * the world, while tests of the rules disable the path, turn the car by hand and call the tick
 * directly, so that one call is one tick.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <ostream>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/traffic/PathFollower.h"
#include "game/level/traffic/AIController.h"
#include "tests/support/TestWorld.h"

using namespace engine;
using game::AIController;

namespace {

// An AI car on a long straight path, with four wheels that each carry a "WheelRotate" clip.
struct AIControllerTest : testing::Test {
  testing_support::TestWorld tw;
  GameObject* car = nullptr;
  PathFollower* path = nullptr;
  AIController* ai = nullptr;
  std::vector<Transform*> wheels;

  // With a time of 10 the fastest pace is 10, the slowest 30 and the starting pace 300. The
  // controller's fields are filled in before the first world step, when it starts. The order of
  // the wheels matters, since the first two are the ones that steer.
  AIController* Build(int timesPerSecond = 30, bool wheelAnims = true) {
    car = GameObject::Create("AICar");
    path = car->AddComponent<PathFollower>();
    path->shape = PathFollower::Shape::Waypoints;
    path->loop = false;
    // A straight of 3000 units keeps the heading constant, so on the path itself no turn disturbs
    // the pace.
    path->points = {Vec3(0), Vec3(0, 0, 3000)};
    auto clip = std::make_shared<AnimationClip>("WheelRotate", 1.0f, true);
    for (int i = 0; i < 4; ++i) {
      GameObject* w = GameObject::Create("Wheel" + std::to_string(i), &car->transform());
      if (wheelAnims) {
        auto* anim = w->AddComponent<Animation>();
        // With automatic play off, a clip found running was started by the controller.
        anim->playAutomatically(false);
        anim->AddClip(clip);
      }
      wheels.push_back(&w->transform());
    }
    ai = car->AddComponent<AIController>();
    ai->time = 10.0f;
    ai->timesPerSecond = timesPerSecond;
    for (Transform* w : wheels) ai->wheels.emplace_back(w);
    return ai;
  }
};

// The pace from the start: ten times slower than the slowest pace, eased into the range within
// 0.35 s, then on the straight 0.4 a tick faster down to the fastest pace.
TEST_F(AIControllerTest, StartsAtThreeHundredAndEasesIntoItsRange) {
  Build();
  tw.Step(1, 0.01f);
  EXPECT_FLOAT_EQ(path->speed(), 300.0f);
  EXPECT_FLOAT_EQ(ai->highTime, 300.0f);
  // Every 0.05 s the slowest pace shrinks by 1.4 and the pace follows it down.
  const std::vector<float> expected = {300.0f,   214.2857f, 153.0612f, 109.3294f,
                                       78.0924f, 55.7803f,  39.8431f,  28.4593f};
  // Only changes of pace are recorded, so the list holds one entry for each easing step, however
  // many frames lie between them.
  std::vector<float> paces{path->speed()};
  float lastChange = 0.0f;
  for (int i = 1; i <= 100; ++i) {  // 0.5 s
    tw.Step(1, 0.005f);
    if (path->speed() == paces.back()) continue;
    paces.push_back(path->speed());
    lastChange = 0.005f * static_cast<float>(i);
  }
  ASSERT_EQ(paces.size(), expected.size());
  // Each value is the one before divided by 1.4: 300, 214.2857, and after seven divisions 28.4593,
  // the first below 30.
  for (size_t k = 0; k < paces.size(); ++k) EXPECT_NEAR(paces[k], expected[k], 1e-3f) << k;
  // Seven waits of 0.05 s, each ending on a frame of its own.
  EXPECT_GE(lastChange, 0.345f);
  EXPECT_LE(lastChange, 0.35f + 7 * 0.005f + 1e-4f);
  // The bound settles on exactly 30 although the last division went below it; the pace keeps the
  // lower value, as it is already within the range.
  EXPECT_FLOAT_EQ(ai->highTime, 30.0f);
  // No tick before 2 s.
  tw.StepSeconds(1.5f, 0.01f);
  EXPECT_NEAR(path->speed(), 28.4593f, 1e-3f);
}

// The drop per tick scales inversely with the tick rate: 0.4 at 30 ticks, 0.2 at 60, 0.8 at 15.
struct PaceCase {
  int timesPerSecond;
  float dropPerTick;
};
std::ostream& operator<<(std::ostream& os, const PaceCase& c) {
  return os << c.timesPerSecond << " ticks a second";
}

struct AIControllerPaceTest : AIControllerTest, testing::WithParamInterface<PaceCase> {};

TEST_P(AIControllerPaceTest, OnTheStraightItSpeedsUpEveryTickDownToTheFastestPace) {
  const PaceCase c = GetParam();
  Build(c.timesPerSecond);
  // By 1.9 s the easing is over and no tick has come yet, so every later change is a tick's work.
  tw.StepSeconds(1.9f, 0.005f);
  std::vector<float> paces{path->speed()};
  for (int i = 0; i < 2000; ++i) {  // 10 s
    tw.Step(1, 0.005f);
    if (path->speed() != paces.back()) paces.push_back(path->speed());
    EXPECT_GE(path->speed(), 10.0f);
    EXPECT_LE(path->speed(), 30.0f);
  }
  ASSERT_GT(paces.size(), 3u);
  // The last change is left out because it is cut short at the fastest pace. At 0.4 a tick, 46
  // ticks lead from 28.4593 to 10.0593, and the 47th can only drop the remaining 0.0593.
  for (size_t i = 1; i + 1 < paces.size(); ++i) {
    EXPECT_NEAR(paces[i - 1] - paces[i], c.dropPerTick, 1e-3f) << "tick " << i;
  }
  EXPECT_FLOAT_EQ(paces.back(), 10.0f);
  // The same rate a second whatever the tick rate: 28.46 to 10 in about 1.5 s.
  const float ticks = (28.4593f - 10.0f) / c.dropPerTick;
  EXPECT_NEAR(static_cast<float>(paces.size() - 1), std::ceil(ticks), 1.0f);
  // The factor is relative to 30 ticks a second, so 60 gives 2 and 15 gives 0.5.
  EXPECT_FLOAT_EQ(ai->correctionFactor, c.timesPerSecond / 30.0f);
}

INSTANTIATE_TEST_SUITE_P(Rates, AIControllerPaceTest,
                         testing::Values(PaceCase{30, 0.4f}, PaceCase{60, 0.2f},
                                         PaceCase{15, 0.8f}));

TEST_F(AIControllerTest, TicksThirtyTimesASecondFromTwoSecondsOn) {
  Build();
  // Stops between the end of the easing and the first tick at 2 s. The tolerance of one tick below
  // allows for ticks falling on whole frames.
  tw.StepSeconds(1.95f, 0.005f);
  const float before = path->speed();
  tw.StepSeconds(0.5f, 0.005f);
  // Ticks at 2.0, 2.033, ... 2.433: 14 of them.
  EXPECT_NEAR(before - path->speed(), 14 * 0.4f, 0.4f + 1e-3f);
}

// The wheel rules, tick by tick, with the path stopped and the heading turned by hand.
struct WheelCase {
  // Start values and the wheel angle expected after each tick; the length of the list decides how
  // many ticks are run.
  const char* name;
  float startWheel;
  float startYaw;
  float headingPerTick;
  std::vector<float> wheelDir;  // after each tick
};
std::ostream& operator<<(std::ostream& os, const WheelCase& c) { return os << c.name; }

struct AIControllerWheelTest : AIControllerTest, testing::WithParamInterface<WheelCase> {};

TEST_P(AIControllerWheelTest, WantedWheelAngle) {
  const WheelCase& c = GetParam();
  Build();
  tw.Step();
  // The world step above has started the controller; with the path off, only the test turns the
  // car.
  path->enabled(false);
  float yaw = c.startYaw;
  car->transform().localEulerAngles(Vec3(0, yaw, 0));
  // Read back from the transform rather than taken from the local, so both headings the tick
  // compares come from the same source.
  ai->lastHeading = car->transform().localEulerAngles().y;
  ai->wheelDir = c.startWheel;
  for (size_t i = 0; i < c.wheelDir.size(); ++i) {
    yaw += c.headingPerTick;
    car->transform().localEulerAngles(Vec3(0, yaw, 0));
    ai->AIControl();
    EXPECT_NEAR(ai->wheelDir, c.wheelDir[i], 1e-3f) << "tick " << i + 1;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Rules, AIControllerWheelTest,
    testing::Values(
        // Below 0.8 a tick it shrinks by 1.5 a tick; within 0.3 it holds while still turning.
        WheelCase{"GentleTurnShrinksAndHolds",
                  12,
                  90,
                  0.5f,
                  {8, 5.3333f, 3.5556f, 2.3704f, 1.5802f, 1.0535f, 0.7023f, 0.4682f, 0.3121f,
                   0.2081f, 0.2081f, 0.2081f}},
        // Straight on it drops to 0 once within 0.3.
        WheelCase{"StraightShrinksThenZero",
                  12,
                  90,
                  0.0f,
                  {8, 5.3333f, 3.5556f, 2.3704f, 1.5802f, 1.0535f, 0.7023f, 0.4682f, 0.3121f,
                   0.2081f, 0, 0}},
        WheelCase{"BarelyTurningDropsToZero", 0.25f, 90, 0.19f, {0, 0}},
        WheelCase{"JustOverAFifthHolds", 0.25f, 90, 0.21f, {0.25f, 0.25f}},
        WheelCase{"ThreeTenthsIsWithin", 0.3f, 90, 0.5f, {0.3f, 0.3f}},
        WheelCase{"TurningAddsTheHeadingChange", 0, 90, 0.81f, {0.81f, 1.62f, 2.43f}},
        WheelCase{"JustBelowTheTurnShrinks", 3, 90, 0.79f, {2, 1.3333f}},
        WheelCase{"LeftTurnGoesNegative", 0, 90, -1.0f, {-1, -2, -3}},
        WheelCase{"HeldAtThirtyDegrees", 28, 90, 5.0f, {30, 30}},
        WheelCase{"AcrossNorthTurnsTheShortWay", 0, 359.5f, 1.0f, {1, 2}}),
    [](const auto& info) { return std::string(info.param.name); });

// The shown angle moves only in whole steps of 1.5. Wanting 1.2 it stays at 0, at 2.4 it goes to
// 1.5, at 3.6 to 3; at 4.8 the lag is only 1.8, so it waits a tick. These multiples are exact as
// floats, so the lists can be compared directly.
TEST_F(AIControllerTest, ShownWheelAngleFollowsInStepsAndOnlyTheFrontWheelsSteer) {
  Build();
  tw.Step();
  path->enabled(false);
  std::vector<float> shown;
  float yaw = 0.0f;
  for (int i = 0; i < 6; ++i) {
    yaw += 1.2f;
    car->transform().localEulerAngles(Vec3(0, yaw, 0));
    ai->AIControl();
    shown.push_back(ai->setWheelDir);
  }
  // Moves 1.5 towards the wanted angle (1.2, 2.4, ... 7.2) whenever it lags by 2 or more.
  EXPECT_EQ(shown, (std::vector<float>{0, 1.5f, 3, 3, 4.5f, 6}));
  for (int i = 0; i < 4; ++i) {
    EXPECT_NEAR(wheels[i]->localEulerAngles().y, i < 2 ? 6.0f : 0.0f, 1e-3f) << "wheel " << i;
  }
}

// Braking while a hard turn is held; speeding up while turning further or gently.
struct BrakeCase {
  // The wanted and the shown wheel angle before a single tick, the turn made in it, and the
  // expected change of pace, positive for braking.
  const char* name;
  float wheelDir, setWheelDir, headingPerTick;
  float paceChange;
};
std::ostream& operator<<(std::ostream& os, const BrakeCase& c) { return os << c.name; }

struct AIControllerBrakeTest : AIControllerTest, testing::WithParamInterface<BrakeCase> {};

TEST_P(AIControllerBrakeTest, PaceChange) {
  const BrakeCase& c = GetParam();
  Build();
  tw.Step();
  path->enabled(false);
  // Lies between the fastest pace of 10 and the starting pace of 300, leaving room for a change in
  // either direction.
  path->ChangeSpeed(100.0f);
  ai->wheelDir = c.wheelDir;
  ai->setWheelDir = c.setWheelDir;
  car->transform().localEulerAngles(Vec3(0, 90.0f, 0));
  // The old heading is stored before the car is turned, so the tick sees exactly the turn of the
  // case.
  ai->lastHeading = car->transform().localEulerAngles().y;
  car->transform().localEulerAngles(Vec3(0, 90.0f + c.headingPerTick, 0));
  ai->AIControl();
  EXPECT_NEAR(path->speed() - 100.0f, c.paceChange, 1e-4f);
}

// What counts is the shown angle after its step. From 12 it moves towards a wanted 8 and reaches
// 10.5, still a hard turn, so the car brakes; from 11 it reaches 9.5 and the car speeds up. With
// 30 wanted and 12 shown the wheels are still turning in, which does not brake. Left turns mirror
// this.
INSTANTIATE_TEST_SUITE_P(
    Pace, AIControllerBrakeTest,
    testing::Values(BrakeCase{"UnwindingFromAHardTurnBrakes", 12, 12, 0, +0.4f},
                    BrakeCase{"HoldingAHardTurnBrakes", 12, 12.5f, 0.5f, +0.4f},
                    BrakeCase{"TurningFurtherSpeedsUp", 30, 12, 1, -0.4f},
                    BrakeCase{"UnwoundBelowTenSpeedsUp", 8, 11, 0, -0.4f},
                    BrakeCase{"LeftHardTurnBrakes", -12, -12, 0, +0.4f}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AIControllerTest, WheelClipsSpinWithTheDistanceAndTheLogLineIsDebugOnly) {
  Build(60);
  tw.Step();
  path->enabled(false);
  // Capturing starts after the first step, so start-up messages are not counted.
  LogCapture log;
  // Fixes the distance for this tick at 0.25. At 60 ticks the factor is 2, and 0.25 * 2 * 40 gives
  // a clip speed of 20.
  ai->lastPosition = car->transform().position();
  car->transform().position(car->transform().position() + Vec3(0, 0, 0.25f));
  ai->AIControl();
  for (Transform* w : wheels) {
    AnimationState* clip = w->GetComponent<Animation>()->GetState("WheelRotate");
    EXPECT_TRUE(clip->enabled());
    EXPECT_NEAR(clip->speed(), 0.25f * 2.0f * 40.0f, 1e-3f);
  }
  int lines = 0;
  for (const LogEntry& e : log.Entries()) {
    if (e.text.find("Position dif: ") == std::string::npos) continue;
    ++lines;
    EXPECT_EQ(e.level, LogLevel::Debug);
    EXPECT_NE(e.text.find(" Speed: 20"), std::string::npos) << e.text;
    EXPECT_NE(e.text.find(" Correction factor: 2"), std::string::npos) << e.text;
  }
  // One line for each of the four wheels.
  EXPECT_EQ(lines, 4);
  EXPECT_EQ(log.Count(LogLevel::Info) + log.Count(LogLevel::Warning), 0);
}

TEST_F(AIControllerTest, WithoutWheelClipsTheWheelsStillSteer) {
  Build(30, false);
  tw.Step();
  path->enabled(false);
  float yaw = 0.0f;
  // Four ticks of 1.2 take the shown angle through 0, 1.5, 3 and 3, the same steps as with clips.
  for (int i = 0; i < 4; ++i) {
    yaw += 1.2f;
    car->transform().localEulerAngles(Vec3(0, yaw, 0));
    ai->AIControl();
  }
  EXPECT_TRUE(ai->wheelAnims.empty());
  EXPECT_NEAR(wheels[0]->localEulerAngles().y, 3.0f, 1e-3f);
}

TEST_F(AIControllerTest, WithoutAPathItWarnsAndStaysIdle) {
  LogCapture log;
  GameObject* go = GameObject::Create("Lost");
  auto* lost = go->AddComponent<AIController>();
  // Three seconds go past the moment when a car with a path begins to tick, so a tick set up in
  // spite of the missing path would be found below.
  tw.StepSeconds(3.0f);
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "AIController on 'Lost' has no path follower"));
  EXPECT_FALSE(lost->IsInvoking("AIControl"));
}

}  // namespace
