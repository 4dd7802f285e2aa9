/*
 * Calls the road_rule helpers directly and checks what they leave behind in the game manager, the
 * static game state and the HUD. The first suite loads the HUD and covers lost lives, coins,
 * instructor warnings and the free-drive queries. The second loads a level, where IsCar and CarOf
 * are tried on real colliders, and then drives a CarColliders set by hand through enter, exit,
 * hide and clear. Much of the state is static or carried from row to row, so the tests seed it or
 * measure against a starting value.
 */
#include <memory>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "game/level/rules/RoadRule.h"
#include "game/state/CarDynamicData.h"
#include "game/state/GameConstants.h"
#include "game/state/ScoreManager.h"
#include "tests/level/hud/HudTestScene.h"

namespace hud_test {
namespace {

using game::AllGameStates;
using game::CharacterFaceType;
using game::ReasonGameLose;
using game::VornGameConstants;
namespace rr = game::road_rule;

class RoadRuleTest : public HudTest {
 protected:
  void SetUp() override {
    HudTest::SetUp();
    LoadHud();
  }
  bool NotificationShown() const { return Shown(ui->notificationPanel); }
};

// TakeLife and InstantLoss return whether the loss counted. It counts in the INGAME rows; in the
// WAITING and GAMEWIN rows the lives, the state and the recorded reason all stay as they were.
TEST_F(RoadRuleTest, LivesAreTakenOnlyWhilePlayingAndTheLossRecordsItsReason) {
  struct Case {
    const char* name;
    AllGameStates state;
    float lives;
    bool revive;
    bool all;
    bool counts;
    float livesAfter;
    AllGameStates stateAfter;
  };
  const Case cases[] = {
      {"one of three", AllGameStates::INGAME, 3, false, false, true, 2, AllGameStates::INGAME},
      {"the last one", AllGameStates::INGAME, 1, false, false, true, 0, AllGameStates::GAMELOSE},
      {"the last one while reviving", AllGameStates::INGAME, 1, true, false, true, 0,
       AllGameStates::INGAME},
      {"all at once", AllGameStates::INGAME, 3, false, true, true, 0, AllGameStates::GAMELOSE},
      {"before the start", AllGameStates::WAITING, 3, false, false, false, 3,
       AllGameStates::WAITING},
      {"after the win", AllGameStates::GAMEWIN, 1, false, true, false, 1, AllGameStates::GAMEWIN},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    gm->currentGameState = c.state;
    // Despite its name, currentDamage holds the lives left: one loss takes it from 3 to 2, and 0
    // is what ends the level.
    gm->currentDamage = c.lives;
    // With revive on, the last life still goes and the call still counts, but the state stays
    // INGAME instead of turning to GAMELOSE.
    game::GameConstants::isReviveOn = c.revive;
    // Seeded with a reason the calls below never pass, so a refused loss shows up as OutOfFuel
    // left untouched.
    VornGameConstants::reasonForLosing = ReasonGameLose::OutOfFuel;
    const bool counted = c.all ? rr::InstantLoss(*gm, ReasonGameLose::PedestrianHit)
                               : rr::TakeLife(*gm, ReasonGameLose::PedestrianHit);
    EXPECT_EQ(counted, c.counts);
    EXPECT_EQ(gm->currentDamage, c.livesAfter);
    EXPECT_EQ(gm->currentGameState, c.stateAfter);
    EXPECT_EQ(VornGameConstants::reasonForLosing,
              c.counts ? ReasonGameLose::PedestrianHit : ReasonGameLose::OutOfFuel);
    // The slider is compared for counted rows alone, because the loop writes currentDamage
    // directly. In "before the start" the lives are set to 3 while the slider was last seen at 0,
    // in the row before.
    if (c.counts) {
      EXPECT_EQ(ui->healthSlider->value(), c.livesAfter);
    }
  }
  // This flag is static and outlives the fixture, so later tests in the same process would inherit
  // whatever is left in it.
  game::GameConstants::isReviveOn = false;
}

TEST_F(RoadRuleTest, CoinsMoveTheBalanceTheLevelsTotalsAndThePopUp) {
  // The balance is static and may start at any amount, so the checks are relative to it; the
  // level's totals are compared as absolute numbers.
  const int before = game::ScoreManager::CoinBalance();
  rr::CoinPenalty(*gm, "Speed limit exceeded!");
  EXPECT_EQ(game::ScoreManager::CoinBalance(), before - VornGameConstants::RoadSignsCoinsPenalty());
  EXPECT_EQ(gm->totalCreditsDeducted, 10);
  EXPECT_TRUE(Shown(ui->rewardPenaltyObj));
  EXPECT_EQ(Text(ui->coinsRewardText), "-10 coins lost!!");
  EXPECT_EQ(Text(ui->rewardText), "Speed limit exceeded!");

  // Without an amount the reward is 100. The balance nets all three calls (-10 + 100 + 7 = +97),
  // while totalCreditsEarned adds up the rewards alone, 107.
  rr::CoinReward(*gm, "Stop sign followed!");
  rr::CoinReward(*gm, "Blinkers used correctly!", 7);
  EXPECT_EQ(game::ScoreManager::CoinBalance(), before - 10 + 100 + 7);
  EXPECT_EQ(gm->totalCreditsEarned, 107);
  EXPECT_EQ(Text(ui->coinsRewardText), "+7 coins added!!");

  // The balance is not checked: a penalty may take it below zero.
  game::ScoreManager::UpdateCoinBalance(-game::ScoreManager::CoinBalance());
  rr::CoinPenalty(*gm, "Double line crossed!", 25);
  EXPECT_EQ(game::ScoreManager::CoinBalance(), -25);
}

TEST_F(RoadRuleTest, AShortWarningIsReadableAndLeavesTheLevelsTimeForLaterNotifications) {
  struct Case {
    int seconds;
    float shownFor;
    int timeAfter;
  };
  // Normal notifications last the level's time less 2 s; a warning of 1 or 2 s would vanish.
  const Case cases[] = {{1, rr::kShortWarningSeconds, 6},
                        {2, rr::kShortWarningSeconds, 6},
                        {5, 3.0f, 5},
                        {7, 5.0f, 7}};
  // The 5 and 7 second rows replace the level's notificationTime and show for 3 and 5 s; the short
  // ones show for kShortWarningSeconds and leave the 6 in place. Stepping to 0.1 s before the end
  // and then 0.1 s past it pins the duration: for 5, shown at 2.9 s and gone at 3.1 s.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.seconds);
    gm->notificationTime = 6;
    rr::InstructorWarning(*gm, c.seconds, "Mind the signal!", CharacterFaceType::Angry);
    EXPECT_EQ(gm->notificationTime, c.timeAfter);
    EXPECT_TRUE(NotificationShown());
    EXPECT_EQ(Text(ui->notificationText), "Mind the signal!");
    tw.StepSeconds(c.shownFor - 0.1f);
    EXPECT_TRUE(NotificationShown());
    tw.StepSeconds(0.2f);
    EXPECT_FALSE(NotificationShown());
  }
  // A later normal notification keeps the level's own time.
  gm->notificationTime = 6;
  rr::InstructorWarning(*gm, 1, "Mind the signal!", CharacterFaceType::Angry);
  // Waits out the short warning first, so the panel seen below belongs to Say. With the level's 6
  // s intact that one lasts 6 - 2 = 4 s: shown at 3.9 s, gone at 4.1 s.
  tw.StepSeconds(rr::kShortWarningSeconds + 0.1f);
  rr::Say("Well driven.", CharacterFaceType::Happy);
  tw.StepSeconds(3.9f);
  EXPECT_TRUE(NotificationShown());
  tw.StepSeconds(0.2f);
  EXPECT_FALSE(NotificationShown());
}

TEST_F(RoadRuleTest, TheInstructorShowsTheAngryFaceOnlyForAnAngryWarning) {
  // Two separate sprites are made from one texture, since the checks compare the sprite objects.
  // If both faces were the same sprite, each comparison would pass whichever face was shown.
  auto texture = std::make_shared<engine::Texture>(4, 4, "face");
  ui->happyFace = engine::Sprite::Create(texture);
  ui->angryFace = engine::Sprite::Create(texture);
  ASSERT_NE(ui->happyFace, ui->angryFace);
  rr::InstructorWarning(*gm, 5, "Careful!", CharacterFaceType::Angry);
  EXPECT_EQ(ui->instructorFace->sprite(), ui->angryFace);
  rr::Say("Nice.", CharacterFaceType::Happy);
  EXPECT_EQ(ui->instructorFace->sprite(), ui->happyFace);
  // Sad does not bring up the angry face: the happy one from the line before is still there
  // afterwards.
  rr::InstructorWarning(*gm, 5, "Hm.", CharacterFaceType::Sad);
  EXPECT_EQ(ui->instructorFace->sprite(), ui->happyFace);
}

TEST_F(RoadRuleTest, FreeDriveAndInvincibility) {
  struct Case {
    game::GameMode mode;
    bool invincible;
    bool freeDrive;
    bool invincibleInFreeDrive;
  };
  // Invincibility in free drive needs both conditions: an invincible car in Chapter1 gives false,
  // and so does a vulnerable one in FREE_DRIVE.
  const Case cases[] = {{game::GameMode::Chapter1, false, false, false},
                        {game::GameMode::Chapter1, true, false, false},
                        {game::GameMode::FREE_DRIVE, false, true, false},
                        {game::GameMode::FREE_DRIVE, true, true, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << static_cast<int>(c.mode) << " " << c.invincible);
    VornGameConstants::gameMode(c.mode);
    game::CarDynamicData::IsInvincible(c.invincible);
    EXPECT_EQ(rr::InFreeDrive(), c.freeDrive);
    EXPECT_EQ(rr::InvincibleInFreeDrive(), c.invincibleInFreeDrive);
  }
}

}  // namespace
}  // namespace hud_test

namespace level_test {
namespace {

namespace rr = game::road_rule;

class CarCollidersTest : public LevelTest {};

TEST_F(CarCollidersTest, TheCarOfAColliderIsTheControllerTwoLevelsAbove) {
  Load();
  // The collider found here has to sit two levels below the controller, as CarOf looks for the car
  // at exactly that height.
  auto* collider = car->gameObject().GetComponentInChildren<engine::BoxCollider>();
  ASSERT_NE(collider, nullptr);
  EXPECT_TRUE(rr::IsCar(*collider));
  EXPECT_EQ(rr::CarOf(*collider), car);
  // Directly under the controller is not where a car's collider sits.
  engine::GameObject* stray = engine::GameObject::Create("Stray", &car->transform());
  auto* strayBox = stray->AddComponent<engine::BoxCollider>();
  EXPECT_EQ(rr::CarOf(*strayBox), nullptr);
  EXPECT_FALSE(rr::IsCar(*strayBox));
}

// Enter returns true when the set goes from empty to occupied, and Exit when it goes from occupied
// to empty, so a caller can act once per visit however many colliders the car has.
TEST_F(CarCollidersTest, AZoneMeetsTheCarWithItsFirstColliderAndPartsWithItsLast) {
  Load();
  engine::GameObject* a = engine::GameObject::Create("A");
  engine::GameObject* b = engine::GameObject::Create("B");
  auto* front = a->AddComponent<engine::BoxCollider>();
  auto* back = b->AddComponent<engine::BoxCollider>();
  rr::CarColliders zone;
  EXPECT_TRUE(zone.Enter(*front));
  EXPECT_FALSE(zone.Enter(*back));
  EXPECT_FALSE(zone.Enter(*front));  // reported twice, counted once
  EXPECT_FALSE(zone.Exit(*front));
  EXPECT_TRUE(zone.Inside());
  EXPECT_TRUE(zone.Exit(*back));
  EXPECT_FALSE(zone.Inside());
  EXPECT_FALSE(zone.Exit(*back));  // no second parting

  // A collider hidden inside reports no exit: it stops counting, so the other one's leaving
  // parts the zone from the car.
  zone.Enter(*front);
  // Both colliders are inside again here, so the true from Exit below is due to the hidden one no
  // longer counting.
  zone.Enter(*back);
  a->SetActive(false);
  EXPECT_TRUE(zone.Exit(*back));
  // And a re-shown collider meets the zone afresh.
  a->SetActive(true);
  // True shows that the collider was forgotten while hidden; had it still been counted, this would
  // be a repeated Enter and return false.
  EXPECT_TRUE(zone.Enter(*front));
  zone.Clear();
  EXPECT_FALSE(zone.Inside());
}

}  // namespace
}  // namespace level_test
