#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/traffic/TrafficCar.h"
#include "game/level/rules/TrainTrigger.h"
#include "tests/level/LevelTestScene.h"

namespace level_test {
namespace {

using engine::GameObject;
using engine::TrafficCar;
using engine::Vec3;

GameObject* StopVolume(const std::string& name, const Vec3& at) {
  GameObject* go = GameObject::Create(name);
  go->tag(TrafficCar::kStopTag);
  go->transform().position(at);
  auto* box = go->AddComponent<engine::BoxCollider>();
  box->size(Vec3(6.0f, 3.0f, 1.0f));
  box->isTrigger(true);
  return go;
}

// A traffic car driving north from `at`.
TrafficCar* TrafficCarAt(const Vec3& at) {
  GameObject* go = GameObject::Create("TrafficCar");
  go->transform().position(at);
  go->AddComponent<engine::Rigidbody>()->mass(1200.0f);
  go->AddComponent<engine::BoxCollider>()->size(Vec3(1.8f, 1.4f, 4.2f));
  return go->AddComponent<TrafficCar>();
}

// A crossing of our own: its trigger ahead of the stub car, a train that rolls north when its
// controller is enabled, and two stoppers across lanes east of the road, at z = 0.
class TrainTriggerTest : public LevelTest {
 protected:
  static constexpr float kTrainSpeed = 5.0f;
  game::Train_Trigger* crossing = nullptr;
  engine::Animator* train = nullptr;
  GameObject* stoppers[2] = {};

  void SetUp() override {
    sceneExtras = [] {
      GameObject* zone = GameObject::Create("Crossing");
      zone->transform().position(Vec3(0.0f, 0.0f, 10.0f));
      auto* box = zone->AddComponent<engine::BoxCollider>();
      box->size(Vec3(6.0f, 3.0f, 2.0f));
      box->isTrigger(true);
      auto* trigger = zone->AddComponent<game::Train_Trigger>();

      auto controller = std::make_shared<engine::AnimatorController>("Train");
      controller->AddLayer("Base").AddState("Run").rootVelocity = Vec3(0.0f, 0.0f, kTrainSpeed);
      GameObject* trainGo = GameObject::Create("Train");
      trainGo->transform().position(Vec3(-30.0f, 0.0f, 0.0f));
      auto* animator = trainGo->AddComponent<engine::Animator>(controller);
      animator->enabled(false);
      trigger->allTrainAnimators.emplace_back(animator);
      trigger->stoppers.emplace_back(StopVolume("StopperA", Vec3(20.0f, 1.0f, 0.0f)));
      trigger->stoppers.emplace_back(StopVolume("StopperB", Vec3(40.0f, 1.0f, 0.0f)));
    };
    Load();
    crossing = engine::FindObjectOfType<game::Train_Trigger>();
    ASSERT_NE(crossing, nullptr);
    train = crossing->allTrainAnimators[0].get();
    stoppers[0] = crossing->stoppers[0].get();
    stoppers[1] = crossing->stoppers[1].get();
  }

  void Enter() {
    PlaceCar(Vec3(0.0f, 1.0f, 10.0f), 0.0f);
    tw.Step(1);
  }
  void Leave() {
    PlaceCar(Vec3(0.0f, 1.0f, -20.0f), 0.0f);
    tw.Step(1);
  }
  bool Lowered() const { return stoppers[0]->activeSelf() && stoppers[1]->activeSelf(); }
  bool Lifted() const { return !stoppers[0]->activeSelf() && !stoppers[1]->activeSelf(); }
};

TEST_F(TrainTriggerTest, StoppersAreHiddenAndTheTrainStillUntilTheCarComesIn) {
  EXPECT_TRUE(Lifted());
  tw.StepSeconds(1.0f);
  EXPECT_FALSE(train->enabled());
  EXPECT_EQ(train->transform().position(), Vec3(-30.0f, 0.0f, 0.0f));

  // Something other than the player's car starts nothing.
  TrafficCar* passer = TrafficCarAt(Vec3(2.5f, 1.0f, 4.0f));
  tw.StepSeconds(3.0f);
  EXPECT_GT(passer->transform().position().z, 12.0f);
  EXPECT_FALSE(train->enabled());
  EXPECT_TRUE(Lifted());

  Enter();
  EXPECT_TRUE(train->enabled());
  EXPECT_TRUE(Lowered());
  tw.StepSeconds(1.0f);
  EXPECT_NEAR(train->transform().position().z, kTrainSpeed, 0.5f);
}

// What the release 7 s after the car came in does to a traffic car, by what holds it.
struct ReleaseCase {
  const char* name;
  // Sets up the car (driving north from z = -6 in its lane) and what holds it.
  std::function<TrafficCar*()> place;
  bool heldAfterRelease;
};
std::ostream& operator<<(std::ostream& os, const ReleaseCase& c) { return os << c.name; }

class TrainReleaseTest : public TrainTriggerTest,
                         public ::testing::WithParamInterface<ReleaseCase> {};

TEST_P(TrainReleaseTest, ReleasesEveryTrafficCarButOneInsideAnotherStop) {
  Enter();
  TrafficCar* car = GetParam().place();
  tw.StepSeconds(3.0f);
  ASSERT_TRUE(car->held());
  EXPECT_LT(car->GetComponent<engine::Rigidbody>()->speed(), 0.01f);

  // Still held just before the release, then let go or kept, as the case says.
  tw.StepSeconds(game::Train_Trigger::kReleaseSeconds - 3.0f - 0.1f);
  EXPECT_TRUE(Lowered());
  EXPECT_TRUE(car->held());
  tw.StepSeconds(0.2f);
  EXPECT_TRUE(Lifted());
  EXPECT_FALSE(car->stopFlag());
  tw.StepSeconds(1.0f);
  EXPECT_EQ(car->held(), GetParam().heldAfterRelease);
  const float speed = car->GetComponent<engine::Rigidbody>()->speed();
  if (GetParam().heldAfterRelease) {
    EXPECT_LT(speed, 0.01f);
  } else {
    EXPECT_GT(speed, 2.0f);
  }
}

INSTANTIATE_TEST_SUITE_P(
    ByWhatHoldsIt, TrainReleaseTest,
    ::testing::Values(ReleaseCase{"ItsStopper",
                                  [] { return TrafficCarAt(Vec3(20.0f, 1.0f, -6.0f)); }, false},
                      ReleaseCase{"ItsFlagForAnotherReason",
                                  [] {
                                    TrafficCar* car = TrafficCarAt(Vec3(30.0f, 1.0f, -6.0f));
                                    car->stopFlag(true);
                                    return car;
                                  },
                                  false},
                      // A red light's volume, still showing when the crossing lets the traffic go.
                      ReleaseCase{"AnotherStopVolume",
                                  [] {
                                    StopVolume("RedLight", Vec3(60.0f, 1.0f, 0.0f));
                                    return TrafficCarAt(Vec3(60.0f, 1.0f, -6.0f));
                                  },
                                  true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TrainTriggerTest, EachEntrySchedulesItsOwnReleaseAndRestartsNothing) {
  Enter();
  const float first = engine::Time::timeSinceLevelLoad();
  tw.StepSeconds(2.0f);
  const float trainZ = train->transform().position().z;
  // Out and in again while the barriers are down: the train runs on, the first release keeps
  // its time and a second one follows.
  Leave();
  Enter();
  EXPECT_GT(train->transform().position().z, trainZ);
  TrafficCar* flagged = TrafficCarAt(Vec3(30.0f, 1.0f, -6.0f));
  tw.StepSeconds(first + game::Train_Trigger::kReleaseSeconds + 0.1f -
                 engine::Time::timeSinceLevelLoad());
  EXPECT_TRUE(Lifted());
  // Stopped once the first release has gone: the second one lets it go.
  flagged->stopFlag(true);
  tw.StepSeconds(1.5f);
  EXPECT_TRUE(flagged->held());
  tw.StepSeconds(1.0f);
  EXPECT_FALSE(flagged->held());

  // In again after the release: the barriers come down once more and lift 7 s later.
  Leave();
  Enter();
  EXPECT_TRUE(Lowered());
  tw.StepSeconds(game::Train_Trigger::kReleaseSeconds - 0.1f);
  EXPECT_TRUE(Lowered());
  tw.StepSeconds(0.2f);
  EXPECT_TRUE(Lifted());
  EXPECT_TRUE(train->enabled());
}

}  // namespace
}  // namespace level_test
