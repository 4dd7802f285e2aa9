// Restricted areas: a solid one says so when bumped, a signal dodge costs a life on every entry,
// and a plain one warns once and hides what it is tied to.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody.h"
#include "game/level/rules/RestrictedArea.h"
#include "game/state/VornGameConstants.h"
#include "tests/level/rules/RuleTestScene.h"

namespace rules_test {
namespace {

using game::ReasonGameLose;
using game::RestrictedArea;
using game::VornGameConstants;

constexpr const char* kDodgeText = "Breaking the signal will cost you a life!";

// A restricted area from z 48 to 52 across the lane: the car (6 m) centred at 50 is inside it,
// at 44 out of it.
constexpr float kInside = 50.0f, kOutside = 44.0f;

class RestrictedAreaTest : public RuleTest {
 protected:
  RestrictedArea* area = nullptr;
  engine::GameObject* related = nullptr;

  // `solid`: a wall with a collider of its own instead of a trigger.
  void LoadArea(bool signalDodge, bool solid = false) {
    sceneExtras = [signalDodge, solid] {
      engine::GameObject* go = solid ? content::kit::Box("Area", {kLane, 1.0f, 50.0f},
                                                         {6.0f, 3.0f, 4.0f}, engine::Color::Red())
                                     : Zone("Area", 48.0f, 4.0f);
      auto* judge = go->AddComponent<RestrictedArea>();
      judge->signalDodge = signalDodge;
      judge->msg = "No buses in the square!";
      judge->relatedObj = {engine::GameObject::Create("Barrier"),
                           engine::GameObject::Create("Sign")};
    };
    Begin();
    area = engine::GameObject::Find("Area")->GetComponent<RestrictedArea>();
    related = engine::GameObject::Find("Barrier");
    CarAt(30.0f);
  }
};

TEST_F(RestrictedAreaTest, ASolidAreaSaysItIsRestrictedWhenTheCarHitsIt) {
  LoadArea(false, /*solid=*/true);
  ui->instructorFace->sprite(ui->angryFace);
  PlaceCar({kLane, 1.0f, 44.0f}, 0.0f, 6.0f);
  tw.StepSeconds(0.5f);
  EXPECT_EQ(Notice(), "That Area Is Restricted.Sorry");
  EXPECT_TRUE(FaceIs(ui->happyFace));
  EXPECT_FLOAT_EQ(gm->currentDamage, 3.0f);
  EXPECT_TRUE(related->activeSelf());
}

TEST_F(RestrictedAreaTest, EveryDodgeOfTheSignalCostsALifeAndItsWordsStay) {
  LoadArea(true);
  VornGameConstants::reasonForLosing = ReasonGameLose::TimeOver;
  CarAt(kInside);
  EXPECT_FLOAT_EQ(gm->currentDamage, 2.0f);
  EXPECT_EQ(VornGameConstants::reasonForLosing, ReasonGameLose::Damage);
  EXPECT_EQ(Notice(), kDodgeText);
  EXPECT_TRUE(FaceIs(ui->angryFace));
  tw.StepSeconds(2.0f);
  EXPECT_EQ(Notice(), kDodgeText);
  EXPECT_EQ(gm->notificationTime, 6);

  CarAt(kOutside);
  CarAt(kInside);
  EXPECT_FLOAT_EQ(gm->currentDamage, 1.0f);
  CarAt(kOutside);
  CarAt(kInside);
  EXPECT_FLOAT_EQ(gm->currentDamage, 0.0f);
  EXPECT_TRUE(Lost());
  // Nothing that belongs to the area is hidden by a dodge.
  EXPECT_TRUE(related->activeSelf());
}

TEST_F(RestrictedAreaTest, ACarOfTwoCollidersDodgesOnce) {
  LoadArea(true);
  AddCarCollider(4.0f, 6.0f);  // colliders from z - 3 to z + 7
  CarAt(47.0f);                // both inside
  CarAt(53.0f);                // the front one out, the rear one in
  CarAt(47.0f);
  EXPECT_FLOAT_EQ(gm->currentDamage, 2.0f);
}

TEST_F(RestrictedAreaTest, APlainAreaWarnsOnceAndHidesWhatItIsTiedTo) {
  LoadArea(false);
  CarAt(kInside);
  EXPECT_TRUE(area->msgDisplayed);
  for (const auto& go : area->relatedObj) EXPECT_FALSE(go->activeSelf()) << go->name();
  EXPECT_EQ(Notice(), "No buses in the square!");
  EXPECT_TRUE(FaceIs(ui->angryFace));
  // A five-second warning: the level keeps 5, and a normal notification shows 3 s.
  EXPECT_EQ(gm->notificationTime, 5);
  tw.StepSeconds(2.9f);
  EXPECT_EQ(Notice(), "No buses in the square!");
  tw.StepSeconds(0.2f);
  EXPECT_EQ(Notice(), "<hidden>");
  CarAt(kOutside);
  CarAt(kInside);
  EXPECT_EQ(Notice(), "<hidden>");
  EXPECT_FLOAT_EQ(gm->currentDamage, 3.0f);
}

struct ModeCase {
  const char* name;
  bool signalDodge;
  bool freeDrive;
  bool invincible;
  float livesLeft;
  bool hidesRelated;
  bool spoken;
};

class RestrictedAreaModes : public RestrictedAreaTest,
                            public ::testing::WithParamInterface<ModeCase> {};

TEST_P(RestrictedAreaModes, FreeDriveAndInvincibility) {
  const ModeCase& c = GetParam();
  LoadArea(c.signalDodge);
  FreeDrive(c.freeDrive, c.invincible);
  CarAt(kInside);
  EXPECT_FLOAT_EQ(gm->currentDamage, c.livesLeft);
  EXPECT_EQ(!related->activeSelf(), c.hidesRelated);
  EXPECT_EQ(Notice() != "<hidden>", c.spoken) << Notice();
}

// Free drive shows no notification (the HUD's rule).
INSTANTIATE_TEST_SUITE_P(
    Modes, RestrictedAreaModes,
    ::testing::Values(ModeCase{"DodgeInvincibleInALesson", true, false, true, 2.0f, false, true},
                      ModeCase{"DodgeInFreeDrive", true, true, false, 2.0f, false, false},
                      ModeCase{"DodgeInvincibleInFreeDrive", true, true, true, 3.0f, false, false},
                      ModeCase{"PlainInFreeDrive", false, true, false, 3.0f, true, false},
                      ModeCase{"PlainInvincibleInFreeDrive", false, true, true, 3.0f, true, false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace rules_test
