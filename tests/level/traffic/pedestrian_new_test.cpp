/*
 * Checks how pedestrianNew drives a Rigidbody towards its waypoints: the push of one physics step,
 * the eased turn, the markers that change its waypoint index, and an empty waypoint list. The
 * fixture builds a fresh world and walker for each test, which then changes the index, mass or
 * drag and steps the world by kStep. The marker rules are tried both by calling OnTriggerEnter
 * directly with a table of names and by letting the walker reach a marker through physics.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "game/level/traffic/pedestrianNew.h"
#include "tests/support/TestWorld.h"

using namespace engine;
using game::pedestrianNew;

namespace {

constexpr float kStep = 0.02f;

// A walker of 1 kg floating at head height, with three waypoints around it.
struct PedestrianNewTest : testing::Test {
  testing_support::TestWorld tw;
  pedestrianNew* walker = nullptr;
  Rigidbody* body = nullptr;

  void SetUp() override {
    GameObject* go = GameObject::Create("Walker");
    go->transform().position(Vec3(0, 1, 0));
    body = go->AddComponent<Rigidbody>();
    body->mass(1.0f);
    body->useGravity(false);
    go->AddComponent<CapsuleCollider>();
    walker = go->AddComponent<pedestrianNew>();
    // The order gives the indices the tests use: 0 is ahead and raised by 5, 1 is to the right, 2
    // to the left.
    for (const Vec3& p : {Vec3(0, 5, 20), Vec3(20, 0, 0), Vec3(-20, 0, 0)}) {
      GameObject* w = GameObject::Create("Waypoint");
      w->transform().position(p);
      walker->waypoints.emplace_back(&w->transform());
    }
  }
  GameObject* Marker(const std::string& name, const std::string& tag, const Vec3& at) {
    GameObject* go = GameObject::Create(name);
    go->tag(tag);
    go->transform().position(at);
    auto* box = go->AddComponent<BoxCollider>();
    box->size(Vec3(4, 4, 1));
    box->isTrigger(true);
    return go;
  }
};

TEST_F(PedestrianNewTest, IsPushedAlongItsFacingByFiveThousandTimesTheStep) {
  tw.Step(1, kStep);
  // The waypoint ahead, its height ignored: 5000 x 0.02 N for 0.02 s on 1 kg.
  EXPECT_NEAR(body->velocity().z, 2.0f, 1e-3f);
  // Waypoint 0 is 4 m above the walker, so a push aimed straight at it would add about 0.39 m/s
  // upwards (2 x 4 / 20.4).
  EXPECT_NEAR(body->velocity().y, 0.0f, 1e-4f);
  EXPECT_NEAR(walker->targetPoint.y, 0.0f, 1e-6f);
}

TEST_F(PedestrianNewTest, TurnsTowardsItsWaypointBySphericalSteps) {
  walker->currentWaypoint = 1;  // off to the right
  body->mass(1000.0f);          // slow enough to turn before it gets there
  tw.Step(1, kStep);
  // A 90° turn eased by 2 x 0.02 of the remaining angle.
  EXPECT_NEAR(Vector3::Angle(walker->transform().forward(), Vec3(0, 0, 1)), 3.6f, 0.05f);
  // About 100 more steps each leave 0.96 of the angle: 90 x 0.96^100 is roughly 1.5°, well past
  // the 0.95 asked for.
  tw.StepSeconds(2.0f, kStep);
  EXPECT_GT(walker->transform().forward().x, 0.95f);
  EXPECT_NEAR(walker->transform().forward().y, 0.0f, 1e-4f);
}

// A "way" marker names the waypoint to head for; names that are no number change nothing.
struct WayCase {
  const char* name;
  const char* tag;
  int want;  // from waypoint 1
};
std::ostream& operator<<(std::ostream& os, const WayCase& c) {
  return os << "'" << c.name << "' tagged " << c.tag;
}

struct PedestrianNewWayTest : PedestrianNewTest, testing::WithParamInterface<WayCase> {};

TEST_P(PedestrianNewWayTest, SetsTheWaypoint) {
  // Starting at 1 keeps the outcomes apart: 2 means the name was taken, 0 that it was out of
  // range, 1 that the marker was ignored.
  walker->currentWaypoint = 1;
  GameObject* marker = Marker(GetParam().name, GetParam().tag, Vec3(100, 0, 0));
  walker->OnTriggerEnter(*marker->GetComponent<BoxCollider>());
  EXPECT_EQ(walker->currentWaypoint, GetParam().want);
}

// With three waypoints, numbers outside 0 to 2 lead to waypoint 0. Surrounding spaces and a plus
// sign are accepted, trailing letters and fractions are not. -32768 still counts as a number but
// 40000 does not, as with a signed 16-bit range. The tag is case-sensitive.
INSTANTIATE_TEST_SUITE_P(Markers, PedestrianNewWayTest,
                         testing::Values(WayCase{"2", "way", 2}, WayCase{"0", "way", 0},
                                         WayCase{"3", "way", 0}, WayCase{"250", "way", 0},
                                         WayCase{"-1", "way", 0}, WayCase{"-32768", "way", 0},
                                         WayCase{" 2 ", "way", 2}, WayCase{"+2", "way", 2},
                                         WayCase{"two", "way", 1}, WayCase{"", "way", 1},
                                         WayCase{"2a", "way", 1}, WayCase{"1.5", "way", 1},
                                         WayCase{"40000", "way", 1}, WayCase{"2", "Untagged", 1},
                                         WayCase{"2", "Way", 1}));

TEST_F(PedestrianNewTest, WalkingIntoAWayMarkerSendsItOn) {
  Marker("2", "way", Vec3(0, 1, 3));
  body->drag(1.0f);
  // Stops in the very step that changes the index, because the next check needs the target as it
  // was before the walker's following step.
  for (int i = 0; i < 150 && walker->currentWaypoint != 2; ++i) tw.Step(1, kStep);
  EXPECT_EQ(walker->currentWaypoint, 2);
  EXPECT_EQ(walker->target.get(), walker->waypoints[0].get());
  tw.Step(1, kStep);
  EXPECT_EQ(walker->target.get(), walker->waypoints[2].get());
}

TEST_F(PedestrianNewTest, WithoutItsWaypointItWarnsOnceAndStands) {
  LogCapture log;
  walker->waypoints.clear();
  tw.StepSeconds(1.0f, kStep);
  EXPECT_EQ(log.Count(LogLevel::Warning), 1);
  // A single push would already leave 2 m/s on this 1 kg body, so this shows that none was given.
  EXPECT_LT(body->speed(), 1e-4f);
}

}  // namespace
