// The red-light judge: a detect trigger marks the main trigger's red, and every entry into the
// main trigger while it is marked costs a life.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "game/level/rules/TrafficDetector.h"
#include "game/state/GameConstants.h"
#include "game/state/VornGameConstants.h"
#include "tests/level/rules/RuleTestScene.h"

namespace rules_test {
namespace {

using game::AllGameStates;
using game::ReasonGameLose;
using game::TrafficDetector;
using game::VornGameConstants;

// The detect trigger at z 40 (one metre deep), the main trigger from z 48 to 52. The car (6 m)
// centred at 40 is in the detect trigger only, at 50 in the main trigger only, at 44 in neither.
constexpr float kAtDetect = 40.0f, kInMain = 50.0f, kBetween = 44.0f;

class RedLightTest : public RuleTest {
 protected:
  TrafficDetector* main = nullptr;
  TrafficDetector* detect = nullptr;

  void LoadLight() {
    sceneExtras = [] {
      engine::GameObject* m = Zone("Main", 48.0f, 4.0f);
      m->AddComponent<TrafficDetector>();
      auto* d = Zone("Detect", 39.5f, 1.0f)->AddComponent<TrafficDetector>();
      d->detect = true;
      d->detector = m;
    };
    Begin();
    main = engine::GameObject::Find("Main")->GetComponent<TrafficDetector>();
    detect = engine::GameObject::Find("Detect")->GetComponent<TrafficDetector>();
    CarAt(30.0f);
  }

  // Past the line against the red, into the crossing.
  void RunTheRed() {
    CarAt(kAtDetect);
    CarAt(kInMain);
  }
};

struct CompanionCase {
  const char* name;
  bool justin;
  const char* text;
};

class RedLightWords : public RedLightTest, public ::testing::WithParamInterface<CompanionCase> {};

TEST_P(RedLightWords, RunningTheRedCostsALifeAndTheSignalsWordsStay) {
  justin = GetParam().justin;
  LoadLight();
  VornGameConstants::reasonForLosing = ReasonGameLose::TimeOver;
  EXPECT_EQ(main->msg, GetParam().text);
  RunTheRed();
  EXPECT_FLOAT_EQ(gm->currentDamage, 2.0f);
  EXPECT_EQ(VornGameConstants::reasonForLosing, ReasonGameLose::Damage);
  EXPECT_EQ(gm->currentGameState, AllGameStates::INGAME);
  // The first life lost starts the health bar's remark; the signal's words are what shows.
  EXPECT_EQ(Notice(), GetParam().text);
  EXPECT_TRUE(FaceIs(ui->angryFace));
  tw.StepSeconds(2.0f);
  EXPECT_EQ(Notice(), GetParam().text);
  // Shown for four seconds; the level's notification time is left as it was.
  tw.StepSeconds(1.8f);
  EXPECT_EQ(Notice(), GetParam().text);
  tw.StepSeconds(0.4f);
  EXPECT_EQ(Notice(), "<hidden>");
  EXPECT_EQ(gm->notificationTime, 6);
}

INSTANTIATE_TEST_SUITE_P(
    Companions, RedLightWords,
    ::testing::Values(CompanionCase{"Justin", true, "Breaking the signal will cost you a life!"},
                      CompanionCase{"Other", false,
                                    "Oh no! You lose a life for breaking the signal!"}),
    [](const auto& info) { return std::string(info.param.name); });

struct LastLifeCase {
  const char* name;
  bool revive;
  bool lost;
};

class RedLightLastLife : public RedLightTest, public ::testing::WithParamInterface<LastLifeCase> {};

TEST_P(RedLightLastLife, TheLastLifeLosesTheLevelUnlessARevivesRunning) {
  LoadLight();
  game::GameConstants::isReviveOn = GetParam().revive;
  gm->currentDamage = 1.0f;
  VornGameConstants::reasonForLosing = ReasonGameLose::OutOfFuel;
  RunTheRed();
  EXPECT_FLOAT_EQ(gm->currentDamage, 0.0f);
  EXPECT_EQ(Lost(), GetParam().lost);
  EXPECT_EQ(VornGameConstants::reasonForLosing, ReasonGameLose::Damage);
}

INSTANTIATE_TEST_SUITE_P(Revive, RedLightLastLife,
                         ::testing::Values(LastLifeCase{"Off", false, true},
                                           LastLifeCase{"On", true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

struct ModeCase {
  const char* name;
  bool freeDrive;
  bool invincible;
  float livesLeft;
  bool spoken;
};

class RedLightModes : public RedLightTest, public ::testing::WithParamInterface<ModeCase> {};

TEST_P(RedLightModes, ARedCostsALifeInEveryModeWhateverTheCar) {
  LoadLight();
  FreeDrive(GetParam().freeDrive, GetParam().invincible);
  RunTheRed();
  EXPECT_FLOAT_EQ(gm->currentDamage, GetParam().livesLeft);
  EXPECT_EQ(Notice() != "<hidden>", GetParam().spoken) << Notice();
}

// Free drive shows no notification (the HUD's rule) but still takes the life; unlike the other
// judges, a red light spares no invincible car.
INSTANTIATE_TEST_SUITE_P(Modes, RedLightModes,
                         ::testing::Values(ModeCase{"InvincibleInALesson", false, true, 2.0f, true},
                                           ModeCase{"FreeDrive", true, false, 2.0f, false},
                                           ModeCase{"InvincibleInFreeDrive", true, true, 2.0f,
                                                    false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RedLightTest, EveryEntryWhileMarkedCostsALifeUntilTheMainTriggerIsShownAgain) {
  LoadLight();
  RunTheRed();
  CarAt(kBetween);
  CarAt(kInMain);
  EXPECT_FLOAT_EQ(gm->currentDamage, 1.0f);
  EXPECT_TRUE(main->isRed);

  // Shown again (the light turning green), the main trigger forgets the red, even for a car
  // still inside it.
  main->gameObject().SetActive(false);
  main->gameObject().SetActive(true);
  EXPECT_FALSE(main->isRed);
  tw.Step(2);
  CarAt(kBetween);
  CarAt(kInMain);
  EXPECT_FLOAT_EQ(gm->currentDamage, 1.0f);
}

TEST_F(RedLightTest, IntoTheCrossingWithoutPassingTheRedCostsNothing) {
  // Green and amber: the detect trigger is hidden, so the main trigger is never marked.
  LoadLight();
  detect->gameObject().SetActive(false);
  DriveAlong(30.0f, kInMain);
  EXPECT_FALSE(main->isRed);
  EXPECT_FLOAT_EQ(gm->currentDamage, 3.0f);
  EXPECT_EQ(Notice(), "<hidden>");
}

TEST_F(RedLightTest, ACarOfTwoCollidersRunsTheRedOnce) {
  LoadLight();
  // A 10 m car: colliders from z - 3 to z + 7.
  AddCarCollider(4.0f, 6.0f);
  CarAt(38.0f);
  ASSERT_TRUE(main->isRed);
  CarAt(47.0f);  // both colliders in the main trigger
  EXPECT_FLOAT_EQ(gm->currentDamage, 2.0f);
  CarAt(53.0f);  // the front one leaves while the rear one stays
  CarAt(47.0f);
  EXPECT_FLOAT_EQ(gm->currentDamage, 2.0f);
  CarAt(60.0f);  // out with both, and in again: a new entry
  CarAt(47.0f);
  EXPECT_FLOAT_EQ(gm->currentDamage, 1.0f);
}

TEST_F(RedLightTest, ADetectTriggerWithoutAMainTriggerSaysSo) {
  LoadLight();
  detect->detector = {};
  engine::LogCapture log;
  RunTheRed();
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "no main trigger"));
  EXPECT_FLOAT_EQ(gm->currentDamage, 3.0f);
}

}  // namespace
}  // namespace rules_test
