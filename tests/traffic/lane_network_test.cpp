/*
 * Checks the lane network by its geometry and its graph: lengths, points and directions along a
 * polyline, links between lanes, the nearest-lane search, the refusal of bad input and the list of
 * active networks. Each test starts with one empty network, so the first lane added has index 0,
 * and later calls name a lane by the index AddLane returned. No physics steps are run; the answers
 * come straight from the calls.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/traffic/LaneNetwork.h"
#include "tests/support/TestWorld.h"

using namespace engine;

namespace {

struct LaneNetworkTest : testing::Test {
  testing_support::TestWorld tw;
  LaneNetwork* net = GameObject::Create("Lanes")->AddComponent<LaneNetwork>();

  // An L-shaped lane: 10 m north, then 5 m east.
  int Bend() { return net->AddLane({{Vec3(0, 0, 0), Vec3(0, 0, 10), Vec3(5, 0, 10)}, 6.0f}); }
};

void ExpectVec(const Vec3& got, const Vec3& want) {
  EXPECT_NEAR(got.x, want.x, 1e-4f);
  EXPECT_NEAR(got.y, want.y, 1e-4f);
  EXPECT_NEAR(got.z, want.z, 1e-4f);
}

TEST_F(LaneNetworkTest, MeasuresAndWalksAPolylineClampedToItsEnds) {
  const int l = Bend();
  ASSERT_EQ(l, 0);
  EXPECT_FLOAT_EQ(net->Length(l), 15.0f);
  struct Case {
    float at;
    Vec3 point, direction;
  };
  // At 12.5 the first leg uses up 10 m, which leaves 2.5 m along the second, hence (2.5, 0, 10)
  // heading east.
  const Case cases[] = {
      {-3.0f, Vec3(0, 0, 0), Vec3(0, 0, 1)},  // before the start
      {0.0f, Vec3(0, 0, 0), Vec3(0, 0, 1)},      {4.0f, Vec3(0, 0, 4), Vec3(0, 0, 1)},
      {10.0f, Vec3(0, 0, 10), Vec3(0, 0, 1)},  // the corner belongs to the first leg
      {12.5f, Vec3(2.5f, 0, 10), Vec3(1, 0, 0)}, {15.0f, Vec3(5, 0, 10), Vec3(1, 0, 0)},
      {99.0f, Vec3(5, 0, 10), Vec3(1, 0, 0)},  // past the end
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.at);
    ExpectVec(net->PointAt(l, c.at), c.point);
    ExpectVec(net->DirectionAt(l, c.at), c.direction);
  }
}

TEST_F(LaneNetworkTest, RepeatedPointsDoNotBreakTheDirection) {
  // The first and last segments have no length and so no direction of their own; both ends must
  // take that of the 4 m segment between them.
  const int l = net->AddLane({{Vec3(0, 0, 0), Vec3(0, 0, 0), Vec3(4, 0, 0), Vec3(4, 0, 0)}});
  ASSERT_NE(l, LaneNetwork::kNoLane);
  ExpectVec(net->DirectionAt(l, 0.0f), Vec3(1, 0, 0));
  ExpectVec(net->DirectionAt(l, 4.0f), Vec3(1, 0, 0));
  ExpectVec(net->PointAt(l, 2.0f), Vec3(2, 0, 0));
}

TEST_F(LaneNetworkTest, JoinsLanesBothWaysOnceInTheOrderConnected) {
  const int a = Bend();
  const int b = net->AddLane({{Vec3(5, 0, 10), Vec3(20, 0, 10)}});
  const int c = net->AddLane({{Vec3(5, 0, 10), Vec3(5, 0, 30)}});
  net->Connect(a, c);
  net->Connect(a, b);
  net->Connect(a, c);  // again: ignored
  // c comes first because it was connected first, and connecting it again neither adds an entry
  // nor moves it.
  EXPECT_EQ(net->Successors(a), (std::vector<int>{c, b}));
  EXPECT_EQ(net->Predecessors(b), (std::vector<int>{a}));
  EXPECT_EQ(net->Predecessors(c), (std::vector<int>{a}));
  EXPECT_TRUE(net->Successors(b).empty());
  EXPECT_TRUE(net->Predecessors(a).empty());
}

TEST_F(LaneNetworkTest, FindsTheNearestLaneOfAKindWithinTheRadius) {
  const int road = net->AddLane({{Vec3(0, 0, 0), Vec3(0, 0, 100)}});
  const int walk = net->AddLane({{Vec3(6, 0, 0), Vec3(6, 0, 100)}, 1.4f, LaneKind::Walkway});
  const int far = net->AddLane({{Vec3(-20, 0, 0), Vec3(-20, 0, 100)}});
  struct Case {
    Vec3 at;
    LaneKind kind;
    float radius;
    int lane;
    float along;
  };
  // From x = 4 the road is 4 m away and the walkway 2 m, so the kind decides. From x = -10 both
  // roads are 10 m away, just outside a radius of 9, and a negative radius finds nothing even for
  // a point on the lane.
  const Case cases[] = {
      {Vec3(4, 0, 30), LaneKind::Road, 10.0f, road, 30.0f},  // the walkway is nearer
      {Vec3(4, 0, 30), LaneKind::Walkway, 10.0f, walk, 30.0f},
      {Vec3(-12, 0, 50), LaneKind::Road, 10.0f, far, 50.0f},
      {Vec3(0, 0, -3), LaneKind::Road, 5.0f, road, 0.0f},  // off the start: clamped
      {Vec3(-10, 0, 50), LaneKind::Road, 9.0f, LaneNetwork::kNoLane, -1.0f},
      {Vec3(0, 0, 50), LaneKind::Road, -1.0f, LaneNetwork::kNoLane, -1.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.at.x << "," << c.at.z << " r " << c.radius);
    // Starts at the value a miss expects, so Nearest may leave it alone when it finds no lane.
    float along = -1.0f;
    EXPECT_EQ(net->Nearest(c.at, c.kind, c.radius, &along), c.lane);
    EXPECT_NEAR(along, c.along, 1e-3f);
  }
}

TEST_F(LaneNetworkTest, RefusesBadLanesAndBadIndicesWithAWarning) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  struct Case {
    const char* why;
    LaneDef def;
    const char* said;
  };
  const Case cases[] = {
      {"one point", {{Vec3(0)}}, "two points"},
      {"no points", {}, "two points"},
      {"nan point", {{Vec3(0), Vec3(nan, 0, 1)}}, "not finite"},
      {"zero speed", {{Vec3(0), Vec3(0, 0, 1)}, 0.0f}, "lane speed"},
      {"negative speed", {{Vec3(0), Vec3(0, 0, 1)}, -2.0f}, "lane speed"},
      {"infinite speed", {{Vec3(0), Vec3(0, 0, 1)}, inf}, "lane speed"},
      {"no length", {{Vec3(1), Vec3(1)}}, "same place"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    // A fresh capture for each case, so that a warning from an earlier one can't satisfy the
    // check.
    LogCapture log;
    EXPECT_EQ(net->AddLane(c.def), LaneNetwork::kNoLane);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, c.said));
  }
  EXPECT_EQ(net->laneCount(), 0);

  const int a = Bend();
  LogCapture log;
  net->Connect(a, 7);
  net->Connect(-1, a);
  EXPECT_TRUE(net->Successors(a).empty());
  EXPECT_TRUE(net->Successors(3).empty());
  EXPECT_FLOAT_EQ(net->Length(3), 0.0f);
  ExpectVec(net->PointAt(-2, 1.0f), Vec3(0));
  EXPECT_TRUE(net->lane(9).points.empty());
  // Two come from Connect and one each from Successors(3), Length(3), PointAt(-2) and lane(9);
  // Successors(a) is a valid query and adds none.
  EXPECT_EQ(log.Count(LogLevel::Warning), 6);
}

TEST_F(LaneNetworkTest, AllListsTheActiveNetworksInCreationOrder) {
  auto* second = GameObject::Create("More lanes")->AddComponent<LaneNetwork>();
  auto* hidden = GameObject::Create("Hidden lanes")->AddComponent<LaneNetwork>();
  // Deactivated after its component was added, so All has to leave out a network that was active
  // before.
  hidden->gameObject().SetActive(false);
  EXPECT_EQ(LaneNetwork::All(), (std::vector<LaneNetwork*>{net, second}));
}

}  // namespace
