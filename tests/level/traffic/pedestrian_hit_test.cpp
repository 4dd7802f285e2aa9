// A pedestrian of the traffic hit by the player's car: what the hit costs, how often, and how
// the pedestrian is held meanwhile.
#include <gtest/gtest.h>

#include "engine/physics/Rigidbody.h"
#include "engine/traffic/PathFollower.h"
#include "game/level/GameManager.h"
#include "game/state/CarDynamicData.h"
#include "game/state/GameConstants.h"
#include "game/state/VornGameConstants.h"
#include "tests/level/LevelTestScene.h"
#include "tests/level/traffic/PedestrianScene.h"
#include "tests/level/vehicle/DriveFixture.h"

namespace traffic_test {
namespace {

using engine::Vec3;
using game::AllGameStates;
using game::GameConstants;
using game::ReasonGameLose;
using game::VornGameConstants;

// The level's own car waits at the origin; the pedestrian and the body that hits it stand
// apart at x = 20.
class PedestrianHitTest : public level_test::LevelTest {
 protected:
  game::PedestrianController* ped = nullptr;
  engine::Rigidbody* hitter = nullptr;

  void Build(int colliders = 1) {
    Load();
    ped = Pedestrian({20.0f, 1.0f, 10.0f});
    hitter = Hitter({20.0f, 1.0f, 4.0f}, colliders);
    VornGameConstants::reasonForLosing = ReasonGameLose::TimeOver;  // untouched unless judged
  }
  // Drives the body into the pedestrian and lets the impact play out.
  void Impact() {
    hitter->velocity({0.0f, 0.0f, 6.0f});
    tw.StepSeconds(1.2f);
  }
  // Pulls the body back out of the pedestrian's reach.
  void BackOff() {
    hitter->velocity({0.0f, 0.0f, -8.0f});
    tw.StepSeconds(0.6f);
    hitter->velocity(Vec3(0.0f));
    tw.StepSeconds(0.2f);
  }
};

struct HitCase {
  const char* name;
  bool instantGameOver, freeDrive, invincible, revive;
  float lives;
  float livesAfter;
  ReasonGameLose reason;
  bool lost;
  int signalDamage;  // added to GameConstants::signaldemage
};

class PedestrianHitTableTest : public PedestrianHitTest,
                               public ::testing::WithParamInterface<HitCase> {};

TEST_P(PedestrianHitTableTest, OneImpactIsJudgedAsTheRulesSay) {
  const HitCase& c = GetParam();
  Build();
  ped->instantGameOver = c.instantGameOver;
  gm->currentDamage = c.lives;
  gm->notificationTime = 9;
  if (c.freeDrive) VornGameConstants::gameMode(game::GameMode::FREE_DRIVE);
  game::CarDynamicData::IsInvincible(c.invincible);
  GameConstants::isReviveOn = c.revive;
  const int signals = GameConstants::signaldemage;

  Impact();

  EXPECT_FLOAT_EQ(gm->currentDamage, c.livesAfter);
  EXPECT_EQ(VornGameConstants::reasonForLosing, c.reason);
  // A lost level moves on from GAMELOSE by itself.
  EXPECT_EQ(gm->currentGameState != AllGameStates::INGAME, c.lost);
  EXPECT_EQ(GameConstants::signaldemage - signals, c.signalDamage);
  EXPECT_TRUE(gm->ignoredRule);
  EXPECT_EQ(gm->notificationTime, 5);
}

constexpr ReasonGameLose kUntouched = ReasonGameLose::TimeOver;
constexpr ReasonGameLose kDamage = ReasonGameLose::Damage;
constexpr ReasonGameLose kHit = ReasonGameLose::PedestrianHit;

INSTANTIATE_TEST_SUITE_P(
    Cases, PedestrianHitTableTest,
    ::testing::Values(
        // name, instant, free drive, invincible, revive, lives, after, reason, lost, signals
        HitCase{"Chapter", false, false, false, false, 3, 2, kDamage, false, 1},
        HitCase{"ChapterLastLife", false, false, false, false, 1, 0, kDamage, true, 1},
        HitCase{"ChapterLastLifeRevive", false, false, false, true, 1, 0, kDamage, false, 1},
        HitCase{"FreeDrive", false, true, false, false, 3, 3, kUntouched, false, 0},
        HitCase{"Invincible", false, false, true, false, 3, 3, kUntouched, false, 0},
        HitCase{"Instant", true, false, false, false, 3, 0, kHit, true, 1},
        HitCase{"InstantFreeDrive", true, true, false, false, 3, 0, kHit, true, 0},
        HitCase{"InstantInvincible", true, false, true, false, 3, 0, kHit, true, 0},
        HitCase{"InstantRevive", true, false, false, true, 3, 0, kHit, false, 1}),
    [](const auto& info) { return std::string(info.param.name); });

struct ImpactCase {
  int colliders;  // of the car, touching in the same step
  int impacts;
};

class PedestrianImpactTest : public PedestrianHitTest,
                             public ::testing::WithParamInterface<ImpactCase> {};

TEST_P(PedestrianImpactTest, EachImpactCostsOneLife) {
  Build(GetParam().colliders);
  gm->currentDamage = 5.0f;
  for (int i = 0; i < GetParam().impacts; ++i) {
    Impact();
    BackOff();
  }
  EXPECT_FLOAT_EQ(gm->currentDamage, 5.0f - static_cast<float>(GetParam().impacts));
}

INSTANTIATE_TEST_SUITE_P(Impacts, PedestrianImpactTest,
                         ::testing::Values(ImpactCase{1, 1}, ImpactCase{2, 1}, ImpactCase{1, 2},
                                           ImpactCase{2, 2}));

TEST_F(PedestrianHitTest, HeldWhileTheCarIsCloseAndWalksOnOnceItHasGone) {
  Load();
  engine::GameObject* rider = engine::GameObject::Create("Route");
  auto* follower = rider->AddComponent<engine::PathFollower>();
  ped = Pedestrian({20.0f, 1.0f, 10.0f}, &rider->transform());
  follower->enabled(false);  // keeps the pedestrian where the test put it
  hitter = Hitter({20.0f, 1.0f, 4.0f});
  tw.Step(2);
  EXPECT_EQ(ped->parentMove.get(), follower);
  follower->enabled(true);
  rider->transform().position(Vec3(0.0f));

  hitter->velocity({0.0f, 0.0f, 6.0f});
  tw.StepSeconds(0.8f);
  EXPECT_EQ(ped->body->constraints(), engine::RigidbodyConstraints::FreezeAll);
  EXPECT_FLOAT_EQ(ped->body->mass(), game::PedestrianController::kHeldMass);
  EXPECT_FALSE(follower->enabled());

  BackOff();
  hitter->transform().position({20.0f, 1.0f, -20.0f});
  tw.StepSeconds(0.2f);
  EXPECT_EQ(ped->body->constraints(), engine::RigidbodyConstraints::FreezeRotation)
      << "upright again, free to walk";
  EXPECT_FLOAT_EQ(ped->body->mass(), 1.0f);
  EXPECT_TRUE(follower->enabled());
}

TEST_F(PedestrianHitTest, TheDriverWalksItAndAsksForItsSpeed) {
  Build();
  tw.Step(1);
  auto* agent = ped->GetComponent<engine::TrafficAgent>();
  ASSERT_TRUE(agent->onUpdate);
  ASSERT_TRUE(agent->speedCallback);
  struct Drive {
    float steering, brake, throttle, speed;
  };
  for (const Drive& d : {Drive{0.5f, 0.0f, 0.8f, 0.8f}, Drive{-1.0f, 0.7f, 0.3f, 0.0f},
                         Drive{0.0f, 0.0f, 1.5f, 1.0f}}) {
    agent->onUpdate(d.steering, d.brake, d.throttle, false);
    EXPECT_FLOAT_EQ(ped->speed, d.speed);
    EXPECT_FLOAT_EQ(ped->direction, d.steering);
  }
  ped->body->velocity({0.3f, 0.0f, 1.25f});
  EXPECT_FLOAT_EQ(agent->speedCallback(), 1.25f);
  // A driver that outlives the controller talks to no one.
  engine::Destroy(ped);
  tw.Step(1);
  agent->onUpdate(0.5f, 0.0f, 1.0f, false);
  EXPECT_FLOAT_EQ(agent->speedCallback(), 0.0f);
}

// The player's real car against a pedestrian of the traffic: its own crash rule leaves the hit
// to the pedestrian, so one impact costs one life in a chapter level and none in free drive.
struct RealCarCase {
  bool freeDrive;
  float livesLost;
};

class RealCarPedestrianTest : public vehicle_test::DriveTest,
                              public ::testing::WithParamInterface<RealCarCase> {};

TEST_P(RealCarPedestrianTest, OneImpactCostsOneLifeAtMost) {
  SetUpCar();
  gm->maxDamage = 5;
  gm->currentDamage = 5.0f;
  if (GetParam().freeDrive) VornGameConstants::gameMode(game::GameMode::FREE_DRIVE);
  game::PedestrianController* ped = Pedestrian({0.0f, 1.0f, 7.0f});
  body->velocity(car->transform().forward() * 4.0f);
  // Up to the impact, which throws the car back; then it is held, so there is one impact.
  for (int frame = 0;
       frame < 90 && car->transform().InverseTransformDirection(body->velocity()).z > 0.5f;
       ++frame) {
    tw.Step(1);
  }
  body->velocity(engine::Vec3(0.0f));
  body->angularVelocity(engine::Vec3(0.0f));
  Drive(1.0f);
  ASSERT_FALSE(ped->body->constraints() == engine::RigidbodyConstraints::None) << "never hit";
  EXPECT_FLOAT_EQ(gm->currentDamage, 5.0f - GetParam().livesLost);
  EXPECT_EQ(gm->currentGameState, AllGameStates::INGAME);
}

INSTANTIATE_TEST_SUITE_P(Modes, RealCarPedestrianTest,
                         ::testing::Values(RealCarCase{false, 1.0f}, RealCarCase{true, 0.0f}));

}  // namespace
}  // namespace traffic_test
