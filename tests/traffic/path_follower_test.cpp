/*
 * Steps a PathFollower through frames of a thirtieth of a second and checks where it stands, which
 * way it faces and what it logs. Tests build their mover with the fixture's Follower, advance the
 * world with Frames and read the result from the transform. Expected positions follow from path
 * length over lap time: the number given to ChangeSpeed is seconds for the whole path, so 40 m in
 * 8 s is 5 m a second. Shape, points and loop are set before the first frame runs.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/traffic/PathFollower.h"
#include "tests/support/TestWorld.h"

using namespace engine;

namespace {

constexpr float kFrame = 1.0f / 30.0f;

// A 10 m square, 40 m a lap, run clockwise seen from above (+z, then +x, then -z, then -x).
const std::vector<Vec3> kSquare = {Vec3(0, 0, 0), Vec3(0, 0, 10), Vec3(10, 0, 10), Vec3(10, 0, 0)};

struct PathFollowerTest : testing::Test {
  testing_support::TestWorld tw;

  PathFollower* Follower(PathFollower::Shape shape, std::vector<Vec3> points, float lap,
                         bool loop = true) {
    // The lap time test searches the log for this name, so the two have to change together.
    GameObject* go = GameObject::Create("Mover");
    auto* f = go->AddComponent<PathFollower>();
    f->shape = shape;
    f->points = std::move(points);
    f->loop = loop;
    f->ChangeSpeed(lap);
    return f;
  }
  void Frames(int n) { tw.Step(n, kFrame); }
  static Vec3 Pos(PathFollower* f) { return f->transform().position(); }
};

// Each axis is held to the tolerance by itself, so a failure names the one that is off.
void ExpectNear(const Vec3& a, const Vec3& b, float tol) {
  EXPECT_NEAR(a.x, b.x, tol);
  EXPECT_NEAR(a.y, b.y, tol);
  EXPECT_NEAR(a.z, b.z, tol);
}

// Straight from point to point at an even pace, facing along the leg it is on.
struct LegCase {
  int frames;
  Vec3 position;
  Vec3 facing;
};
std::ostream& operator<<(std::ostream& os, const LegCase& c) { return os << c.frames << " frames"; }

struct WaypointLegTest : PathFollowerTest, testing::WithParamInterface<LegCase> {};

TEST_P(WaypointLegTest, RunsStraightLegsAtAnEvenPaceFacingAlongThem) {
  // 8 s a lap: 5 m a second.
  PathFollower* f = Follower(PathFollower::Shape::Waypoints, kSquare, 8.0f);
  // 75 frames are 2.5 s or 12.5 m: the first 10 m leg and 2.5 m of the second, hence (2.5, 0, 10).
  // 270 frames are 45 m, which is 5 m into the second lap.
  Frames(GetParam().frames);
  ExpectNear(Pos(f), GetParam().position, 1e-3f);
  ExpectNear(f->transform().forward(), GetParam().facing, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(
    Square, WaypointLegTest,
    testing::Values(LegCase{30, Vec3(0, 0, 5), Vec3(0, 0, 1)},      // half the first leg
                    LegCase{75, Vec3(2.5f, 0, 10), Vec3(1, 0, 0)},  // a quarter into the second
                    LegCase{150, Vec3(10, 0, 5), Vec3(0, 0, -1)},   // the third leg
                    LegCase{210, Vec3(5, 0, 0), Vec3(-1, 0, 0)},    // the closing leg
                    LegCase{270, Vec3(0, 0, 5), Vec3(0, 0, 1)}));   // the second lap

TEST_F(PathFollowerTest, SplineRunsASmoothEvenlyPacedCurveThroughEveryPoint) {
  PathFollower* f = Follower(PathFollower::Shape::Spline, kSquare, 12.0f);
  std::vector<float> nearest(kSquare.size(), 1e9f);
  float maxTurn = 0.0f, minStep = 1e9f, maxStep = 0.0f, minX = 0.0f;
  // Run before anything is measured, so that the turn from the rotation the object was created
  // with does not count in maxTurn.
  Frames(1);
  Vec3 last = Pos(f);
  Quat lastRot = f->transform().rotation();
  for (int i = 0; i < 360; ++i) {  // one lap
    Frames(1);
    const Vec3 p = Pos(f);
    for (size_t k = 0; k < kSquare.size(); ++k) {
      nearest[k] = std::min(nearest[k], glm::length(p - kSquare[k]));
    }
    const float step = glm::length(p - last);
    minStep = std::min(minStep, step);
    maxStep = std::max(maxStep, step);
    maxTurn = std::max(maxTurn, Quaternion::Angle(lastRot, f->transform().rotation()));
    // Halfway along a leg a uniform Catmull-Rom curve weighs its four points -1, 9, 9, -1 over 16.
    // The first leg lies at x = 0 with both outer neighbours at x = 10, so x is -20 / 16 = -1.25
    // there.
    minX = std::min(minX, p.x);
    last = p;
    lastRot = f->transform().rotation();
  }
  // A step is about 0.12 m, so the sample closest to a point the curve runs through is at most
  // some 0.06 m from it.
  for (size_t k = 0; k < kSquare.size(); ++k) EXPECT_LT(nearest[k], 0.1f) << "point " << k;
  // 40-odd metres in 12 s at 30 frames a second: even steps, no jumps in heading.
  EXPECT_GT(minStep, 0.9f * maxStep);
  EXPECT_LT(maxTurn, 4.0f);
  // Straight legs would keep to x >= 0; the curve swings out by 1.25 m mid-leg.
  EXPECT_NEAR(minX, -1.25f, 0.05f);
  // 361 frames have run for a lap of 360, so progress has wrapped and started again from zero.
  EXPECT_NEAR(f->progress(), 1.0f / 360.0f, 1e-3f);
}

TEST_F(PathFollowerTest, ChangingTheSpeedKeepsThePlaceAndLargerIsSlower) {
  PathFollower* f =
      Follower(PathFollower::Shape::Waypoints, {Vec3(0), Vec3(0, 0, 100)}, 20.0f, false);
  Frames(30);  // 5 m
  const float before = f->progress();
  f->ChangeSpeed(40.0f);
  // Progress is a share of the path, here 5 m of 100, and a new lap time must not touch it. Worked
  // out afresh from elapsed time, 1 s of 40 would throw the mover back to 2.5 m.
  EXPECT_FLOAT_EQ(f->progress(), before);
  EXPECT_FLOAT_EQ(f->speed(), 40.0f);
  Frames(30);  // 2.5 m at the slower pace
  EXPECT_NEAR(Pos(f).z, 7.5f, 1e-3f);
  // 100 m in 10 s is 10 m a second, so the next 30 frames take it from 7.5 m to 17.5 m.
  f->ChangeSpeed(10.0f);
  Frames(30);
  EXPECT_NEAR(Pos(f).z, 17.5f, 1e-3f);
}

TEST_F(PathFollowerTest, RefusesAnUnusableLapTimeWithAWarning) {
  PathFollower* f = Follower(PathFollower::Shape::Waypoints, kSquare, 8.0f);
  // NaN and infinity need cases of their own: NaN compares false with everything, and infinity
  // passes a plain test for being above zero.
  for (float bad : {0.0f, -3.0f, std::numeric_limits<float>::quiet_NaN(),
                    std::numeric_limits<float>::infinity()}) {
    LogCapture log;
    f->ChangeSpeed(bad);
    EXPECT_FLOAT_EQ(f->speed(), 8.0f) << bad;
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "PathFollower on 'Mover'")) << bad;
  }
  Frames(30);
  ExpectNear(Pos(f), Vec3(0, 0, 5), 1e-3f);
}

TEST_F(PathFollowerTest, DisabledItStandsAndEnabledGoesOnFromThere) {
  PathFollower* f = Follower(PathFollower::Shape::Waypoints, kSquare, 8.0f);
  Frames(15);
  f->enabled(false);
  const Vec3 held = Pos(f);
  Frames(60);
  // Compared exactly, as a disabled follower may not move at all. Had the 60 frames counted, the
  // mover would end 15 m along, at (5, 0, 10), instead of 5 m.
  EXPECT_EQ(Pos(f), held);
  f->enabled(true);
  Frames(15);
  ExpectNear(Pos(f), Vec3(0, 0, 5), 1e-3f);
}

TEST_F(PathFollowerTest, AnOpenPathStopsAtItsEnd) {
  PathFollower* f = Follower(PathFollower::Shape::Spline,
                             {Vec3(0), Vec3(0, 0, 10), Vec3(10, 0, 10)}, 2.0f, false);
  // 4 s on a path of 2 s: with loop off, progress has to stay at 1 and not wrap.
  Frames(120);
  EXPECT_FLOAT_EQ(f->progress(), 1.0f);
  ExpectNear(Pos(f), Vec3(10, 0, 10), 1e-3f);
  ExpectNear(f->transform().forward(), Vec3(1, 0, 0), 0.05f);
}

TEST_F(PathFollowerTest, FollowsWaypointTransformsAsTheyMove) {
  GameObject* a = GameObject::Create("A");
  GameObject* b = GameObject::Create("B");
  b->transform().position(Vec3(0, 0, 10));
  PathFollower* f = Follower(PathFollower::Shape::Waypoints, {}, 4.0f, false);
  f->waypoints = {&a->transform(), &b->transform()};
  f->points = {Vec3(50, 0, 0), Vec3(60, 0, 0)};  // the transforms win
  Frames(30);
  ExpectNear(Pos(f), Vec3(0, 0, 2.5f), 1e-3f);
  // The leg turns about A and stays 10 m long. After 2 s of 4 the mover is halfway, so it must be
  // at (5, 0, 0), worked out from where the transforms are now.
  b->transform().position(Vec3(10, 0, 0));
  Frames(30);
  ExpectNear(Pos(f), Vec3(5, 0, 0), 1e-3f);
  ExpectNear(f->transform().forward(), Vec3(1, 0, 0), 1e-3f);
}

TEST_F(PathFollowerTest, APathOfOnePointWarnsOnceAndStands) {
  // Opened before the follower exists, so that a warning given while it is set up would be counted
  // too.
  LogCapture log;
  PathFollower* f = Follower(PathFollower::Shape::Spline, {Vec3(3, 0, 3)}, 4.0f);
  f->transform().position(Vec3(1, 2, 3));
  Frames(10);
  EXPECT_EQ(Pos(f), Vec3(1, 2, 3));
  EXPECT_EQ(log.Count(LogLevel::Warning), 1);
}

// A body on the follower rides kinematically and pushes what stands in its way.
TEST_F(PathFollowerTest, CarriesItsBodyKinematicallyAndPushesWhatIsInTheWay) {
  PathFollower* f =
      Follower(PathFollower::Shape::Waypoints, {Vec3(0, 1, 0), Vec3(0, 1, 40)}, 8.0f, false);
  auto* own = f->gameObject().AddComponent<Rigidbody>();
  f->gameObject().AddComponent<BoxCollider>()->size(Vec3(2, 1, 4));
  GameObject* crate = GameObject::Create("Crate");
  crate->transform().position(Vec3(0, 1, 10));
  auto* crateBody = crate->AddComponent<Rigidbody>();
  // No ground is made here, so with gravity the crate would have dropped out of the way before the
  // mover reached it.
  crateBody->useGravity(false);
  crate->AddComponent<BoxCollider>()->size(Vec3(1));
  Frames(60);
  EXPECT_TRUE(own->isKinematic());
  // It stays on its path at height 1: no fall, no stop at the crate.
  EXPECT_NEAR(Pos(f).z, 10.0f, 0.3f);
  EXPECT_NEAR(Pos(f).y, 1.0f, 1e-3f);
  // After 2 s at 5 m a second the mover's centre is at z = 10 and its 4 m box reaches 12. A crate
  // pushed ahead of it has its centre near 12.5; one left alone would still be at 10.
  EXPECT_GT(crate->transform().position().z, 11.5f);
}

}  // namespace
