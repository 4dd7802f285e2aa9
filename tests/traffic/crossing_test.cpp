// Cars and walkers where a walkway crosses a road lane, built as the city's templates are: the
// car's box above its wheels, the walker's capsule standing on its feet.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "tests/traffic/TrafficScene.h"

using namespace engine;
using traffic_test::TrafficScene;

namespace {

constexpr float kCarLength = 4.5f;
constexpr float kCarWidth = 1.8f;
constexpr float kWalkerRadius = 0.3f;
constexpr float kWalkwayY = 0.02f;

// A road lane along +x at z = 0, crossed at x = 0 by a walkway along +z.
struct CrossingTest : TrafficScene {
  int road = Lane({Vec3(-80, 0, 0), Vec3(80, 0, 0)}, 8.0f);
  int walkway = Lane({Vec3(0, kWalkwayY, -12), Vec3(0, kWalkwayY, 40)}, 1.4f, 0, LaneKind::Walkway);

  TrafficCar* CarAt(float frontX) {
    GameObject* root = GameObject::Create("TrafficSaloon");
    root->AddComponent<Rigidbody>()->mass(1400.0f);
    GameObject* body = GameObject::Create("body", &root->transform());
    body->tag("Obstacles");
    body->transform().localPosition(Vec3(0.0f, 0.62f, 0.0f));
    body->AddComponent<BoxCollider>()->size(Vec3(kCarWidth, 0.65f, kCarLength));
    auto* car = root->AddComponent<TrafficCar>();
    car->PlaceOnLane(*net, road, frontX - kCarLength * 0.5f + 80.0f);
    return car;
  }
  TrafficPedestrian* WalkerAt(float z) {
    GameObject* root = GameObject::Create("Walker");
    root->AddComponent<Rigidbody>()->mass(70.0f);
    auto* capsule = root->AddComponent<CapsuleCollider>();
    capsule->radius(kWalkerRadius);
    capsule->height(1.8f);
    capsule->center(Vec3(0.0f, 0.9f, 0.0f));
    auto* w = root->AddComponent<TrafficPedestrian>();
    w->PlaceOnLane(*net, walkway, z + 12.0f);
    return w;
  }
  static float Front(TrafficCar* car) { return Pos(car).x + kCarLength * 0.5f; }
  // The walker is in the strip the car's body sweeps.
  static bool InTheWay(TrafficPedestrian* w) {
    return std::fabs(Pos(w).z) < kCarWidth * 0.5f + kWalkerRadius;
  }
};

// A car driving up to the crossing as a walker steps onto it: the car stops short of the walker
// (however their arrivals line up) and drives on once the walker is across; the walker never
// leaves its walkway.
TEST_F(CrossingTest, ACarStopsForAWalkerCrossingAheadAndDrivesOnWhenItIsAcross) {
  struct Case {
    const char* what;
    float carFront;  // where the car's front starts, x
    float walkerZ;   // where the walker starts along its walkway
  };
  // Driving on unhindered, the car's front would reach the crossing 4.6 s after the start (7 s
  // from afar); the walker reaches the lane's centre after 4.6 s from 6.2 m back.
  const Case cases[] = {
      {"they reach the crossing together", -26.0f, -6.2f},
      {"the walker a little ahead", -26.0f, -5.4f},
      {"the walker stepping in as the car comes", -26.0f, -7.4f},
      {"the car coming fast from afar", -45.0f, -9.5f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TrafficCar* car = CarAt(c.carFront);
    TrafficPedestrian* w = WalkerAt(c.walkerZ);
    float offWalkway = 0.0f, nearest = INFINITY;
    int steps = 0;
    for (; steps < 1500 && Front(car) < 20.0f; ++steps) {
      Steps(1);
      offWalkway = std::max(offWalkway, std::fabs(Pos(w).x));
      if (InTheWay(w)) nearest = std::min(nearest, Pos(w).x - kWalkerRadius - Front(car));
    }
    EXPECT_LT(offWalkway, 0.05f) << "the car pushed the walker";
    EXPECT_GT(nearest, 1.0f) << "the car came up to the walker";
    EXPECT_GT(Front(car), 20.0f) << "the car never drove on";
    EXPECT_GT(Pos(w).z, 0.0f);
    Destroy(&car->gameObject());
    Destroy(&w->gameObject());
    Steps(1);
  }
}

// A walker knocked off its walkway, in front of a car that stands because it sees the walker:
// the walker heads back onto its walkway and walks on, and the car drives on after it, whichever
// way it was knocked; neither waits for the other for ever.
TEST_F(CrossingTest, AWalkerKnockedOffItsWalkwayGetsBackOnAndNeitherWaitsForEver) {
  struct Case {
    const char* what;
    Vec3 knockedTo;  // where the walker ends up, off its walkway
    float carFront;  // x; far away when no car is there
  };
  const Case cases[] = {
      {"pushed ahead of the car's nose", Vec3(0.8f, kWalkwayY, 0.0f), 0.4f},
      {"pushed to the nose's corner", Vec3(0.9f, kWalkwayY, 0.7f), 0.5f},
      {"pushed well ahead of the car", Vec3(2.5f, kWalkwayY, 0.2f), 1.0f},
      {"shoved aside with no car near", Vec3(-2.0f, kWalkwayY, 3.0f), -60.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TrafficCar* car = CarAt(c.carFront);
    TrafficPedestrian* w = WalkerAt(c.knockedTo.z);
    Steps(1);
    w->transform().position(c.knockedTo);
    Seconds(10.0f);
    EXPECT_NEAR(Pos(w).x, 0.0f, 0.1f) << "the walker never got back onto its walkway";
    EXPECT_GT(Pos(w).z, c.knockedTo.z + 5.0f) << "the walker stood";
    Seconds(5.0f);
    EXPECT_GT(Front(car), c.carFront + 10.0f) << "the car waited for ever";
    Destroy(&car->gameObject());
    Destroy(&w->gameObject());
    Steps(1);
  }
}

}  // namespace
