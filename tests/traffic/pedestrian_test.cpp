/*
 * Walks pedestrians along lanes that each test lays out and checks their pace, steering, waiting
 * and refusals. Lanes and their connections are made first, then WalkerOn creates a walker and
 * hands it to PlaceOnLane, and stepping the world moves it. Results are read from the walker's
 * body and lane and from the steering, brake and throttle it passes to onUpdate at each physics
 * step, 50 times a second.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "tests/traffic/TrafficScene.h"

using namespace engine;
using traffic_test::TrafficScene;

namespace {

struct PedestrianTest : TrafficScene {
  int Walk(std::initializer_list<Vec3> points, float pace = 1.4f) {
    return Lane(points, pace, 0, LaneKind::Walkway);
  }
  TrafficPedestrian* WalkerOn(int lane, float along) {
    TrafficPedestrian* w = Walker();
    w->PlaceOnLane(*net, lane, along);
    return w;
  }
};

TEST_F(PedestrianTest, WalksItsWalkwayAtItsPaceAndTurnsOntoTheNextWalkwayNeverARoad) {
  const int pavement = Walk({Vec3(0, 1, 0), Vec3(0, 1, 10)});
  const int road = Lane({Vec3(0, 1, 10), Vec3(0, 1, 100)});
  const int crossing = Walk({Vec3(0, 1, 10), Vec3(12, 1, 10)});
  // The road is connected first and runs straight on, so a walker that took the first link or the
  // straightest one would end up on it.
  net->Connect(pavement, road);
  net->Connect(pavement, crossing);
  TrafficPedestrian* w = WalkerOn(pavement, 0.0f);
  struct Seen {
    float steering, brake, throttle;
  };
  std::vector<Seen> seen;
  seen.reserve(600);
  // Holds a reference to the local vector, so the world must not be stepped after this test body
  // returns.
  w->onUpdate = [&](float s, float b, float t, bool upsideDown) {
    seen.push_back({s, b, t});
    EXPECT_FALSE(upsideDown);
  };
  Seconds(4.0f);
  // Up to pace within a second, then at the lane's pace.
  EXPECT_NEAR(Body(w).velocity().z, 1.4f, 0.01f);
  // An even start over a third of a second loses half of 1.4 / 3, or 0.23 m, from the full 5.6 m,
  // leaving about 5.37 m.
  EXPECT_NEAR(Pos(w).z, 4.0f * 1.4f - 0.5f * 1.4f / 3.0f, 0.2f);
  EXPECT_FLOAT_EQ(seen.back().throttle, 1.0f);
  EXPECT_FLOAT_EQ(seen.back().brake, 0.0f);
  Seconds(8.0f);
  EXPECT_EQ(w->lane(), crossing);
  // 12 s at 1.4 m/s is about 16.6 m with the slow start: 10 m of pavement and some 6.5 m of
  // crossing.
  EXPECT_GT(Pos(w).x, 5.0f);
  EXPECT_NEAR(Pos(w).z, 10.0f, 0.5f);
  EXPECT_NEAR(Pos(w).y, 1.0f, 1e-3f);
  EXPECT_NEAR(w->transform().up().y, 1.0f, 1e-4f);  // upright
  // Turning right at the corner shows in the steering.
  const auto most = std::max_element(seen.begin(), seen.end(), [](const Seen& a, const Seen& b) {
    return a.steering < b.steering;
  });
  EXPECT_GT(most->steering, 0.2f);
  EXPECT_EQ(seen.size(), 600u);

  // At the end of a walkway that leads nowhere it stands.
  Seconds(10.0f);
  EXPECT_LT(Body(w).speed(), 0.01f);
  EXPECT_GT(Pos(w).x, 11.0f);
  EXPECT_FLOAT_EQ(seen.back().throttle, 0.0f);
  EXPECT_FLOAT_EQ(seen.back().brake, 1.0f);
}

TEST_F(PedestrianTest, WaitsInAStopVolumeAndWalksOnWhenItGoes) {
  const int l = Walk({Vec3(0, 1, 0), Vec3(0, 1, 50)});
  BoxCollider* stop = Box("Stop", Vec3(0, 1, 5), Vec3(4, 3, 1), TrafficPedestrian::kStopTag, true);
  // Nearer than the stop volume and different in its tag. If the tag were ignored, the walker
  // would stand at about z = 1.5 and miss the range checked below.
  Box("Checkpoint", Vec3(0, 1, 2), Vec3(4, 3, 1), "Untagged", true);
  TrafficPedestrian* w = WalkerOn(l, 0.0f);
  Seconds(8.0f);
  EXPECT_TRUE(w->waiting());
  EXPECT_LT(Body(w).speed(), 0.01f);
  EXPECT_NEAR(Pos(w).z, 4.5f, 0.6f);
  stop->gameObject().SetActive(false);  // hidden: no exit, yet it counts as gone
  Seconds(3.0f);
  EXPECT_FALSE(w->waiting());
  EXPECT_GT(Pos(w).z, 7.0f);
}

TEST_F(PedestrianTest, KeepsItsDistanceToWhoeverWalksAheadAndGetsGoingWhenTheyDo) {
  const int l = Walk({Vec3(0, 1, 0), Vec3(0, 1, 100)});
  TrafficPedestrian* ahead = WalkerOn(l, 10.0f);
  TrafficPedestrian* behind = WalkerOn(l, 0.0f);
  Body(ahead).isKinematic(true);  // someone standing on the pavement
  // At 1.4 m/s this is time for over 16 m, so a walker that did not stop would have covered the 10
  // m between them.
  Seconds(12.0f);
  EXPECT_LT(Body(behind).speed(), 0.01f);
  const float gap = Pos(ahead).z - Pos(behind).z - 0.6f;
  EXPECT_GT(gap, 0.5f);
  EXPECT_LT(gap, TrafficPedestrian::kGap + 0.3f);
  Body(ahead).isKinematic(false);
  Seconds(3.0f);
  EXPECT_GT(Body(behind).speed(), 1.0f);
}

TEST_F(PedestrianTest, AFrozenBodyStaysWhereItIsAndAFreedOneStaysUpright) {
  const int l = Walk({Vec3(0, 1, 0), Vec3(0, 1, 100)});
  TrafficPedestrian* w = WalkerOn(l, 0.0f);
  Seconds(2.0f);
  // Hit by the player: the game freezes it where it stands.
  Body(w).constraints(RigidbodyConstraints::FreezeAll);
  // Lets the freeze take effect before the place to compare with is noted.
  Steps(1);
  const Vec3 at = Pos(w);
  Seconds(1.0f);
  EXPECT_LT(glm::length(Pos(w) - at), 1e-3f);
  // Freed again with every constraint cleared: it walks on, upright and at its height.
  Body(w).constraints(RigidbodyConstraints::None);
  // A spin about x and z would tip the body over now that no constraint holds it, so staying
  // upright is up to the walker.
  Body(w).angularVelocity(Vec3(3.0f, 0.0f, 2.0f));
  Seconds(2.0f);
  EXPECT_GT(Pos(w).z, at.z + 1.5f);
  EXPECT_NEAR(Pos(w).y, 1.0f, 1e-3f);
  EXPECT_NEAR(w->transform().up().y, 1.0f, 1e-3f);
}

TEST_F(PedestrianTest, ALaneThatIsNoWalkwayIsRefusedAndAnUnplacedOneStands) {
  const int road = Lane({Vec3(0, 1, 0), Vec3(0, 1, 50)});
  TrafficPedestrian* w = Walker();
  w->transform().position(Vec3(3, 1, 3));
  LogCapture log;
  w->PlaceOnLane(*net, road, 0.0f);
  // One lane was added in this test, so 9 is no valid index. Each refusal warns once and leaves
  // the walker without a lane, which reads as -1.
  w->PlaceOnLane(*net, 9, 0.0f);
  EXPECT_EQ(log.Count(LogLevel::Warning), 2);
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "is not a walkway"));
  EXPECT_EQ(w->lane(), -1);
  int reports = 0;
  w->onUpdate = [&](float, float brake, float throttle, bool) {
    ++reports;
    EXPECT_FLOAT_EQ(brake, 1.0f);
    EXPECT_FLOAT_EQ(throttle, 0.0f);
  };
  Seconds(1.0f);
  // One report a step for a second: a walker without a lane still reports, with the brake full on.
  EXPECT_EQ(reports, 50);
  EXPECT_EQ(Pos(w), Vec3(3, 1, 3));
}

}  // namespace
