#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "tests/traffic/TrafficScene.h"

using namespace engine;
using traffic_test::TrafficScene;

namespace {

struct LaneCarTest : TrafficScene {
  // How far a point is from the nearest road lane.
  float OffLane(const Vec3& p) {
    float along = 0.0f;
    const int l = net->Nearest(p, LaneKind::Road, 100.0f, &along);
    return l < 0 ? 100.0f : glm::length(net->PointAt(l, along) - p);
  }
};

TEST_F(LaneCarTest, FollowsABendAtTheLanesSpeedAndGoesOnToTheNextLane) {
  // North 40 m, a right-hand bend, east 40 m; then on along a straight lane.
  const int bend = Lane(
      {Vec3(0, 1, 0), Vec3(0, 1, 40), Vec3(3, 1, 47), Vec3(10, 1, 50), Vec3(40, 1, 50)}, 10.0f);
  const int on = Lane({Vec3(40, 1, 50), Vec3(200, 1, 50)}, 10.0f);
  net->Connect(bend, on);
  TrafficCar* car = CarOn(bend, 0.0f);
  EXPECT_EQ(car->lane(), bend);
  EXPECT_EQ(car->network(), net);

  int reports = 0;
  float mostRight = 0.0f, mostLeft = 0.0f;
  car->onUpdate = [&](float steering, float brake, float throttle, bool upsideDown) {
    ++reports;
    mostRight = std::max(mostRight, steering);
    mostLeft = std::min(mostLeft, steering);
    EXPECT_GE(brake, 0.0f);
    EXPECT_LE(throttle, 1.0f);
    EXPECT_FALSE(upsideDown);
  };
  float worst = 0.0f;
  for (int i = 0; i < 700; ++i) {
    Steps(1);
    worst = std::max(worst, OffLane(Pos(car)));
  }
  EXPECT_EQ(reports, 700);
  EXPECT_LT(worst, 1.0f);
  EXPECT_GT(mostRight, 0.3f);  // a right-hand bend steers right
  EXPECT_GT(mostLeft, -0.3f);
  EXPECT_EQ(car->lane(), on);
  EXPECT_GT(Pos(car).x, 60.0f);
  EXPECT_NEAR(Pos(car).z, 50.0f, 0.3f);
  EXPECT_NEAR(Pos(car).y, 1.0f, 0.01f);
  EXPECT_NEAR(glm::dot(Body(car).velocity(), Vec3(1, 0, 0)), 10.0f, 0.3f);
  EXPECT_NEAR(car->transform().forward().x, 1.0f, 0.01f);
}

TEST_F(LaneCarTest, TakesTheSameRoutesFromTheSameSeedAndEveryWayOut) {
  const int in = Lane({Vec3(0, 1, 0), Vec3(0, 1, 20)});
  const int left = Lane({Vec3(0, 1, 20), Vec3(-30, 1, 20)});
  const int ahead = Lane({Vec3(0, 1, 20), Vec3(0, 1, 50)});
  const int right = Lane({Vec3(0, 1, 20), Vec3(30, 1, 20)});
  for (int l : {left, ahead, right}) net->Connect(in, l);
  std::vector<int> first, again;
  for (std::vector<int>* picks : {&first, &again}) {
    for (unsigned seed = 1; seed <= 12; ++seed) {
      TrafficCar* car = Car();
      car->routeSeed = seed;
      car->PlaceOnLane(*net, in, 12.0f);
      Seconds(5.0f);
      picks->push_back(car->lane());
      car->gameObject().SetActive(false);
    }
  }
  EXPECT_EQ(first, again) << testing::PrintToString(first);
  for (int l : {left, ahead, right}) {
    EXPECT_NE(std::find(first.begin(), first.end(), l), first.end()) << "never took lane " << l;
  }
}

// What stands on the lane 30 m ahead of a car that comes up to it at 8 m/s.
enum class Ahead { PlayersCar, HeldTrafficCar, Walker, Trigger };

struct AheadCase {
  const char* name;
  Ahead what;
  bool stops;
};

struct StopsForWhatIsAheadTest : LaneCarTest, testing::WithParamInterface<AheadCase> {};

TEST_P(StopsForWhatIsAheadTest, KeepsItsGapToAnythingSolidAndDrivesOnWhenItGoes) {
  const int l = Lane({Vec3(0, 1, 0), Vec3(0, 1, 300)});
  TrafficCar* car = CarOn(l, 0.0f);
  GameObject* thing = nullptr;
  float rear = 0.0f;  // z of the obstacle's near face
  switch (GetParam().what) {
    case Ahead::PlayersCar: {
      BoxCollider* box = Box("Player", Vec3(0, 1, 40), Vec3(1.8f, 1.4f, 4.0f), "Car", false);
      box->gameObject().AddComponent<Rigidbody>()->isKinematic(true);
      thing = &box->gameObject();
      rear = 38.0f;
      break;
    }
    case Ahead::HeldTrafficCar: {
      TrafficCar* other = CarOn(l, 40.0f);
      other->stopFlag(true);
      thing = &other->gameObject();
      rear = 37.9f;
      break;
    }
    case Ahead::Walker: {
      TrafficPedestrian* walker = Walker();
      walker->transform().position(Vec3(0, 1, 40));
      Body(walker).isKinematic(true);
      thing = &walker->gameObject();
      rear = 39.7f;
      break;
    }
    case Ahead::Trigger:
      thing = &Box("Checkpoint", Vec3(0, 1, 40), Vec3(6, 3, 1), "Untagged", true)->gameObject();
      rear = 39.5f;
      break;
  }
  Seconds(12.0f);
  const float front = Pos(car).z + 2.1f;
  if (GetParam().stops) {
    EXPECT_LT(Body(car).speed(), 0.05f);
    EXPECT_GT(rear - front, 1.5f);
    EXPECT_LT(rear - front, car->minGap() + 0.5f);
    EXPECT_FALSE(car->held());  // it waits of its own accord, not by the stop flag
    thing->SetActive(false);
    Seconds(3.0f);
    EXPECT_GT(Body(car).speed(), 5.0f);
  } else {
    EXPECT_GT(Pos(car).z, 60.0f);
  }
}

INSTANTIATE_TEST_SUITE_P(Ways, StopsForWhatIsAheadTest,
                         testing::Values(AheadCase{"PlayersCar", Ahead::PlayersCar, true},
                                         AheadCase{"HeldTrafficCar", Ahead::HeldTrafficCar, true},
                                         AheadCase{"Walker", Ahead::Walker, true},
                                         AheadCase{"Trigger", Ahead::Trigger, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// Two lanes meet at the origin and go on north along one: the main road from the south, a side
// road from the west.
struct JunctionCase {
  const char* name;
  int mainPriority;
  float mainFrom, sideFrom;  // metres before the junction each car starts
  bool mainHeld;
  bool mainFirst;
};

struct JunctionTest : LaneCarTest, testing::WithParamInterface<JunctionCase> {};

TEST_P(JunctionTest, GivesWayByPriorityThenFirstComeFirstServed) {
  const JunctionCase& c = GetParam();
  const int main = Lane({Vec3(0, 1, -60), Vec3(0, 1, 0)}, 8.0f, c.mainPriority);
  const int side = Lane({Vec3(-60, 1, 0), Vec3(-8, 1, 0), Vec3(0, 1, 0)}, 8.0f, 0);
  const int north = Lane({Vec3(0, 1, 0), Vec3(0, 1, 200)});
  net->Connect(main, north);
  net->Connect(side, north);
  TrafficCar* mainCar = CarOn(main, 60.0f - c.mainFrom);
  TrafficCar* sideCar = CarOn(side, 60.0f - c.sideFrom);
  // Rolling in at the lanes' speed.
  Body(mainCar).velocity(Vec3(0, 0, 8));
  Body(sideCar).velocity(Vec3(8, 0, 0));
  if (c.mainHeld) mainCar->stopFlag(true);

  TrafficCar* first = nullptr;
  for (int i = 0; i < 1500 && !first; ++i) {
    Steps(1);
    if (mainCar->lane() == north) first = mainCar;
    if (sideCar->lane() == north && !first) first = sideCar;
  }
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first, c.mainFirst ? mainCar : sideCar);
  // The other one waited short of the junction and did not run into the first.
  TrafficCar* second = first == mainCar ? sideCar : mainCar;
  EXPECT_NE(second->lane(), north);
  if (c.mainHeld) return;
  Seconds(8.0f);
  EXPECT_EQ(second->lane(), north) << "never went after the first";
  EXPECT_GT(glm::length(Pos(first) - Pos(second)), 4.0f);
}

INSTANTIATE_TEST_SUITE_P(
    Ways, JunctionTest,
    testing::Values(
        // The side road is nearer, yet the main road has priority.
        JunctionCase{"HigherPriorityFirst", 1, 16.0f, 9.0f, false, true},
        JunctionCase{"SamePrioritySideCameFirst", 0, 20.0f, 9.0f, false, false},
        JunctionCase{"SamePriorityMainCameFirst", 0, 9.0f, 20.0f, false, true},
        // A red light holds the main road in its approach: the side road has the junction.
        JunctionCase{"HeldMainRoadClaimsNothing", 1, 6.0f, 12.0f, true, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LaneCarTest, StopsAtTheEndOfALaneThatLeadsNowhere) {
  const int l = Lane({Vec3(0, 1, 0), Vec3(0, 1, 50)}, 12.0f);
  TrafficCar* car = CarOn(l, 0.0f);
  Seconds(15.0f);
  EXPECT_LT(Body(car).speed(), 0.05f);
  EXPECT_GT(Pos(car).z, 46.0f);
  EXPECT_LT(Pos(car).z, 50.0f);
}

TEST_F(LaneCarTest, ReportsEveryStepHeldOrNotAndAsksTheAgentForItsSpeed) {
  const int l = Lane({Vec3(0, 1, 0), Vec3(0, 1, 500)});
  TrafficCar* car = CarOn(l, 0.0f);
  struct Report {
    float steering, brake, throttle;
    bool upsideDown;
  };
  std::vector<Report> seen;
  seen.reserve(400);
  car->onUpdate = [&](float s, float b, float t, bool u) { seen.push_back({s, b, t, u}); };
  float reported = 0.0f;
  int asked = 0;
  car->speedCallback = [&] {
    ++asked;
    return reported;
  };

  // The agent says it stands: full throttle, whatever the body does.
  Seconds(4.0f);
  ASSERT_EQ(seen.size(), 200u);
  EXPECT_EQ(asked, 200);
  EXPECT_FLOAT_EQ(seen.back().throttle, 1.0f);
  EXPECT_FLOAT_EQ(seen.back().brake, 0.0f);
  // It says it runs too fast: the driver brakes.
  reported = 20.0f;
  Steps(1);
  EXPECT_FLOAT_EQ(seen.back().throttle, 0.0f);
  EXPECT_FLOAT_EQ(seen.back().brake, 1.0f);
  // Held: still a report every step, all brake.
  reported = 0.0f;
  car->Stop();
  Steps(10);
  ASSERT_EQ(seen.size(), 211u);
  EXPECT_FLOAT_EQ(seen.back().brake, 1.0f);
  EXPECT_FLOAT_EQ(seen.back().throttle, 0.0f);
  EXPECT_FALSE(seen.back().upsideDown);

  // Turned over (its rotation stays frozen), it says so.
  car->transform().rotation(Quaternion::Euler(0.0f, 0.0f, 180.0f));
  Steps(1);
  EXPECT_TRUE(seen.back().upsideDown);
}

TEST_F(LaneCarTest, ALaneThatIsNoRoadIsRefusedAndTheCarDrivesAlongItsNose) {
  const int walk = Lane({Vec3(5, 1, 0), Vec3(5, 1, 50)}, 1.4f, 0, LaneKind::Walkway);
  TrafficCar* car = Car();
  car->transform().position(Vec3(0, 1, 0));
  LogCapture log;
  car->PlaceOnLane(*net, walk, 0.0f);
  car->PlaceOnLane(*net, 4, 0.0f);
  EXPECT_EQ(log.Count(LogLevel::Warning), 2);
  EXPECT_EQ(car->lane(), -1);
  EXPECT_EQ(car->network(), nullptr);
  Seconds(2.0f);
  EXPECT_NEAR(Pos(car).x, 0.0f, 1e-3f);
  EXPECT_GT(Pos(car).z, 4.0f);
}

TEST_F(LaneCarTest, WhenItsLanesGoWithTheirSceneItDrivesOnAlongItsNose) {
  const int l = Lane({Vec3(0, 1, 0), Vec3(0, 1, 20), Vec3(40, 1, 20)});
  TrafficCar* car = CarOn(l, 0.0f);
  Seconds(2.0f);
  Destroy(&net->gameObject());
  Seconds(5.0f);
  EXPECT_EQ(car->lane(), -1);
  EXPECT_EQ(car->network(), nullptr);
  // Straight on north where the lane would have turned east.
  EXPECT_NEAR(Pos(car).x, 0.0f, 0.05f);
  EXPECT_GT(Pos(car).z, 25.0f);
}

}  // namespace
