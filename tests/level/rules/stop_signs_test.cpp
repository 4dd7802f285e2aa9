#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "content/kit/Kit.h"
#include "content/roads/Signs.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "game/level/rules/StopSigns.h"
#include "tests/level/rules/RuleTestScene.h"

namespace rules_test {
namespace {

using engine::Vec3;
using game::ReasonGameLose;
using game::VornGameConstants;

// The suite of the cases with no fixture of their own. The signs stand along x = 0 running
// north, and HoldAt gives the car the raw speed each case names.
using SignsTest = RuleTest;

// The line crosses x = 0 at z = 30. With the stub car 6 m long, a car centred at z = 25 has its
// front in the zone short of the stopper, at 27.5 its front is on the stopper, at 35 it sits in
// the wrong-way entry beyond, and at 15 it is clear of everything.
constexpr float kLineZ = 30.0f;
constexpr float kApproach = 15.0f;
constexpr float kAtLine = 25.0f;
constexpr float kOnStopper = 27.5f;
constexpr float kWrongWay = 35.0f;

content::roads::StopLine Line(bool wrongWay = false, bool instantLoss = false) {
  return {.at = Vec3(0, 0, kLineZ), .wrongWayEntry = wrongWay, .instantLoss = instantLoss};
}

engine::GameObject* Judge(const char* sign) {
  engine::GameObject* root = engine::GameObject::Find(sign);
  engine::Transform* judge = root ? root->transform().Find("Judge") : nullptr;
  return judge ? &judge->gameObject() : nullptr;
}

struct SlowDownCase {
  const char* name;
  bool yield;
  float speed;  // raw, at the line
  bool paid;
};

class StopSignPays : public RuleTest, public ::testing::WithParamInterface<SlowDownCase> {};

TEST_P(StopSignPays, ACarThatComesDownToTheSignsSpeedAtTheLine) {
  const SlowDownCase& c = GetParam();
  sceneExtras = [yield = c.yield] {
    yield ? content::roads::YieldSign("Sign", Line()) : content::roads::StopSign("Sign", Line());
  };
  Begin();
  HoldAt(kApproach, c.speed);
  HoldAt(kAtLine, c.speed, 10);
  EXPECT_EQ(CoinsChange(), c.paid ? 100 : 0);
  EXPECT_EQ(gm->totalCreditsEarned, c.paid ? 100 : 0);
  EXPECT_EQ(Shown(ui->rewardPenaltyObj), c.paid);
  if (c.paid) {
    EXPECT_EQ(Text(ui->coinsRewardText), "+100 coins added!!");
    EXPECT_EQ(Text(ui->rewardText), c.yield ? "Yield sign followed!" : "Stop sign followed!");
  }
  // A paid sign stops judging; the sign itself stays by the road.
  ASSERT_NE(Judge("Sign"), nullptr);
  EXPECT_EQ(Judge("Sign")->activeSelf(), !c.paid);
  EXPECT_TRUE(engine::GameObject::Find("Post")->activeInHierarchy());

  // Once per sign: away, back, and stopped at the line again.
  HoldAt(kApproach, 0.0f);
  HoldAt(kAtLine, 0.0f, 10);
  EXPECT_EQ(CoinsChange(), 100);
}

INSTANTIATE_TEST_SUITE_P(Signs, StopSignPays,
                         ::testing::Values(SlowDownCase{"StopAt1", false, 1.0f, true},
                                           SlowDownCase{"StopAt1_01", false, 1.01f, false},
                                           SlowDownCase{"YieldAt20", true, 20.0f, true},
                                           SlowDownCase{"YieldAt20_5", true, 20.5f, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SignsTest, ACarFromTheWrongWayIsPaidOnlyAfterLeavingTheSign) {
  sceneExtras = [] { content::roads::StopSign("Sign", Line(/*wrongWay=*/true)); };
  Begin();
  HoldAt(kWrongWay, 0.0f);
  HoldAt(kAtLine, 0.0f, 10);
  EXPECT_EQ(CoinsChange(), 0);
  HoldAt(kApproach, 0.0f);
  HoldAt(kAtLine, 0.0f, 10);
  EXPECT_EQ(CoinsChange(), 100);
}

struct RunCase {
  const char* name;
  bool instantGameOver;
  bool reviveOn;
  bool invincibleFreeDrive;
  bool stoppedFirst;  // came to a full stop at the line before driving on
  bool lost;
};

// A sign that judges running it, as a scene would set one up: the zone over the line (z 26.5 to
// 31, as the content's) with its stopper, across the lane beyond the line, as its first child.
class StopSign1Runs : public RuleTest, public ::testing::WithParamInterface<RunCase> {};

TEST_P(StopSign1Runs, JudgeACarThatReachesTheStopper) {
  const RunCase& c = GetParam();
  sceneExtras = [instant = c.instantGameOver] {
    engine::GameObject* zone =
        content::kit::Trigger("Zone", Vec3(0, 1.5f, 28.75f), Vec3(6, 3, 4.5f));
    engine::GameObject* stopper =
        content::kit::Trigger("Stopper", Vec3(0, 0, 1.75f), Vec3(6, 3, 1), &zone->transform());
    zone->AddComponent<game::StopSign1>();
    auto* judge = stopper->AddComponent<game::StopSign1>();
    judge->isStopper = true;
    judge->instantGameOver = instant;
  };
  Begin();
  game::GameConstants::isReviveOn = c.reviveOn;
  if (c.invincibleFreeDrive) FreeDrive(true, true);
  VornGameConstants::reasonForLosing = ReasonGameLose::TimeOver;
  const float lives = gm->currentDamage;

  HoldAt(kApproach, 10.0f);
  HoldAt(kAtLine, c.stoppedFirst ? 0.5f : 10.0f);
  HoldAt(kOnStopper, 10.0f, 1);
  EXPECT_EQ(Lost(), c.lost);
  EXPECT_EQ(gm->currentDamage, c.lost ? 0.0f : lives);
  EXPECT_EQ(VornGameConstants::reasonForLosing,
            c.lost ? ReasonGameLose::Damage : ReasonGameLose::TimeOver);
  EXPECT_EQ(CoinsChange(), 0);
  EXPECT_FALSE(Shown(ui->rewardPenaltyObj));
}

INSTANTIATE_TEST_SUITE_P(
    Signs, StopSign1Runs,
    ::testing::Values(RunCase{"PlainSignCostsNothing", false, false, false, false, false},
                      RunCase{"InstantLoss", true, false, false, false, true},
                      RunCase{"InstantLossWhileReviveIsOn", true, true, false, false, true},
                      RunCase{"InvincibleInFreeDrive", true, false, true, false, false},
                      RunCase{"StoppedBeforeDrivingOn", true, false, false, true, false}),
    [](const auto& info) { return std::string(info.param.name); });

// A car with a second collider just behind it, stopped at the line and driven on: its body
// leaves the zone while the rear collider is still in it, and the stopper must stay hidden until
// the rear has passed it too.
TEST_F(SignsTest, AStoppedCarsLastColliderPassesTheStopperFreely) {
  sceneExtras = [] { content::roads::StopSign("Sign", Line(false, /*instantLoss=*/true)); };
  Begin();
  AddCarCollider(-5.0f, 2.0f);  // from z - 6 to z - 4
  HoldAt(kApproach, 5.0f);
  HoldAt(kAtLine, 0.5f);
  for (float z : {29.0f, 31.0f, 34.5f, 36.0f, 45.0f}) {
    SCOPED_TRACE(testing::Message() << "car at z " << z);
    HoldAt(z, 5.0f);
    EXPECT_FALSE(Lost());
  }
  EXPECT_EQ(gm->currentDamage, static_cast<float>(gm->maxDamage));
}

// The content's instant-loss sign, met before the level is played.
TEST_F(SignsTest, AnInstantLossSignTakesNothingOnceTheLevelIsNoLongerPlayed) {
  sceneExtras = [] { content::roads::StopSign("Sign", Line(false, true)); };
  Begin(/*driving=*/false);
  HoldAt(kApproach, 10.0f);
  HoldAt(kAtLine, 10.0f);
  HoldAt(kOnStopper, 10.0f);
  EXPECT_EQ(gm->currentDamage, static_cast<float>(gm->maxDamage));
  EXPECT_EQ(gm->currentGameState, game::AllGameStates::WAITING);
}

// The two triggers of a sign met in either direction, each hiding the other.
class StopSignNewTest : public RuleTest {
 protected:
  game::StopSignNew* breaker = nullptr;
  game::StopSignNew* reverse = nullptr;

  void SetUp() override {
    RuleTest::SetUp();
    sceneExtras = [] {
      engine::GameObject* b = content::kit::Trigger("Breaker", Vec3(0, 1.5f, 30), Vec3(6, 3, 2));
      engine::GameObject* r = content::kit::Trigger("Reverse", Vec3(0, 1.5f, 40), Vec3(6, 3, 2));
      for (engine::GameObject* go : {b, r}) {
        auto* sign = go->AddComponent<game::StopSignNew>();
        sign->isStopSign = true;
        sign->breaker = b;
        sign->reverse = r;
        sign->roadSignBreakText = {"Mind the sign!", "Last life: mind the sign!"};
      }
      b->GetComponent<game::StopSignNew>()->isBreaker = true;
      r->GetComponent<game::StopSignNew>()->isReverse = true;
    };
    Begin();
    breaker = engine::GameObject::Find("Breaker")->GetComponent<game::StopSignNew>();
    reverse = engine::GameObject::Find("Reverse")->GetComponent<game::StopSignNew>();
    // Without the car's damage remarks, which the health bar's refresh would put over the
    // sign's words at two lives and at one.
    ui->carData = nullptr;
  }
};

TEST_F(StopSignNewTest, EachTriggerHidesTheOtherUntilThreeSecondsAfterTheCarLeft) {
  HoldAt(30.0f, 0.0f);
  EXPECT_FALSE(reverse->gameObject().activeSelf());
  HoldAt(kApproach, 0.0f, 1);
  tw.StepSeconds(2.8f);
  EXPECT_FALSE(reverse->gameObject().activeSelf());
  tw.StepSeconds(0.3f);
  EXPECT_TRUE(reverse->gameObject().activeSelf());

  HoldAt(40.0f, 0.0f);
  EXPECT_FALSE(breaker->gameObject().activeSelf());
  HoldAt(50.0f, 0.0f, 1);
  tw.StepSeconds(3.1f);
  EXPECT_TRUE(breaker->gameObject().activeSelf());
}

struct BreakCase {
  const char* name;
  float lives;
  float speed;
  const char* text;  // nullptr: nothing said
  bool angry;
  bool lost;
  bool revive = false;
};

class StopSignNewWarns : public StopSignNewTest, public ::testing::WithParamInterface<BreakCase> {};

TEST_P(StopSignNewWarns, TheCarThatRanTheSignByTheLivesLeft) {
  const BreakCase& c = GetParam();
  VornGameConstants::reasonForLosing = ReasonGameLose::TimeOver;
  HoldAt(30.0f, c.speed);
  gm->currentDamage = c.lives;
  game::GameConstants::isReviveOn = c.revive;
  ui->HideNotificationPanel();
  breaker->UpdateUI();
  EXPECT_EQ(Shown(ui->notificationPanel), c.text != nullptr);
  if (c.text) {
    EXPECT_EQ(Text(ui->notificationText), c.text);
    EXPECT_EQ(ui->instructorFace->sprite(), c.angry ? ui->angryFace : ui->happyFace);
    EXPECT_EQ(gm->notificationTime, 5);
  }
  EXPECT_EQ(Lost(), c.lost);
  EXPECT_EQ(VornGameConstants::reasonForLosing,
            c.lost ? ReasonGameLose::Damage : ReasonGameLose::TimeOver);
  EXPECT_EQ(gm->currentDamage, c.lives);
}

INSTANTIATE_TEST_SUITE_P(
    Signs, StopSignNewWarns,
    ::testing::Values(BreakCase{"ThreeLives", 3, 20, "Mind the sign!", false, false},
                      BreakCase{"TwoLives", 2, 25, "Mind the sign!", false, false},
                      BreakCase{"LastLife", 1, 20, "Last life: mind the sign!", true, false},
                      BreakCase{"BetweenLives", 1.5f, 20, nullptr, false, false},
                      BreakCase{"BelowTheSignsSpeed", 3, 19.9f, nullptr, false, false},
                      BreakCase{"NoLivesLeft", 0, 20, nullptr, false, true},
                      // This sign's loss does not wait for a revive.
                      BreakCase{"NoLivesLeftWhileReviving", 0, 20, nullptr, false, true, true}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace rules_test
