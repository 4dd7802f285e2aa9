/*
 * Drives a car along a route in a simulated world and checks its motion, its motor input and how
 * the route resolves its waypoints. Each test builds a fresh scene through the fixture, then
 * advances time in fixed 0.02 s steps. The route must exist before the car, which takes a pointer
 * to it and may be given null.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/traffic/WaypointCar.h"
#include "tests/support/TestWorld.h"

using namespace engine;

namespace {

constexpr float kStep = 0.02f;

struct WaypointCarTest : testing::Test {
  testing_support::TestWorld tw;

  // Waypoints as children of the container, in order.
  WaypointContainer* Route(const std::vector<Vec3>& points) {
    GameObject* go = GameObject::Create("Route");
    for (size_t i = 0; i < points.size(); ++i) {
      GameObject* w = GameObject::Create("W" + std::to_string(i), &go->transform());
      w->transform().position(points[i]);
    }
    return go->AddComponent<WaypointContainer>();
  }
  WaypointCar* Car(WaypointContainer* route) {
    GameObject* go = GameObject::Create("AICar");
    go->transform().position(Vec3(0, 1, 0));
    auto* body = go->AddComponent<Rigidbody>();
    body->mass(1000.0f);
    // No ground is built here, so with gravity on the car would fall away from waypoints set at
    // its own height, y = 1.
    body->useGravity(false);
    go->AddComponent<BoxCollider>()->size(Vec3(1.8f, 1.4f, 4.2f));
    auto* car = go->AddComponent<WaypointCar>();
    car->waypointContainer = route;
    return car;
  }
  // Adding 0.5 rounds to the nearest step before the cast truncates: 1.0 s gives 50 steps, and
  // kStep itself gives exactly one.
  void Seconds(float s) { tw.Step(static_cast<int>(s / kStep + 0.5f), kStep); }
};

TEST_F(WaypointCarTest, DrivesThroughItsWaypointsInOrderAndBrakesToAStandAfterTheLast) {
  WaypointContainer* route = Route({Vec3(0, 1, 20), Vec3(20, 1, 30), Vec3(30, 1, 60)});
  WaypointCar* car = Car(route);
  Rigidbody& body = *car->GetComponent<Rigidbody>();
  std::vector<int> passedAt;
  float topMotor = 0.0f;
  for (int i = 0; i < 1500; ++i) {
    const int before = car->waypointsPassed();
    // One step per pass, 30 s in total, so the counter is compared after every step and a jump of
    // two would show up in passedAt.
    Seconds(kStep);
    topMotor = std::max(topMotor, car->motorInput);
    if (car->waypointsPassed() != before) passedAt.push_back(car->waypointsPassed());
  }
  EXPECT_EQ(passedAt, (std::vector<int>{1, 2, 3}));
  EXPECT_FLOAT_EQ(topMotor, 1.0f);
  EXPECT_FLOAT_EQ(car->motorInput, 0.0f);
  EXPECT_LT(body.speed(), 0.01f);
  EXPECT_LT(glm::length(car->transform().position() - Vec3(30, 1, 60)), 20.0f);
}

TEST_F(WaypointCarTest, DisabledItLeavesTheBodyAndTheMotorInputAlone) {
  WaypointCar* car = Car(Route({Vec3(0, 1, 50)}));
  Rigidbody& body = *car->GetComponent<Rigidbody>();
  car->enabled(false);
  car->motorInput = 0.3f;
  // Sideways motion, at right angles to the waypoint on +z, keeps this drift out of the forward
  // speed measured at the end.
  body.velocity(Vec3(2, 0, 0));
  Seconds(1.0f);
  EXPECT_FLOAT_EQ(car->motorInput, 0.3f);
  EXPECT_NEAR(body.velocity().x, 2.0f, 0.05f);
  EXPECT_EQ(car->waypointsPassed(), 0);
  car->enabled(true);
  Seconds(2.0f);
  EXPECT_GT(glm::dot(body.velocity(), Vec3(0, 0, 1)), 3.0f);
}

TEST_F(WaypointCarTest, AContainerListsItsGivenTransformsOrElseItsChildren) {
  WaypointContainer* route = Route({Vec3(1, 0, 0), Vec3(2, 0, 0)});
  std::vector<Transform*> children = route->Waypoints();
  ASSERT_EQ(route->Count(), 2);
  EXPECT_EQ(children[1]->position(), Vec3(2, 0, 0));
  EXPECT_EQ(route->At(1), children[1]);
  EXPECT_EQ(route->At(2), nullptr);

  GameObject* a = GameObject::Create("A");
  GameObject* gone = GameObject::Create("Gone");
  // W1 is left out on purpose: falling back to the children would give a different list. Once Gone
  // is dropped the indices close up, so children[0] moves from 2 to 1.
  route->waypoints = {&a->transform(), &gone->transform(), children[0]};
  Destroy(gone);
  tw.Step();
  EXPECT_EQ(route->Waypoints(), (std::vector<Transform*>{&a->transform(), children[0]}));
  EXPECT_EQ(route->Count(), 2);
  EXPECT_EQ(route->At(1), children[0]);
}

TEST_F(WaypointCarTest, WithoutAContainerItWarnsOnceAndStands) {
  LogCapture log;
  WaypointCar* car = Car(nullptr);
  Seconds(1.0f);
  // The run lasts 50 steps, so a warning repeated on each step would fail this count.
  EXPECT_EQ(log.Count(LogLevel::Warning), 1);
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "waypoint container"));
  EXPECT_LT(car->GetComponent<Rigidbody>()->speed(), 1e-3f);
}

}  // namespace
