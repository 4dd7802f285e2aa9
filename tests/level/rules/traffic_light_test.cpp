// The traffic light of the content: its cycle, its lamps, the triggers it shows, and cars
// taken through its crossing.
#include <gtest/gtest.h>

#include "content/roads/Paint.h"
#include "content/roads/Signals.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "game/level/rules/RestrictedArea.h"
#include "game/level/rules/TrafficDetector.h"
#include "tests/level/rules/RuleTestScene.h"

namespace rules_test {
namespace {

using content::roads::SignalPhase;
using content::roads::TrafficLight;

// A crossing for the northbound lanes with its stop line at z 0 (the detect trigger from 0 to 1,
// the main trigger from 1.5 to 6.5, the "Stop" volume from -7 to 0, the verges from x 6.65).
class TrafficLightTest : public RuleTest {
 protected:
  TrafficLight* light = nullptr;

  void SetUp() override {
    RuleTest::SetUp();
    sceneExtras = [] { content::roads::SignalCrossing("Signal", {}); };
    Begin();
    light = engine::FindObjectOfType<TrafficLight>();
    ASSERT_NE(light, nullptr);
    CarAt(-20.0f);
  }

  engine::Color Lamp(const engine::Ref<engine::MeshRenderer>& lamp) const {
    return lamp->sharedMaterial()->color();
  }
  // Steps until the light shows `phase` with at least `left` seconds of it to come.
  void WaitFor(SignalPhase phase, float left) {
    for (int i = 0; i < 30 * 60; ++i) {
      if (light->phase() == phase && light->phaseTimeLeft() >= left) return;
      tw.Step(1);
    }
    FAIL() << "the light never showed the phase";
  }
  game::TrafficDetector* Main() const {
    return light->mainTrigger->GetComponent<game::TrafficDetector>();
  }
};

TEST_F(TrafficLightTest, CyclesGreenAmberRedWithItsLampAndTheRedsTriggers) {
  ASSERT_TRUE(light->redLamp && light->amberLamp && light->greenLamp);
  ASSERT_TRUE(light->detectTrigger && light->stopVolume && light->mainTrigger);
  ASSERT_EQ(light->dodgeTriggers.size(), 2u);
  EXPECT_EQ(light->stopVolume->tag(), "Stop");
  EXPECT_TRUE(light->stopVolume->GetComponent<engine::BoxCollider>()->isTrigger());
  EXPECT_TRUE(light->detectTrigger->GetComponent<game::TrafficDetector>()->detect);
  for (const auto& dodge : light->dodgeTriggers) {
    EXPECT_TRUE(dodge->GetComponent<game::RestrictedArea>()->signalDodge);
  }

  // From the start of green: the phase at a time after it, lamps and what is shown.
  WaitFor(SignalPhase::Green, TrafficLight::kGreenSeconds - 0.05f);
  struct Case {
    float at;
    SignalPhase phase;
  };
  const Case cases[] = {{0.5f, SignalPhase::Green},  {11.9f, SignalPhase::Green},
                        {12.1f, SignalPhase::Amber}, {14.9f, SignalPhase::Amber},
                        {15.1f, SignalPhase::Red},   {24.9f, SignalPhase::Red},
                        {25.1f, SignalPhase::Green}, {37.1f, SignalPhase::Amber}};
  float now = 0.0f;
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.at << " s");
    tw.StepSeconds(c.at - now);
    now = c.at;
    ASSERT_EQ(light->phase(), c.phase);
    using namespace content::roads;
    EXPECT_EQ(Lamp(light->redLamp), c.phase == SignalPhase::Red ? kLampRed : kLampOff);
    EXPECT_EQ(Lamp(light->amberLamp), c.phase == SignalPhase::Amber ? kLampAmber : kLampOff);
    EXPECT_EQ(Lamp(light->greenLamp), c.phase == SignalPhase::Green ? kLampGreen : kLampOff);
    const bool red = c.phase == SignalPhase::Red;
    EXPECT_EQ(light->detectTrigger->activeSelf(), red);
    EXPECT_EQ(light->stopVolume->activeSelf(), red);
    for (const auto& dodge : light->dodgeTriggers) EXPECT_EQ(dodge->activeSelf(), red);
    EXPECT_TRUE(light->mainTrigger->activeSelf());
  }
}

// The car taken along the lane from behind the line through the crossing, in the phase given,
// or waiting at the line through a red.
struct CrossingCase {
  const char* name;
  SignalPhase phase;  // the phase the car crosses the line in
  float waitAt;       // where the car stands when red begins (0: it is not there)
  float livesLeft;
};

class TrafficLightCrossing : public TrafficLightTest,
                             public ::testing::WithParamInterface<CrossingCase> {};

TEST_P(TrafficLightCrossing, OnlyCrossingTheLineAgainstTheRedCosts) {
  const CrossingCase& c = GetParam();
  if (c.waitAt != 0.0f) {
    WaitFor(SignalPhase::Amber, 1.0f);
    CarAt(c.waitAt);
    WaitFor(SignalPhase::Red, 0.0f);
    tw.StepSeconds(1.0f);
  }
  WaitFor(c.phase, 2.0f);
  DriveAlong(c.waitAt != 0.0f ? c.waitAt : -6.0f, 8.0f);
  EXPECT_FLOAT_EQ(gm->currentDamage, c.livesLeft);
  if (c.livesLeft < 3.0f) {
    EXPECT_EQ(Notice(), "Breaking the signal will cost you a life!");
  }
}

// The car is 6 m long: at z -3.5 its nose is half a metre short of the line, at -2.5 half a
// metre over it, inside the detect trigger when red begins.
INSTANTIATE_TEST_SUITE_P(
    Phases, TrafficLightCrossing,
    ::testing::Values(CrossingCase{"OnGreen", SignalPhase::Green, 0.0f, 3.0f},
                      CrossingCase{"OnAmber", SignalPhase::Amber, 0.0f, 3.0f},
                      CrossingCase{"OnRed", SignalPhase::Red, 0.0f, 2.0f},
                      CrossingCase{"WaitsAtTheLineThenGreen", SignalPhase::Green, -3.5f, 3.0f},
                      CrossingCase{"WaitsOverTheLineThenGreen", SignalPhase::Green, -2.5f, 3.0f},
                      CrossingCase{"WaitsAtTheLineThenGoesOnRed", SignalPhase::Red, -3.5f, 2.0f}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TrafficLightTest, DrivingRoundTheLightOnAVergeDuringRedCostsALife) {
  for (const float x : {-9.0f, 10.0f}) {
    SCOPED_TRACE(x);
    const float lives = gm->currentDamage;
    WaitFor(SignalPhase::Green, 2.0f);
    DriveAlong(-6.0f, 8.0f, x);
    EXPECT_FLOAT_EQ(gm->currentDamage, lives);
    CarAt(-20.0f, x);
    WaitFor(SignalPhase::Red, 2.0f);
    DriveAlong(-6.0f, 8.0f, x);
    EXPECT_FLOAT_EQ(gm->currentDamage, lives - 1.0f);
    CarAt(-20.0f, x);
  }
}

TEST_F(TrafficLightTest, GreenForgetsTheRedForACarStillInTheCrossing) {
  WaitFor(SignalPhase::Red, 5.0f);
  DriveAlong(-6.0f, 4.0f);
  ASSERT_FLOAT_EQ(gm->currentDamage, 2.0f);
  ASSERT_TRUE(Main()->isRed);
  WaitFor(SignalPhase::Green, 0.0f);
  EXPECT_FALSE(Main()->isRed);
  tw.StepSeconds(1.0f);
  DriveAlong(4.0f, 20.0f);
  EXPECT_FLOAT_EQ(gm->currentDamage, 2.0f);
}

}  // namespace
}  // namespace rules_test
