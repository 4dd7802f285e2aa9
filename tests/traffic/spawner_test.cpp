/*
 * Checks how many agents a TrafficSpawner brings in, on which lanes, how far from its focus, and
 * when it takes them back. The fixture's constructor registers the templates and lays out a grid
 * town, Spawner sets up a spawner with the focus in the middle, and the tests step the world while
 * they move the focus or change the range. Agents live in pools under the spawner and are switched
 * on and off, so Spawned picks out the active ones. The determinism test builds the same town in
 * worlds of its own and compares where everything ends up.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/scene/Resources.h"
#include "engine/traffic/TrafficSpawner.h"
#include "tests/traffic/AllocationCount.h"
#include "tests/traffic/TrafficScene.h"

using namespace engine;
using traffic_test::TrafficScene;

namespace {

// A town of our own: a square grid of two-way streets with pavements, every street joined to
// every street at each crossing, and the traffic templates registered.
struct SpawnerTest : TrafficScene {
  static constexpr float kBlock = 60.0f;
  static constexpr int kBlocks = 8;  // 480 m a side

  GameObject* focusObject = GameObject::Create("Player");
  TrafficSpawner* spawner = nullptr;

  SpawnerTest() {
    Resources::RegisterTemplate("traffic/car_a", [] { return &Car("CarA")->gameObject(); });
    Resources::RegisterTemplate("traffic/car_b", [] { return &Car("CarB")->gameObject(); });
    Resources::RegisterTemplate("traffic/walker", [] { return &Walker()->gameObject(); });
    // Has neither body nor agent component, for the test of bad templates.
    Resources::RegisterTemplate("traffic/no_agent", [] { return GameObject::Create("JustABox"); });
    Grid(*net);
  }

  // Static, so that DriveThroughTown can build the same town without a fixture. Two orientations,
  // 9 streets, 2 directions and 8 blocks make 288 roads and as many walkways, added in a fixed
  // order so that a lane has the same index in every build.
  static void Grid(LaneNetwork& n) {
    // [street][direction] -> lanes per block, east-west streets first.
    const float size = kBlock * kBlocks;
    for (int horizontal = 0; horizontal < 2; ++horizontal) {
      for (int street = 0; street <= kBlocks; ++street) {
        const float c = street * kBlock;
        for (int dir = -1; dir <= 1; dir += 2) {
          for (int b = 0; b < kBlocks; ++b) {
            float a0 = b * kBlock, a1 = a0 + kBlock;
            // Swapping the ends keeps points running in the direction of travel, and the joining
            // below relies on front being a lane's start and back its end.
            if (dir < 0) std::swap(a0, a1);
            const float off = 2.0f * dir;  // keep right
            // Right of +z is +x, but right of +x is -z, so the offset is added on one kind of
            // street and subtracted on the other.
            auto at = [&](float a, float side) {
              return horizontal ? Vec3(a, 1.0f, c - side) : Vec3(c + side, 1.0f, a);
            };
            LaneDef road;
            road.points = {at(a0, off), at(a1, off)};
            // Gives 8, 9 or 10 m/s, changing from block to block along a street.
            road.speed = 8.0f + static_cast<float>((street + b) % 3);
            n.AddLane(road);
            LaneDef walk;
            walk.kind = LaneKind::Walkway;
            walk.speed = 1.4f;
            walk.points = {at(a0, off * 3.5f), at(a1, off * 3.5f)};
            n.AddLane(walk);
          }
        }
      }
    }
    (void)size;
    // Join every lane to each lane of its kind that starts within a few metres of its end.
    for (int i = 0; i < n.laneCount(); ++i) {
      const Vec3 end = n.lane(i).points.back();
      for (int j = 0; j < n.laneCount(); ++j) {
        if (i == j || n.lane(i).kind != n.lane(j).kind) continue;
        const Vec3 start = n.lane(j).points.front();
        const Vec3 back = n.lane(i).points.front();
        // At one crossing the walkways lie 7 m either side of the middle, so an end and a start
        // are at most 14 m apart. The next crossing is 60 m away, so 18 m takes in the whole of
        // this one and nothing of the next.
        if (glm::length(start - end) < 18.0f &&
            glm::length(n.lane(j).points.back() - back) > 1.0f) {
          n.Connect(i, j);
        }
      }
    }
  }

  TrafficSpawner* Spawner(int cars, int walkers) {
    auto* s = GameObject::Create("Traffic")->AddComponent<TrafficSpawner>();
    s->carTemplates = {"traffic/car_a", "traffic/car_b"};
    s->pedestrianTemplates = {"traffic/walker"};
    s->maxCars = cars;
    s->maxPedestrians = walkers;
    s->focus = &focusObject->transform();
    // 240 m from each edge of the town, so the default reach of 180 m stays inside it. Tests that
    // want another range call maxDistance before they step.
    focusObject->transform().position(Vec3(240.0f, 1.0f, 240.0f));
    return s;
  }

  // Leaves height out, since a focus may be well above the street, as the camera at 30 m is.
  static float Flat(const Vec3& a, const Vec3& b) { return std::hypot(a.x - b.x, a.z - b.z); }
  std::vector<Transform*> Spawned(TrafficSpawner* s) {
    std::vector<Transform*> out;
    for (TrafficCar* c : s->CarPool()) {
      if (c->gameObject().activeSelf()) out.push_back(&c->transform());
    }
    for (TrafficPedestrian* p : s->PedestrianPool()) {
      if (p->gameObject().activeSelf()) out.push_back(&p->transform());
    }
    return out;
  }
};

TEST_F(SpawnerTest, FillsItsPoolsOnTheRightLanesWithinReachAndNotTooNear) {
  TrafficSpawner* s = Spawner(12, 10);
  s->maxDistance(120.0f);
  Seconds(1.0f);
  EXPECT_EQ(s->activeCars(), 12);
  EXPECT_EQ(s->activePedestrians(), 10);
  const Vec3 focus = focusObject->transform().position();
  for (TrafficCar* car : s->CarPool()) {
    ASSERT_TRUE(car->gameObject().activeSelf());
    EXPECT_EQ(car->transform().parent(), &s->transform());
    ASSERT_NE(car->lane(), -1);
    EXPECT_EQ(car->network()->lane(car->lane()).kind, LaneKind::Road);
    // The fastest lanes run at 10 m/s, so a car placed at 120 m can be up to 10 m further out by
    // the end of the second.
    EXPECT_LT(Flat(car->transform().position(), focus), 120.0f + 10.0f);
  }
  for (TrafficPedestrian* p : s->PedestrianPool()) {
    EXPECT_EQ(p->transform().parent(), &s->transform());
    ASSERT_NE(p->lane(), -1);
    EXPECT_EQ(net->lane(p->lane()).kind, LaneKind::Walkway);
  }
  // The templates take turns in the pool.
  const std::vector<TrafficCar*> pool = s->CarPool();
  ASSERT_EQ(pool.size(), 12u);
  EXPECT_EQ(pool[0]->gameObject().name(), "CarA");
  EXPECT_EQ(pool[1]->gameObject().name(), "CarB");
}

TEST_F(SpawnerTest, NoneAppearsNearerThanTheMinimumNorTooCloseToAnother) {
  TrafficSpawner* s = Spawner(30, 20);
  const Vec3 focus = focusObject->transform().position();
  // Looked at the step each one comes in.
  std::set<Transform*> seen;
  for (int i = 0; i < 50; ++i) {
    Steps(1);
    std::vector<Transform*> now = Spawned(s);
    for (Transform* t : now) {
      // insert reports false for a transform seen before, so each agent is measured once, in the
      // step it appears and before it has driven off. The half metre below covers its movement
      // within that step.
      if (!seen.insert(t).second) continue;
      EXPECT_GE(Flat(t->position(), focus), s->minSpawnDistance - 0.5f);
      EXPECT_LE(Flat(t->position(), focus), s->maxDistance() + 0.5f);
    }
  }
  EXPECT_EQ(s->activeCars(), 30);
  // Cars keep their distance from the start: none ever met another.
  for (TrafficCar* a : s->CarPool()) {
    for (TrafficCar* b : s->CarPool()) {
      // Ordering the pointers takes each pair once and never sets a car against itself.
      if (a < b) {
        EXPECT_GT(glm::length(a->transform().position() - b->transform().position()), 4.0f);
      }
    }
  }
}

// The focus jumps so that one car stands this far from it, beyond the maximum distance of 100.
struct RemovalCase {
  const char* name;
  // Metres past the maximum of 100, negative for inside it. 9 puts the car at 109 m, where it is
  // kept; 11 puts it at 111 m, past the margin of 10, and it is taken back.
  float beyond;
  bool kept;
};
struct RemovalTest : SpawnerTest, testing::WithParamInterface<RemovalCase> {};

TEST_P(RemovalTest, TakesBackOnlyPastTheMarginAndReusesTheSlot) {
  TrafficSpawner* s = Spawner(1, 0);
  s->maxDistance(100.0f);
  Steps(1);
  ASSERT_EQ(s->activeCars(), 1);
  TrafficCar* car = s->CarPool()[0];
  car->stopFlag(true);  // stands still while the focus moves
  Steps(1);
  const Vec3 p = car->transform().position();
  // Height is zeroed before normalizing, so the new focus lies level with the car and exactly the
  // wanted distance from it, on the side where the focus was.
  const Vec3 away = glm::normalize(Vec3(focusObject->transform().position() - p) * Vec3(1, 0, 1));
  focusObject->transform().position(p + away * (100.0f + GetParam().beyond));
  Steps(1);
  // Taken back, the slot comes in again at once, placed afresh within reach; kept, it stands.
  EXPECT_EQ(s->activeCars(), 1);
  EXPECT_EQ(s->CarPool()[0], car);
  EXPECT_TRUE(car->gameObject().activeSelf());
  // The slot holds the same object in both cases, so the pointer cannot tell them apart. The stop
  // flag set above can: a kept car is still held, one placed afresh is not.
  EXPECT_EQ(car->held(), GetParam().kept);
  EXPECT_EQ(glm::length(car->transform().position() - p) < 0.01f, GetParam().kept);
  if (!GetParam().kept) {
    EXPECT_LE(Flat(car->transform().position(), focusObject->transform().position()), 100.5f);
  }
}

INSTANTIATE_TEST_SUITE_P(Ways, RemovalTest,
                         testing::Values(RemovalCase{"Inside", -5.0f, true},
                                         RemovalCase{"InTheMargin", 9.0f, true},
                                         RemovalCase{"PastTheMargin", 11.0f, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SpawnerTest, ARangeChangedWhileRunningTakesBackTheFarOnes) {
  TrafficSpawner* s = Spawner(40, 0);
  Seconds(1.0f);
  ASSERT_EQ(s->activeCars(), 40);
  s->maxDistance(80.0f);
  Steps(1);
  const Vec3 focus = focusObject->transform().position();
  // The new 80 m and the 10 m margin; an agent between the two may stay.
  for (Transform* t : Spawned(s)) EXPECT_LE(Flat(t->position(), focus), 90.0f);
  Seconds(2.0f);
  // No exact number is asked for, as 80 m of reach offers less lane to place cars on than the
  // default did.
  EXPECT_GT(s->activeCars(), 0);
  EXPECT_LE(s->activeCars(), 40);
}

TEST_F(SpawnerTest, ThePoolsAreMadeOnceAndAgentsComeAndGoWithoutNewObjects) {
  TrafficSpawner* s = Spawner(20, 20);
  s->maxDistance(90.0f);
  Steps(1);
  const int children = s->transform().childCount();
  // One step makes both pools in full, 20 cars and 20 walkers, whether or not all of them are
  // active yet.
  EXPECT_EQ(children, 40);
  const std::vector<TrafficCar*> cars = s->CarPool();
  // A drive across the town: agents behind are taken back and come in ahead.
  for (int i = 0; i < 300; ++i) {
    // 1 m a step, from x = 40 to x = 339, which is much further than the 90 m reach, so agents
    // have to change places on the way.
    focusObject->transform().position(Vec3(40.0f + i, 1.0f, 240.0f));
    Steps(1);
  }
  EXPECT_EQ(s->transform().childCount(), children);
  EXPECT_EQ(s->CarPool(), cars);
  const Vec3 focus = focusObject->transform().position();
  for (Transform* t : Spawned(s)) EXPECT_LE(Flat(t->position(), focus), 100.0f);
}

TEST_F(SpawnerTest, TrafficGoingRoundAllocatesNothingPerStep) {
  if (!traffic_test::AllocationsCounted()) GTEST_SKIP() << "the sanitizer's allocator counts";
  // A square one-way ring road round the focus with a pavement inside it, all within reach.
  auto* ring = GameObject::Create("Ring")->AddComponent<LaneNetwork>();
  // Well clear of the town, which ends at 480 m.
  const Vec3 c(1000.0f, 1.0f, 1000.0f);
  const Vec3 corners[] = {c + Vec3(-50, 0, -50), c + Vec3(-50, 0, 50), c + Vec3(50, 0, 50),
                          c + Vec3(50, 0, -50)};
  for (int kind = 0; kind < 2; ++kind) {
    // The pavement's corners are 42.5 m out on each axis against the road's 50, so the two rings
    // never touch.
    const float shrink = kind ? 0.85f : 1.0f;
    int first = -1, last = -1;
    for (int i = 0; i < 4; ++i) {
      LaneDef def;
      def.kind = kind ? LaneKind::Walkway : LaneKind::Road;
      def.speed = kind ? 1.4f : 8.0f;
      def.points = {c + (corners[i] - c) * shrink, c + (corners[(i + 1) % 4] - c) * shrink};
      const int l = ring->AddLane(def);
      if (last >= 0) ring->Connect(last, l);
      if (first < 0) first = l;
      last = l;
    }
    // Closes the ring. Without this link the agents would come to a dead end at the fourth lane
    // and stand.
    ring->Connect(last, first);
  }
  net->gameObject().SetActive(false);  // only the ring
  TrafficSpawner* s = Spawner(10, 10);
  // Has to follow Spawner, which puts the focus in the middle of the town.
  focusObject->transform().position(c);
  // Time for the pools to be made and filled before the counting starts. The road's corners are
  // some 71 m from the focus, inside the default 180 m, so nothing is taken back and placed again
  // while allocations are counted.
  Seconds(2.0f);
  ASSERT_EQ(s->activeCars(), 10);
  ASSERT_EQ(s->activePedestrians(), 10);
  const long before = traffic_test::Allocations();
  Seconds(4.0f);
  EXPECT_EQ(traffic_test::Allocations() - before, 0);
  EXPECT_EQ(s->activeCars(), 10);
  // And they did go round.
  for (TrafficCar* car : s->CarPool()) EXPECT_GT(Body(car).speed(), 1.0f);
}

TEST_F(SpawnerTest, BadTemplatesAndRangesAreReportedAndLeftOut) {
  LogCapture log;
  auto* s = GameObject::Create("Traffic")->AddComponent<TrafficSpawner>();
  s->carTemplates = {"traffic/nowhere", "traffic/no_agent", "traffic/car_a"};
  s->pedestrianTemplates = {"traffic/car_a"};  // a car is no pedestrian
  s->maxCars = 4;
  s->maxPedestrians = 3;
  s->focus = &focusObject->transform();
  const float nan = std::numeric_limits<float>::quiet_NaN();
  for (float bad : {0.0f, -50.0f, nan, std::numeric_limits<float>::infinity()}) {
    s->maxDistance(bad);
  }
  EXPECT_FLOAT_EQ(s->maxDistance(), 180.0f);
  Steps(1);
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "no car template at 'traffic/nowhere'"));
  EXPECT_TRUE(
      log.Contains(LogLevel::Warning, "'traffic/no_agent' has no rigid body and TrafficCar"));
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "has no rigid body and TrafficPedestrian"));
  // Four refused ranges, two bad car templates and one bad pedestrian template. The total is
  // exact, so a warning repeated at each placement would fail here.
  EXPECT_EQ(log.Count(LogLevel::Warning), 7);
  // What was usable still runs: the one good template fills its share of the slots.
  Seconds(1.0f);
  EXPECT_GT(s->activeCars(), 0);
  EXPECT_EQ(s->activePedestrians(), 0);
}

TEST_F(SpawnerTest, WithoutAFocusTheMainCameraIsFollowedAndWithNeitherNothingComes) {
  TrafficSpawner* s = Spawner(5, 0);
  s->focus = nullptr;
  Seconds(1.0f);
  EXPECT_EQ(s->activeCars(), 0);
  GameObject* cam = GameObject::Create("Camera");
  // The camera comes after the spawner has already run for a second without one, so it has to be
  // looked for while running and not just at the start.
  cam->tag("MainCamera");
  cam->transform().position(Vec3(100.0f, 30.0f, 100.0f));
  Seconds(1.0f);
  EXPECT_EQ(s->activeCars(), 5);
  for (Transform* t : Spawned(s)) {
    EXPECT_LE(Flat(t->position(), cam->transform().position()), s->maxDistance() + 10.0f);
  }
}

// Two runs of the same town from the same seed, with the focus driving the same way.
std::vector<Vec3> DriveThroughTown(unsigned seed) {
  // Each call has a world of its own and registers its templates again, so nothing carries over
  // and the seed is the one input that differs.
  testing_support::TestWorld tw;
  Resources::RegisterTemplate("traffic/car_a",
                              [] { return &TrafficScene::Car("CarA")->gameObject(); });
  Resources::RegisterTemplate("traffic/walker",
                              [] { return &TrafficScene::Walker()->gameObject(); });
  auto* n = GameObject::Create("Lanes")->AddComponent<LaneNetwork>();
  SpawnerTest::Grid(*n);
  GameObject* player = GameObject::Create("Player");
  auto* s = GameObject::Create("Traffic")->AddComponent<TrafficSpawner>();
  s->carTemplates = {"traffic/car_a"};
  s->pedestrianTemplates = {"traffic/walker"};
  s->maxCars = 40;
  s->maxPedestrians = 30;
  s->maxDistance(120.0f);
  s->seed = seed;
  s->focus = &player->transform();
  std::vector<Vec3> out;
  for (int i = 0; i < 600; ++i) {
    // 0.4 m a step for 600 steps, from x = 120 to about 360, so that agents are taken back and
    // placed again many times during a run.
    player->transform().position(Vec3(120.0f + 0.4f * i, 1.0f, 240.0f));
    tw.Step(1, traffic_test::kStep);
  }
  for (Transform* t : s->transform().children()) {
    // An idle slot gets a fixed mark in place of its leftover position. The list keeps one entry a
    // slot, and the mark matches no agent, as the lanes are at height 1.
    out.push_back(t->gameObject().activeSelf() ? t->position() : Vec3(-1.0f));
  }
  return out;
}

TEST(SpawnerDeterminism, TheSameInputsGiveTheSameTraffic) {
  const std::vector<Vec3> first = DriveThroughTown(7);
  const std::vector<Vec3> second = DriveThroughTown(7);
  // 40 car slots and 30 pedestrian slots, active or not.
  ASSERT_EQ(first.size(), 70u);
  EXPECT_EQ(first, second);  // exactly, not nearly
  // Another seed has to change the outcome; otherwise the equality above would hold even if the
  // seed were ignored.
  EXPECT_NE(DriveThroughTown(8), first);
}

}  // namespace
