#include <cmath>
#include <cstdio>

#include <gtest/gtest.h>

#include "content/roads/Signals.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/level/guidance/Checkpointer.h"
#include "game/level/guidance/Compass.h"
#include "game/level/guidance/DisplayPointer.h"
#include "game/level/guidance/Gates.h"
#include "game/level/parking/MainParker.h"
#include "tests/level/PlayFixture.h"
#include "tests/support/game/LevelDriver.h"

namespace level_test {

using testing_support::Driver;
namespace {

constexpr float kLane = 3.0f;

engine::Vec3 Flat(engine::Vec3 v) {
  v.y = 0.0f;
  return glm::normalize(v);
}

// Level 1 on the real city and bus: the compass shows with the controls once the passengers are
// in and points at each bay in turn; the green arrow leads through the three checkpoints up the
// avenue and goes after the last; the first bay served turns the pointer arrows to the yellow bay.
TEST_F(PlayFixture, LevelOnesGuidesLeadTheBusUpTheAvenue) {
  LoadLevel("Chapter1_Level_1");
  game::Compass* compass = gm->tempCompass.get();
  ASSERT_NE(compass, nullptr);
  auto* run = engine::FindObjectOfType<game::Checkpointer>();
  ASSERT_NE(run, nullptr);
  ASSERT_EQ(run->cp.size(), 4u);
  ASSERT_TRUE(run->arrow);
  TurnTheIntroPagesAndTouch();
  tw.StepSeconds(1.5f);
  EXPECT_FALSE(compass->gameObject().activeSelf()) << "hidden while the passengers board";
  EXPECT_FALSE(run->arrow->activeSelf()) << "out of the way of the passengers' framing";
  ASSERT_NO_FATAL_FAILURE(WaitForTheControls());
  ASSERT_TRUE(compass->gameObject().activeSelf()) << "shown with the controls";
  tw.StepSeconds(0.1f);
  EXPECT_TRUE(run->arrow->activeSelf()) << "back once the view is the player's";
  Driver driver(tw, *gm);
  const engine::Vec3 toBay =
      gm->allParkings[0]->transform().position() - compass->transform().position();
  EXPECT_GT(glm::dot(Flat(compass->transform().forward()), Flat(toBay)), 0.99f);

  // Past checkpoints 1 and 2: the arrow points on at 3.
  ASSERT_TRUE(driver.DriveTo(kLane, -66.0f, false, 60.0f, [&] { return run->lookAtIndex == 3; }));
  driver.Coast(1.0f);
  EXPECT_TRUE(run->arrow->activeSelf());
  const engine::Vec3 toThree = run->cp[3]->position() - run->arrow->transform().position();
  EXPECT_GT(glm::dot(run->arrow->transform().forward(), glm::normalize(toThree)), 0.99f);

  // Past the last one the arrow goes; the first bay then brings up the pointer to the second.
  auto* pointer = gm->tempObject->GetComponent<game::DisplayPointer>();
  ASSERT_NE(pointer, nullptr);
  ASSERT_TRUE(driver.DriveTo(kLane, -40.0f, false, 60.0f, [&] { return gm->IsServed(0); }));
  EXPECT_FALSE(run->arrow->activeSelf());
  EXPECT_EQ(run->lookAtIndex, 4);
  EXPECT_TRUE(pointer->pointingArrows->activeSelf());
  EXPECT_EQ(pointer->_object.get(), &gm->allParkings[1]->transform());
  driver.Coast(2.0f);
  const engine::Vec3 toYellow =
      gm->allParkings[1]->transform().position() - compass->transform().position();
  EXPECT_GT(glm::dot(Flat(compass->transform().forward()), Flat(toYellow)), 0.99f);
  driver.Coast(3.2f);
  EXPECT_FALSE(pointer->pointingArrows->activeSelf());
  std::printf("[figures] level 1: checkpoints passed, first bay served at %.1f s\n",
              engine::Time::timeSinceLevelLoad());
}

// Level 2: the barrier ahead of the bus lifts as it drives up and stays up; the two gate leaves
// before the depot bay swing open as the bus passes the checkpoint, before it reaches them.
TEST_F(PlayFixture, LevelTwosBarrierAndGateOpenForTheBus) {
  LoadLevel("Chapter1_Level_2");
  engine::Transform* arm = engine::GameObject::Find("ExitBarrier")->transform().Find("Arm");
  ASSERT_NE(arm, nullptr);
  const auto gates = engine::FindObjectsOfType<game::Gateentry>();
  ASSERT_EQ(gates.size(), 2u);
  auto armLift = [&] {
    return glm::degrees(std::asin(arm->TransformDirection(engine::Vector3::left).y));
  };
  // How far a leaf has swung from across the lane.
  auto swing = [](const game::Gateentry& g) {
    const engine::Vec3 along =
        g.transform().TransformDirection(engine::Vec3(g.isRight ? -1.0f : 1.0f, 0.0f, 0.0f));
    return glm::degrees(std::atan2(along.z, std::abs(along.x)));
  };
  PassIntroAndTouch();
  Driver driver(tw, *gm);
  EXPECT_NEAR(armLift(), 0.0f, 0.5f);
  float busAtArm = -1.0f;
  ASSERT_TRUE(driver.DriveTo(kLane, -60.0f, false, 60.0f, [&] {
    const float nose = driver.position().z + 5.5f;
    if (busAtArm < 0.0f && nose >= -104.0f) busAtArm = armLift();
    return gm->IsServed(0);
  }));
  EXPECT_NEAR(armLift(), 80.0f, 0.5f);
  EXPECT_GT(busAtArm, 60.0f);
  EXPECT_EQ(engine::GameObject::Find("ExitBarrierTrigger"), nullptr);

  // On to the crossing; through it on green, and on past the gate.
  ASSERT_TRUE(driver.DriveTo(kLane, -27.5f, false, 60.0f, [&] {
    return std::abs(driver.position().z + 27.5f) < 0.5f && std::abs(driver.along()) < 0.05f;
  }));
  const auto* light = engine::FindObjectOfType<content::roads::TrafficLight>();
  ASSERT_NE(light, nullptr);
  for (int i = 0; i < 30 * 30 && !(light->phase() == content::roads::SignalPhase::Green &&
                                   light->phaseTimeLeft() >= 6.0f);
       ++i) {
    driver.Coast(Driver::kDt);
  }
  for (const auto* g : gates) EXPECT_NEAR(swing(*g), 0.0f, 0.5f);
  float leastSwingAtGate = 90.0f;
  ASSERT_TRUE(driver.DriveTo(kLane, 45.0f, false, 60.0f, [&] {
    const float nose = driver.position().z + 5.5f;
    if (nose >= 21.0f) {
      for (const auto* g : gates) leastSwingAtGate = std::min(leastSwingAtGate, swing(*g));
    }
    return nose >= 24.0f;
  }));
  std::printf(
      "[figures] level 2: arm up %.0f deg as the nose reached it; leaves open %.0f deg "
      "as the nose reached them\n",
      busAtArm, leastSwingAtGate);
  EXPECT_GT(leastSwingAtGate, 60.0f);
  driver.Coast(2.0f);
  for (const auto* g : gates) EXPECT_NEAR(swing(*g), 90.0f, 0.5f);
}

}  // namespace
}  // namespace level_test
