// A traffic stop zone (AICarFollowSigns) and the traffic cars that drive into it.
#include <string>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/traffic/TrafficCar.h"
#include "game/level/traffic/AICarFollowSigns.h"
#include "tests/support/TestWorld.h"

namespace {

using engine::GameObject;
using engine::Vec3;

// The zone spans z = 19 to 21 and the cars approach it along +Z. Tests watch the zone's StopCar
// flag to learn that a car was taken in, then compare its myCar and body with the car they built.
class StopZoneTest : public ::testing::Test {
 protected:
  testing_support::TestWorld tw;
  game::AICarFollowSigns* zone = nullptr;

  void SetUp() override {
    GameObject* go = GameObject::Create("StopZone");
    go->transform().position({0.0f, 1.0f, 20.0f});
    auto* box = go->AddComponent<engine::BoxCollider>();
    box->isTrigger(true);
    box->size({8.0f, 3.0f, 2.0f});
    zone = go->AddComponent<game::AICarFollowSigns>();
  }

  // A car of the traffic's shape: root / "Model" / "body" and root / "Model" / "Sensors" /
  // "StopSensor", facing +Z at `z`. Without `traffic` the root has no TrafficCar.
  GameObject* Car(const std::string& name, float z, bool traffic = true, int sensorDepth = 3) {
    GameObject* root = GameObject::Create(name);
    root->transform().position({0.0f, 1.0f, z});
    auto* rb = root->AddComponent<engine::Rigidbody>();
    rb->mass(1200.0f);
    // There is no road to carry the car, so gravity would pull it below the zone.
    rb->useGravity(false);
    if (traffic) root->AddComponent<engine::TrafficCar>();
    GameObject* model = GameObject::Create("Model", &root->transform());
    GameObject* body = GameObject::Create("body", &model->transform());
    body->tag("Obstacles");
    body->AddComponent<engine::BoxCollider>()->size({1.8f, 1.4f, 4.0f});
    engine::Transform* sensorParent = &root->transform();
    // sensorDepth is the number of steps from the sensor up to the root: 1 hangs it on the root, 2
    // on "Model", 3 on "Sensors" below "Model".
    if (sensorDepth >= 2) sensorParent = &model->transform();
    if (sensorDepth >= 3)
      sensorParent = &GameObject::Create("Sensors", &model->transform())->transform();
    GameObject* sensor = GameObject::Create("StopSensor", sensorParent);
    sensor->tag("AI_Stop");
    // The sensor box covers 2.1 to 2.5 ahead of the root while the body ends at 2.0, so the sensor
    // meets the zone first, with the root at about z = 16.5.
    sensor->transform().localPosition({0.0f, 0.0f, 2.3f});
    auto* s = sensor->AddComponent<engine::BoxCollider>();
    s->isTrigger(true);
    s->size({1.0f, 0.5f, 0.4f});
    return root;
  }

  // Needs a car built with `traffic` true, since the component is dereferenced unchecked.
  static engine::TrafficCar& Traffic(GameObject* car) {
    return *car->GetComponent<engine::TrafficCar>();
  }
  static engine::Rigidbody& Body(GameObject* car) {
    return *car->GetComponent<engine::Rigidbody>();
  }

  // Steps until the zone has taken a car in (at most `seconds`).
  bool UntilEntered(float seconds) {
    // Returns in the frame of entry, so callers see the car just as it was stopped. A flag that is
    // already set ends the wait without a step.
    for (float t = 0.0f; t < seconds && !zone->StopCar; t += 1.0f / 30.0f) tw.Step(1);
    return zone->StopCar;
  }
};

struct AfterStop {
  float seconds;  // after the car came to rest
  bool held;
  float drag, angularDrag;
};

class StopZoneTimingTest : public StopZoneTest, public ::testing::WithParamInterface<AfterStop> {};

TEST_P(StopZoneTimingTest, TheCarRestsForTwoSecondsThenDrivesOn) {
  GameObject* car = Car("Traffic", 0.0f);
  tw.StepSeconds(1.5f);  // up to cruising pace
  // Proves the car was really moving, so that the standstill checked below must come from the
  // zone.
  ASSERT_GT(Body(car).velocity().z, 3.0f);
  ASSERT_TRUE(UntilEntered(5.0f));
  EXPECT_EQ(zone->myCar.get(), &Traffic(car));
  EXPECT_EQ(zone->body.get(), &Body(car));
  EXPECT_NEAR(glm::length(Body(car).velocity()), 0.0f, 1e-4f);
  const float restZ = car->transform().position().z;

  // For the first row this steps nothing and checks the state at the moment of entry.
  tw.StepSeconds(GetParam().seconds);
  const AfterStop& c = GetParam();
  EXPECT_EQ(Traffic(car).stopFlag(), c.held);
  EXPECT_FLOAT_EQ(Body(car).drag(), c.drag);
  EXPECT_FLOAT_EQ(Body(car).angularDrag(), c.angularDrag);
  if (c.held) {
    EXPECT_NEAR(car->transform().position().z, restZ, 0.01f);
  } else {
    // The car starts again from rest and needs time to gather pace.
    tw.StepSeconds(1.0f);
    EXPECT_GT(Body(car).velocity().z, 1.0f) << "drives on";
    EXPECT_GT(car->transform().position().z, restZ + 0.5f);
  }
}

// The rows at 1.9 and 2.1 seconds bracket the two-second hold; both drag values must change
// together with the flag.
INSTANTIATE_TEST_SUITE_P(Timeline, StopZoneTimingTest,
                         ::testing::Values(AfterStop{0.0f, true, 20.0f, 2.0f},
                                           AfterStop{1.9f, true, 20.0f, 2.0f},
                                           AfterStop{2.1f, false, 0.1f, 0.05f}));

// What became of the first car before a second one, without a TrafficCar, drove in.
enum class FirstCar { DroveOn, Destroyed };

class StopZoneSecondCarTest : public StopZoneTest,
                              public ::testing::WithParamInterface<FirstCar> {};

TEST_P(StopZoneSecondCarTest, OnlyTheCarThatEntersStops) {
  GameObject* first = Car("First", 0.0f);
  ASSERT_TRUE(UntilEntered(6.0f));
  // Longer than the two-second hold, so the first car is already released when the second comes.
  tw.StepSeconds(2.5f);
  ASSERT_FALSE(Traffic(first).stopFlag());
  if (GetParam() == FirstCar::Destroyed) engine::Destroy(first);

  // Cleared so that UntilEntered waits for the second car instead of returning on the flag of the
  // first.
  zone->StopCar = false;
  GameObject* second = Car("Second", 5.0f, /*traffic=*/false);
  // Nothing drives this car, so it has to coast: its sensor starts at z = 7.5 and covers the 11.5
  // m to the zone in about 1.9 s.
  Body(second).velocity({0.0f, 0.0f, 6.0f});
  ASSERT_TRUE(UntilEntered(4.0f));
  // The entry of a car without a TrafficCar must replace the remembered one by null, or the zone
  // would still hold on to the first car.
  EXPECT_EQ(zone->myCar.get(), nullptr);
  EXPECT_EQ(zone->body.get(), &Body(second));
  // A destroyed first car has no components left to look at.
  if (GetParam() == FirstCar::DroveOn) {
    EXPECT_FALSE(Traffic(first).stopFlag()) << "the first car was stopped again";
    EXPECT_FLOAT_EQ(Body(first).drag(), 0.1f);
    EXPECT_GT(Body(first).velocity().z, 1.0f);
  }
}

INSTANTIATE_TEST_SUITE_P(FirstCars, StopZoneSecondCarTest,
                         ::testing::Values(FirstCar::DroveOn, FirstCar::Destroyed));

TEST_F(StopZoneTest, ASensorNotThreeLevelsBelowACarIsReportedAndStopsNothing) {
  engine::LogCapture log;
  // At depth 1 the sensor's parent is already the root, so going up three levels leads past the
  // car.
  GameObject* car = Car("Shallow", 0.0f, /*traffic=*/true, /*sensorDepth=*/1);
  tw.StepSeconds(6.0f);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "not 3 levels below a car"));
  EXPECT_FALSE(zone->StopCar);
  EXPECT_GT(car->transform().position().z, 20.0f) << "drove through";
}

}  // namespace
