#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/traffic/TrafficCar.h"
#include "tests/support/TestWorld.h"

using namespace engine;

namespace {

constexpr float kStep = 0.02f;  // one physics step a frame

// A street of our own: traffic cars on bodies and "Stop" volumes, on real physics.
struct TrafficTest : testing::Test {
  testing_support::TestWorld tw;

  void Steps(int n) { tw.Step(n, kStep); }
  void Seconds(float s) { Steps(static_cast<int>(s / kStep + 0.5f)); }

  // A car with its collider on a child, as the templates build it, riding clear of the ground.
  TrafficCar* Car(const Vec3& at, float yaw = 0.0f, float cruise = 8.0f) {
    GameObject* root = GameObject::Create("TrafficCar");
    root->transform().SetPositionAndRotation(at, Quaternion::Euler(0.0f, yaw, 0.0f));
    auto* body = root->AddComponent<Rigidbody>();
    body->mass(1200.0f);
    GameObject* shell = GameObject::Create("Shell", &root->transform());
    shell->transform().localPosition(Vec3(0.0f));
    shell->AddComponent<BoxCollider>()->size(Vec3(1.8f, 1.4f, 4.2f));
    auto* car = root->AddComponent<TrafficCar>();
    car->cruiseSpeed(cruise);
    return car;
  }

  BoxCollider* Volume(const std::string& name, const Vec3& at, const Vec3& size,
                      const std::string& tag = TrafficCar::kStopTag) {
    GameObject* go = GameObject::Create(name);
    go->tag(tag);
    go->transform().position(at);
    auto* box = go->AddComponent<BoxCollider>();
    box->size(size);
    box->isTrigger(true);
    return box;
  }

  static Rigidbody& Body(TrafficCar* car) { return *car->GetComponent<Rigidbody>(); }
  static float Along(TrafficCar* car) {
    return glm::dot(Body(car).velocity(), car->transform().forward());
  }
};

TEST_F(TrafficTest, DrivesAlongItsNoseUpToItsCruiseSpeedAndKeepsItsHeight) {
  TrafficCar* car = Car(Vec3(0.0f, 0.9f, 0.0f), 90.0f, 10.0f);
  Seconds(1.0f);
  // From rest at 3 m/s².
  EXPECT_NEAR(Along(car), 3.0f, 0.2f);
  Seconds(6.0f);
  EXPECT_NEAR(Along(car), 10.0f, 0.1f);
  const Vec3 p = car->transform().position();
  EXPECT_GT(p.x, 40.0f);
  EXPECT_NEAR(p.z, 0.0f, 0.01f);
  EXPECT_NEAR(p.y, 0.9f, 0.001f);
  EXPECT_FALSE(car->held());
}

TEST_F(TrafficTest, ComesToRestAtOnceInAStopVolumeAndNotForOtherTriggers) {
  Volume("Checkpoint", Vec3(0.0f, 1.0f, 12.0f), Vec3(6.0f, 3.0f, 1.0f), "Untagged");
  BoxCollider* stop = Volume("Stop", Vec3(0.0f, 1.0f, 30.0f), Vec3(6.0f, 3.0f, 1.0f));
  TrafficCar* car = Car(Vec3(0.0f, 0.9f, 0.0f));
  for (int i = 0; i < 500 && !car->held(); ++i) Steps(1);
  ASSERT_TRUE(car->held());
  EXPECT_TRUE(car->stopFlag());
  // It stopped where it met the volume: front just past its near face, within two steps' travel.
  const float front = car->transform().position().z + 2.1f;
  EXPECT_GT(front, 29.5f);
  EXPECT_LT(front, 29.5f + 2.0f * 8.0f * kStep);
  EXPECT_EQ(Body(car).velocity(), Vec3(0.0f));
  EXPECT_FLOAT_EQ(Body(car).drag(), 20.0f);
  EXPECT_FLOAT_EQ(Body(car).angularDrag(), 2.0f);
  ASSERT_EQ(car->StopVolumes().size(), 1u);
  EXPECT_EQ(car->StopVolumes()[0], stop);
  Seconds(3.0f);
  EXPECT_TRUE(car->held());
  EXPECT_LT(Body(car).speed(), 0.01f);
}

// However the volume goes, the hold ends at the next physics step and the car drives on.
struct HoldEnd {
  const char* name;
  std::function<void(BoxCollider& volume, TrafficCar& car)> end;
};
std::ostream& operator<<(std::ostream& os, const HoldEnd& c) { return os << c.name; }

struct HoldEndTest : TrafficTest, testing::WithParamInterface<HoldEnd> {};

TEST_P(HoldEndTest, EndsAtTheNextStepAndTheCarDrivesOn) {
  BoxCollider* stop = Volume("Stop", Vec3(0.0f, 1.0f, 6.0f), Vec3(6.0f, 3.0f, 1.0f));
  TrafficCar* car = Car(Vec3(0.0f, 0.9f, 0.0f));
  for (int i = 0; i < 200 && !car->held(); ++i) Steps(1);
  ASSERT_TRUE(car->held());
  Seconds(1.0f);
  ASSERT_TRUE(car->held());

  GetParam().end(*stop, *car);
  Steps(1);
  EXPECT_FALSE(car->held());
  EXPECT_FALSE(car->stopFlag());
  EXPECT_TRUE(car->StopVolumes().empty());
  EXPECT_FLOAT_EQ(Body(car).drag(), 0.1f);
  EXPECT_FLOAT_EQ(Body(car).angularDrag(), 0.05f);
  Seconds(1.0f);
  EXPECT_GT(Along(car), 2.5f);
}

INSTANTIATE_TEST_SUITE_P(
    Ways, HoldEndTest,
    testing::Values(
        HoldEnd{"VolumeHidden",
                [](BoxCollider& v, TrafficCar&) { v.gameObject().SetActive(false); }},
        HoldEnd{"VolumeDisabled", [](BoxCollider& v, TrafficCar&) { v.enabled(false); }},
        HoldEnd{"VolumeDestroyed", [](BoxCollider& v, TrafficCar&) { Destroy(&v.gameObject()); }},
        HoldEnd{
            "VolumeMovedAway",
            [](BoxCollider& v, TrafficCar&) { v.transform().position(Vec3(50.0f, 1.0f, 6.0f)); }},
        // Hidden inside it and shown again clear of it: hiding forgot the overlap.
        HoldEnd{"CarHiddenAndShownElsewhere",
                [](BoxCollider&, TrafficCar& car) {
                  car.gameObject().SetActive(false);
                  car.transform().position(Vec3(20.0f, 0.9f, 0.0f));
                  car.gameObject().SetActive(true);
                }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TrafficTest, OverlappingVolumesHoldUntilTheLastGoesWhateverClearsTheFlag) {
  BoxCollider* light = Volume("RedLight", Vec3(0.0f, 1.0f, 6.0f), Vec3(6.0f, 3.0f, 1.0f));
  // Both begin where the car meets them.
  BoxCollider* crossing = Volume("Crossing", Vec3(0.0f, 1.0f, 6.5f), Vec3(6.0f, 3.0f, 2.0f));
  TrafficCar* car = Car(Vec3(0.0f, 0.9f, 0.0f));
  for (int i = 0; i < 200 && !car->held(); ++i) Steps(1);
  Steps(2);
  ASSERT_EQ(car->StopVolumes().size(), 2u);

  // One volume goes and the flag is cleared: the other still holds the car.
  crossing->gameObject().SetActive(false);
  car->stopFlag(false);
  Seconds(1.0f);
  EXPECT_TRUE(car->held());
  EXPECT_LT(Body(car).speed(), 0.01f);
  ASSERT_EQ(car->StopVolumes().size(), 1u);
  EXPECT_EQ(car->StopVolumes()[0], light);

  // The crossing's volume shown again holds it anew; both gone, it drives on.
  crossing->gameObject().SetActive(true);
  Steps(1);
  EXPECT_EQ(car->StopVolumes().size(), 2u);
  light->gameObject().SetActive(false);
  crossing->gameObject().SetActive(false);
  Steps(1);
  EXPECT_FALSE(car->held());
  Seconds(1.0f);
  EXPECT_GT(Along(car), 2.5f);
}

// A volume and a car rolling at 8 m/s meet with the car somewhere over it: the volume shown
// round the car (a light turning red), or the car coming in there (a spawn). A car whose front is
// inside is held where it is; one whose front is past the far side, its tail still inside, drives
// on out rather than standing beyond the line. One that drives in is held, however thin the
// volume.
struct Meeting {
  const char* name;
  float depth;   // of the volume along the road: a signal's approach, a barrier's stopper
  float yaw;     // of the road
  float front;   // the car's front, metres past the volume's far side
  bool showCar;  // the car comes in, rather than the volume being shown
  bool held;
};
std::ostream& operator<<(std::ostream& os, const Meeting& c) { return os << c.name; }

struct MeetingTest : TrafficTest, testing::WithParamInterface<Meeting> {};

TEST_P(MeetingTest, HoldsACarWhoseFrontIsInsideAndLetsOneOnItsWayOutDriveOn) {
  const Meeting& m = GetParam();
  const Quat road = Quaternion::Euler(0.0f, m.yaw, 0.0f);
  const Vec3 nose = road * Vector3::forward;
  constexpr float kFarSide = 20.0f;
  BoxCollider* volume =
      Volume("Stop", road * Vec3(0.0f, 1.0f, kFarSide - m.depth * 0.5f), Vec3(4.0f, 3.0f, m.depth));
  volume->transform().rotation(road);
  if (!m.showCar) volume->gameObject().SetActive(false);
  TrafficCar* car = Car(road * Vec3(0.0f, 0.9f, kFarSide + m.front - 2.1f), m.yaw);
  if (m.showCar) car->gameObject().SetActive(false);
  (m.showCar ? car->gameObject() : volume->gameObject()).SetActive(true);
  Body(car).velocity(nose * 8.0f);
  const float start = glm::dot(car->transform().position(), nose);

  Seconds(0.5f);
  EXPECT_EQ(car->held(), m.held);
  EXPECT_EQ(car->stopFlag(), m.held);
  Seconds(1.5f);
  const float front = glm::dot(car->transform().position(), nose) + 2.1f;
  if (m.held) {
    EXPECT_TRUE(car->held());
    EXPECT_LT(Body(car).speed(), 0.01f);
    // Within two steps' travel, as the overlap is heard.
    EXPECT_LT(front, kFarSide + 2.0f * 8.0f * kStep) << "stood at the far side, not past it";
    EXPECT_EQ(car->StopVolumes(), (std::vector<Collider*>{volume}));
  } else {
    EXPECT_FALSE(car->held());
    EXPECT_FALSE(car->stopFlag());
    EXPECT_GT(glm::dot(car->transform().position(), nose) - start, 14.0f) << "it drove on";
    EXPECT_TRUE(car->StopVolumes().empty());
  }
}

INSTANTIATE_TEST_SUITE_P(
    Where, MeetingTest,
    testing::Values(Meeting{"RedOverTheApproach", 7.0f, 0.0f, -3.0f, false, true},
                    Meeting{"RedJustShortOfTheLine", 7.0f, -90.0f, -0.1f, false, true},
                    Meeting{"RedJustOverTheLine", 7.0f, 0.0f, 0.5f, false, false},
                    Meeting{"RedOverACarOnItsWayOut", 7.0f, -90.0f, 2.4f, false, false},
                    Meeting{"CarInOnTheApproach", 7.0f, -90.0f, -3.0f, true, true},
                    Meeting{"CarInOverTheLine", 7.0f, -90.0f, 2.4f, true, false},
                    Meeting{"BarrierOnItsNose", 1.0f, 90.0f, -0.5f, false, true},
                    Meeting{"BarrierOverItsMiddle", 1.0f, 90.0f, 1.6f, false, false},
                    Meeting{"ThinOneDrivenInto", 0.1f, 0.0f, -3.0f, false, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TrafficTest, AVolumeThatLetACarOutStillHoldsTheNextOneIn) {
  BoxCollider* volume = Volume("Stop", Vec3(0.0f, 1.0f, 16.5f), Vec3(4.0f, 3.0f, 7.0f));
  volume->gameObject().SetActive(false);
  TrafficCar* leaving = Car(Vec3(0.0f, 0.9f, 20.3f));
  TrafficCar* coming = Car(Vec3(0.0f, 0.9f, -10.0f));
  Body(leaving).velocity(Vector3::forward * 8.0f);
  volume->gameObject().SetActive(true);
  for (int i = 0; i < 300 && !coming->held(); ++i) Steps(1);
  ASSERT_TRUE(coming->held());
  EXPECT_FALSE(leaving->held());
  EXPECT_GT(leaving->transform().position().z, 30.0f);
  // The first car's pass left no mark: the one that came in is held until the volume goes.
  coming->stopFlag(false);
  Seconds(2.0f);
  EXPECT_TRUE(coming->held());
  EXPECT_LT(coming->transform().position().z + 2.1f, 13.5f);
  volume->gameObject().SetActive(false);
  Seconds(1.0f);
  EXPECT_FALSE(coming->held());
  EXPECT_GT(Along(coming), 2.5f);
}

TEST_F(TrafficTest, StopHoldsOneCarTwoSecondsFromItsLatestCall) {
  TrafficCar* stopped = Car(Vec3(0.0f, 0.9f, 0.0f));
  TrafficCar* other = Car(Vec3(10.0f, 0.9f, 0.0f));
  Seconds(2.0f);
  ASSERT_GT(Along(stopped), 5.0f);

  stopped->Stop();
  EXPECT_TRUE(stopped->held());
  EXPECT_EQ(Body(stopped).velocity(), Vec3(0.0f));
  EXPECT_FLOAT_EQ(Body(stopped).drag(), 20.0f);
  Seconds(1.0f);
  stopped->Stop();  // again: two seconds from here
  Seconds(1.9f);
  EXPECT_TRUE(stopped->held());
  EXPECT_LT(Body(stopped).speed(), 0.01f);
  Seconds(0.2f);
  EXPECT_FALSE(stopped->held());
  EXPECT_FALSE(stopped->stopFlag());
  EXPECT_FLOAT_EQ(Body(stopped).drag(), 0.1f);
  EXPECT_GT(Along(other), 7.5f);  // never held
  Seconds(1.0f);
  EXPECT_GT(Along(stopped), 2.5f);

  // Clearing the flag ends a stop early, and takes its release with it: a flag set later holds
  // until it is cleared.
  stopped->Stop();
  Seconds(0.5f);
  stopped->stopFlag(false);
  Seconds(1.0f);
  EXPECT_GT(Along(stopped), 2.5f);
  stopped->stopFlag(true);
  Seconds(3.0f);
  EXPECT_TRUE(stopped->held());
  EXPECT_LT(Body(stopped).speed(), 0.01f);
}

TEST_F(TrafficTest, AStopInsideAVolumeEndsWithTheCarStillHeld) {
  Volume("Stop", Vec3(0.0f, 1.0f, 6.0f), Vec3(6.0f, 3.0f, 1.0f));
  TrafficCar* car = Car(Vec3(0.0f, 0.9f, 0.0f));
  for (int i = 0; i < 200 && !car->held(); ++i) Steps(1);
  car->Stop();
  Seconds(3.0f);
  EXPECT_TRUE(car->held());
  EXPECT_LT(Body(car).speed(), 0.01f);
}

TEST_F(TrafficTest, AllFindsEveryCarHiddenOnesToo) {
  TrafficCar* a = Car(Vec3(0.0f, 0.9f, 0.0f));
  TrafficCar* b = Car(Vec3(10.0f, 0.9f, 0.0f));
  b->gameObject().SetActive(false);
  EXPECT_EQ(TrafficCar::All(), (std::vector<TrafficCar*>{a, b}));
}

TEST_F(TrafficTest, BadSettingsAndAMissingBodyAreReportedAndChangeNothing) {
  LogCapture log;
  TrafficCar* car = Car(Vec3(0.0f, 0.9f, 0.0f), 0.0f, 6.0f);
  car->cruiseSpeed(-3.0f);
  car->cruiseSpeed(NAN);
  car->acceleration(0.0f);
  EXPECT_EQ(log.Count(LogLevel::Warning), 3);
  EXPECT_FLOAT_EQ(car->cruiseSpeed(), 6.0f);
  EXPECT_FLOAT_EQ(car->acceleration(), 3.0f);

  GameObject* bare = GameObject::Create("NoBody");
  auto* lonely = bare->AddComponent<TrafficCar>();
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "has no rigid body"));
  lonely->Stop();
  Seconds(3.0f);
  EXPECT_FALSE(lonely->held());
  EXPECT_EQ(bare->transform().position(), Vec3(0.0f));
}

}  // namespace
