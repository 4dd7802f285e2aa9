// The city's traffic and walkers in play: on the real city, with the shipped templates.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <map>
#include <string>

#include "content/kit/Kit.h"
#include "content/roads/Signals.h"
#include "content/scenes/LevelKit.h"
#include "content/traffic/TrafficTemplates.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Resources.h"
#include "engine/traffic/LaneNetwork.h"
#include "engine/traffic/TrafficCar.h"
#include "engine/traffic/TrafficPedestrian.h"
#include "engine/traffic/TrafficSpawner.h"
#include "game/level/traffic/AICarFollowSigns.h"
#include "game/state/VornGameConstants.h"
#include "tests/level/PlayFixture.h"
#include "tests/support/game/LevelDriver.h"

namespace level_test {
namespace {

using engine::Vec3;
using testing_support::Driver;

float FlatDistance(const Vec3& a, const Vec3& b) { return std::hypot(a.x - b.x, a.z - b.z); }

// The lane of the city's network nearest to `at`, and where along it.
struct OnLane {
  engine::LaneNetwork* net = nullptr;
  int lane = engine::LaneNetwork::kNoLane;
  float along = 0.0f;
};
OnLane NearestRoadLane(const Vec3& at) {
  OnLane out;
  for (engine::LaneNetwork* net : engine::LaneNetwork::All()) {
    out.lane = net->Nearest(at, engine::LaneKind::Road, 2.0f, &out.along);
    if (out.lane != engine::LaneNetwork::kNoLane) {
      out.net = net;
      break;
    }
  }
  return out;
}

class CityTrafficTest : public PlayFixture {
 protected:
  engine::TrafficSpawner* spawner = nullptr;

  void Load(const std::string& scene) {
    LoadLevel(scene);
    engine::GameObject* root = engine::GameObject::Find("TrafficCarsContainer");
    ASSERT_NE(root, nullptr);
    spawner = root->GetComponent<engine::TrafficSpawner>();
    ASSERT_NE(spawner, nullptr);
  }

  // The city's own traffic out of the way, for a test of one car of its own.
  void QuietTheCity() { spawner->gameObject().SetActive(false); }

  // A shipped traffic car on the city's lane at `at`, facing along it.
  engine::TrafficCar* PlaceCar(const Vec3& at) {
    const OnLane l = NearestRoadLane(at);
    EXPECT_NE(l.net, nullptr) << "no lane near (" << at.x << ", " << at.z << ")";
    if (!l.net) return nullptr;
    engine::GameObject* go = engine::Instantiate(
        engine::Resources::LoadTemplate(content::traffic::CarTemplatePaths()[1]));
    auto* car = go->GetComponent<engine::TrafficCar>();
    car->PlaceOnLane(*l.net, l.lane, l.along);
    return car;
  }
};

// Level 1 driven to its first bay: the traffic is there all the way, in its own scene, its cars
// drive their lanes and none comes onto the learner's lane, the walkers walk, and the bus arrives
// with every life.
TEST_F(CityTrafficTest, TrafficDrivesItsLanesAndWalkersWalkWhileTheLearnerDrives) {
  ASSERT_NO_FATAL_FAILURE(Load("Chapter1_Level_1"));
  ASSERT_NE(spawner->gameObject().scene(), nullptr);
  EXPECT_EQ(spawner->gameObject().scene()->name(), "traffic");
  PassIntroAndTouch();
  Driver driver(tw, *gm);

  std::map<const engine::TrafficCar*, Vec3> carLast;
  std::map<const engine::TrafficPedestrian*, Vec3> walkerLast;
  float carMetres = 0.0f, walkerMetres = 0.0f, nearestToLane = INFINITY;
  int fewestCars = 1 << 20, fewestWalkers = 1 << 20, offLane = 0;
  const bool parked = driver.DriveTo(3.0f, -40.0f, false, 60.0f, [&] {
    fewestCars = std::min(fewestCars, spawner->activeCars());
    fewestWalkers = std::min(fewestWalkers, spawner->activePedestrians());
    for (engine::TrafficCar* car : engine::TrafficCar::All()) {
      if (!car->gameObject().activeInHierarchy()) {
        carLast.erase(car);
        continue;
      }
      const Vec3 p = car->transform().position();
      if (p.z < 94.0f) nearestToLane = std::min(nearestToLane, std::abs(p.x - 3.0f));
      offLane += car->lane() < 0;
      const auto it = carLast.find(car);
      if (it != carLast.end()) carMetres += FlatDistance(it->second, p);
      carLast[car] = p;
    }
    for (auto* walker : engine::FindObjectsOfType<engine::TrafficPedestrian>()) {
      const Vec3 p = walker->transform().position();
      const auto it = walkerLast.find(walker);
      if (it != walkerLast.end()) walkerMetres += FlatDistance(it->second, p);
      walkerLast[walker] = p;
    }
    return gm->IsServed(0);
  });
  std::printf(
      "[figures] level 1 to its first bay at %.1f s: fewest cars %d, walkers %d; cars drove %.0f "
      "m, walkers walked %.0f m; nearest car to the learner's lane %.1f m\n",
      engine::Time::timeSinceLevelLoad(), fewestCars, fewestWalkers, carMetres, walkerMetres,
      nearestToLane);
  ASSERT_TRUE(parked);
  EXPECT_GT(fewestCars, 0);
  EXPECT_GT(fewestWalkers, 0);
  EXPECT_GT(carMetres, 200.0f);
  EXPECT_GT(walkerMetres, 50.0f);
  EXPECT_EQ(offLane, 0);
  // A car's half width and a bus's: nothing of the traffic came over the learner's lane.
  EXPECT_GT(nearestToLane, 2.5f);
  EXPECT_FLOAT_EQ(gm->currentDamage, static_cast<float>(gm->maxDamage));
}

// A minute of level 2 with the learner at its start: no traffic car stands for long unless a
// "Stop" volume or its flag holds it, so no car and walker wait on each other at a crossing and
// no queue stalls behind them.
TEST_F(CityTrafficTest, NoTrafficCarStandsForLongUnlessHeld) {
  ASSERT_NO_FATAL_FAILURE(Load("Chapter1_Level_2"));
  PassIntroAndTouch();
  std::map<const engine::TrafficCar*, float> standing;
  float longest = 0.0f;
  Vec3 where(0.0f);
  for (int i = 0; i < 60 * 30; ++i) {
    tw.Step(1);
    for (engine::TrafficCar* car : engine::TrafficCar::All()) {
      const auto* body = car->GetComponent<engine::Rigidbody>();
      if (!car->gameObject().activeInHierarchy() || car->held() ||
          glm::length(body->velocity()) > 0.1f) {
        standing.erase(car);
        continue;
      }
      float& t = standing[car];
      t += Driver::kDt;
      if (t > longest) {
        longest = t;
        where = car->transform().position();
      }
    }
  }
  std::printf(
      "[figures] level 2 for a minute: longest a car stood unheld %.1f s, at (%.1f, %.1f)\n",
      longest, where.x, where.z);
  EXPECT_LT(longest, 10.0f) << "a car stood at (" << where.x << ", " << where.z << ")";
}

// A stop zone across the southbound lane: the shipped car whose sensor enters it rests at once,
// damped, and 2 s later drives on with its driving drags.
TEST_F(CityTrafficTest, AStopZoneRestsATrafficCarForTwoSecondsThenItDrivesOn) {
  ASSERT_NO_FATAL_FAILURE(Load("Chapter1_Level_1"));
  QuietTheCity();
  engine::TrafficCar* car = PlaceCar(Vec3(-3.0f, 0.0f, 60.0f));
  ASSERT_NE(car, nullptr);
  engine::GameObject* zone =
      content::kit::Trigger("StopZone", Vec3(-3.0f, 1.0f, 35.0f), Vec3(5.0f, 2.0f, 1.0f));
  auto* signs = zone->AddComponent<game::AICarFollowSigns>();
  auto* body = car->GetComponent<engine::Rigidbody>();

  float stoppedAt = -1.0f;
  for (int i = 0; i < 30 * 20 && stoppedAt < 0.0f; ++i) {
    tw.Step(1);
    if (signs->myCar.get() == car) stoppedAt = engine::Time::time();
  }
  ASSERT_GE(stoppedAt, 0.0f) << "the car never reached the zone";
  EXPECT_TRUE(signs->StopCar);
  EXPECT_TRUE(car->stopFlag());
  EXPECT_LT(glm::length(body->velocity()), 0.01f);
  EXPECT_FLOAT_EQ(body->drag(), 20.0f);
  EXPECT_FLOAT_EQ(body->angularDrag(), 2.0f);
  const float restZ = car->transform().position().z;

  tw.StepSeconds(1.8f);
  EXPECT_TRUE(car->stopFlag());
  EXPECT_NEAR(car->transform().position().z, restZ, 0.05f);
  tw.StepSeconds(0.4f);
  EXPECT_FALSE(car->stopFlag());
  EXPECT_FLOAT_EQ(body->drag(), 0.1f);
  EXPECT_FLOAT_EQ(body->angularDrag(), 0.05f);
  tw.StepSeconds(3.0f);
  EXPECT_LT(car->transform().position().z, restZ - 5.0f) << "it never drove on";
}

// A signal crossing on the city's southbound lane, red first: its "Stop" volume holds the car on
// the approach, short of the line, until green; then it drives on over the crossing.
TEST_F(CityTrafficTest, ARedLightsStopVolumeHoldsTrafficUntilGreen) {
  ASSERT_NO_FATAL_FAILURE(Load("Chapter1_Level_1"));
  QuietTheCity();
  constexpr float kLine = 40.0f;
  content::roads::TrafficLight* light = content::roads::SignalCrossing(
      "TestSignal", {.stopLine = Vec3(0.0f, 0.0f, kLine), .yaw = 180.0f, .verge = 0.0f});
  light->firstPhase = content::roads::SignalPhase::Red;
  engine::TrafficCar* car = PlaceCar(Vec3(-3.0f, 0.0f, 80.0f));
  ASSERT_NE(car, nullptr);
  tw.Step(1);
  ASSERT_EQ(light->phase(), content::roads::SignalPhase::Red);

  float nearestNose = INFINITY;
  float heldFor = 0.0f;
  while (light->phase() == content::roads::SignalPhase::Red) {
    tw.Step(1);
    nearestNose = std::min(nearestNose, car->transform().position().z - 2.25f);
    if (car->held()) heldFor += Driver::kDt;
  }
  std::printf("[figures] red light: held %.1f s, nose %.2f m short of the line\n", heldFor,
              nearestNose - kLine);
  EXPECT_GT(nearestNose, kLine);
  EXPECT_GT(heldFor, 3.0f);
  EXPECT_TRUE(car->held());
  ASSERT_EQ(light->phase(), content::roads::SignalPhase::Green);
  tw.StepSeconds(0.1f);
  EXPECT_FALSE(car->held());
  tw.StepSeconds(4.0f);
  EXPECT_LT(car->transform().position().z, kLine - 8.0f) << "it never crossed on green";
}

// A walker of the city stands on the learner's lane ahead of the bus: driving into it costs one
// life, however many of the bus's colliders touch it, and the walker is held where it was hit.
TEST_F(CityTrafficTest, HittingAPedestrianCostsOneLife) {
  ASSERT_NO_FATAL_FAILURE(Load("Chapter1_Level_1"));
  QuietTheCity();
  PassIntroAndTouch();
  Driver driver(tw, *gm);
  const float start = driver.position().z;
  engine::GameObject* walker = engine::Instantiate(
      engine::Resources::LoadTemplate(content::traffic::PedestrianTemplatePaths()[0]),
      Vec3(3.0f, 0.0f, start + 25.0f), engine::Quaternion::Euler(0.0f, 90.0f, 0.0f));
  const float lives = gm->currentDamage;
  driver.DriveTo(3.0f, start + 60.0f, false, 15.0f,
                 [&] { return gm->currentDamage < lives || driver.position().z > start + 40.0f; });
  ASSERT_LT(gm->currentDamage, lives) << "the bus never hit the walker";
  driver.Coast(3.0f);
  EXPECT_FLOAT_EQ(gm->currentDamage, lives - 1.0f);
  EXPECT_EQ(game::VornGameConstants::reasonForLosing, game::ReasonGameLose::Damage);
  EXPECT_EQ(gm->currentGameState, game::AllGameStates::INGAME);
  EXPECT_GE(walker->GetComponent<engine::Rigidbody>()->mass(), 100000.0f);
}

}  // namespace
}  // namespace level_test
