/*
 * Moves a stub car at a held speed before, into and past three kinds of road zone: a speed limit
 * that costs coins, a minimum speed that costs a life, and a skid area that lowers tyre stiffness.
 * Each test first fills sceneExtras, and configure where a manager setting matters, then calls
 * Begin, and after that places the car with HoldAt and reads the manager, the HUD or the car.
 * Speeds given to the car are raw, while limits are in HUD units, which are twice as large.
 */
#include <string>

#include <gtest/gtest.h>

#include "content/kit/Kit.h"
#include "content/roads/Signs.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "game/level/rules/SkidSign.h"
#include "game/level/rules/SpeedLimits.h"
#include "tests/level/rules/RuleTestScene.h"

namespace rules_test {
namespace {

using engine::Vec3;
using game::ReasonGameLose;
using game::VornGameConstants;

// The suite of the cases with no fixture of their own. The signs stand along x = 0 running
// north, and HoldAt gives the car the raw speed each case names.
using SignsTest = RuleTest;

// Each zone runs along x = 0 from z 10 to 21. The stub car (6 m long) centred at z 15 is inside,
// at 0 before it and at 30 past it.
constexpr float kBefore = 0.0f;
// The body then covers z 12 to 18, wholly within the zone; at kPast it covers 27 to 33, clear of
// the end at 21.
constexpr float kInside = 15.0f;
constexpr float kPast = 30.0f;

// The limit is in HUD units, so 50 here corresponds to a raw speed of 25.
void LimitZone(int limit) {
  content::roads::SpeedLimitZone("Limit", Vec3(0, 0, 10), Vec3(0, 0, 21), limit);
}
void MinimumZone() {
  content::roads::MinimumSpeedZone("Minimum", Vec3(0, 0, 10), Vec3(0, 0, 21), 40);
}

// Returns the "Zone" child of the named root, or null if either is missing. Going through the root
// matters because the minimum-speed judge switches off the child, and the tests still have to
// reach it to see that.
engine::GameObject* ZoneOf(const char* name) {
  engine::GameObject* root = engine::GameObject::Find(name);
  engine::Transform* zone = root ? root->transform().Find("Zone") : nullptr;
  return zone ? &zone->gameObject() : nullptr;
}

struct LimitCase {
  const char* name;
  float speed;  // raw: the HUD shows twice this
  bool freeDrive;
  bool penalised;
};

class SpeedLimitZone : public RuleTest, public ::testing::WithParamInterface<LimitCase> {};

// Expected totals grow with the pass: -10 coins after the first and -20 after the second, so a
// zone that charged repeatedly within a pass, or just once per level, would fail.
TEST_P(SpeedLimitZone, PenalisesACarOverTheLimitOncePerPass) {
  const LimitCase& c = GetParam();
  sceneExtras = [] { LimitZone(50); };
  Begin();
  if (c.freeDrive) FreeDrive(true);
  const int lives = static_cast<int>(gm->currentDamage);
  for (int pass = 1; pass <= 2; ++pass) {
    SCOPED_TRACE(testing::Message() << "pass " << pass);
    HoldAt(kBefore, c.speed);
    HoldAt(kInside, c.speed, 30);
    EXPECT_EQ(CoinsChange(), c.penalised ? -10 * pass : 0);
    EXPECT_EQ(gm->totalCreditsDeducted, c.penalised ? 10 * pass : 0);
    EXPECT_EQ(Shown(ui->rewardPenaltyObj), c.penalised);
    if (c.penalised) {
      EXPECT_EQ(Text(ui->coinsRewardText), "-10 coins lost!!");
      EXPECT_EQ(ui->coinsRewardText->color(), ui->redCoinsColor);
      EXPECT_EQ(Text(ui->rewardText), "Speed limit exceeded!");
      EXPECT_EQ(gm->notificationTime, 5);
    }
    HoldAt(kPast, c.speed);
    // Without this wait, the pop-up check of the second pass could be met by the pop-up left from
    // the first.
    tw.StepSeconds(3.5f);  // the pop-up goes
  }
  EXPECT_EQ(gm->currentDamage, static_cast<float>(lives));
  EXPECT_EQ(gm->currentGameState, game::AllGameStates::INGAME);
}

// The limit itself is allowed: raw 25.0 is 50 on the HUD and passes, while 25.1 is 50.2 and is
// penalised. Free drive lifts the penalty at the same speed.
INSTANTIATE_TEST_SUITE_P(Speed, SpeedLimitZone,
                         ::testing::Values(LimitCase{"AtHud50", 25.0f, false, false},
                                           LimitCase{"AtHud50_2", 25.1f, false, true},
                                           LimitCase{"AtHud50_2InFreeDrive", 25.1f, true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// The car's body leaves the zone first; its rear collider, still inside and still too fast,
// must not be penalised again in the same pass.
TEST_F(SignsTest, ASpeedLimitPassLastsUntilTheCarsLastColliderLeaves) {
  sceneExtras = [] { LimitZone(50); };
  Begin();
  AddCarCollider(-5.0f, 2.0f);  // from z - 6 to z - 4
  // The body reaches 3 m either side of z. At 19 both colliders are inside; at 24.5 the body (21.5
  // to 27.5) is out but the rear one (18.5 to 20.5) is not; at 28 both are out. That whole run is
  // one pass and costs 10 coins.
  for (float z : {kBefore, 14.0f, 19.0f, 24.5f, 28.0f}) HoldAt(z, 30.0f);
  EXPECT_EQ(CoinsChange(), -10);
  HoldAt(kPast + 10.0f, 30.0f);
  // Both colliders had left, so this entry is a new pass and costs another 10.
  HoldAt(kInside, 30.0f);
  EXPECT_EQ(CoinsChange(), -20);
}

struct MinimumCase {
  const char* name;
  float speed;  // raw, against a minimum of 40 on the HUD
  float lives;
  bool invincibleFreeDrive;
  bool playing;
  bool lifeLost;
};

class MinimumSpeedZone : public RuleTest, public ::testing::WithParamInterface<MinimumCase> {};

TEST_P(MinimumSpeedZone, TakesALifeFromACarBelowTheMinimumOnce) {
  const MinimumCase& c = GetParam();
  sceneExtras = [] { MinimumZone(); };
  // The fixture's own setup is kept and run first, then the minimum is set on top. It has to be
  // captured as a copy, because configure is itself being replaced and calling it from inside
  // would call this lambda again.
  configure = [base = configure](game::GameManager& manager) {
    if (base) base(manager);
    manager.minSpeedLimit = 40;
  };
  Begin(c.playing);
  gm->currentDamage = c.lives;
  if (c.invincibleFreeDrive) FreeDrive(true, true);
  // Set to something other than Damage, so the check below can tell a recorded loss from an
  // untouched reason.
  VornGameConstants::reasonForLosing = ReasonGameLose::TimeOver;
  HoldAt(kBefore, c.speed);
  HoldAt(kInside, c.speed, 30);
  EXPECT_EQ(gm->currentDamage, c.lifeLost ? c.lives - 1 : c.lives);
  EXPECT_EQ(ZoneOf("Minimum")->activeSelf(), !c.lifeLost);
  EXPECT_EQ(Shown(ui->rewardPenaltyObj), c.lifeLost);
  if (c.lifeLost) {
    // The pop-up is used here for its message: it reports 0 coins, and the balance stays
    // unchanged.
    EXPECT_EQ(Text(ui->coinsRewardText), "+0 coins added!!");
    EXPECT_EQ(Text(ui->rewardText), "Speed check missed!\n You are too slow.");
    EXPECT_EQ(gm->notificationTime, 5);
  }
  // The level is lost when the life taken was the last: a row starting with 3 lives goes to 2 and
  // plays on, the one starting with 1 goes to 0.
  EXPECT_EQ(Lost(), c.lifeLost && c.lives <= 1.0f);
  EXPECT_EQ(VornGameConstants::reasonForLosing,
            c.lifeLost ? ReasonGameLose::Damage : ReasonGameLose::TimeOver);
  EXPECT_EQ(CoinsChange(), 0);

  // A zone judges once a level: once gone, another slow pass costs nothing.
  HoldAt(kPast, c.speed);
  // In rows where no life was lost the zone is still active, and the second pass has to spare the
  // car for the same reason as the first.
  HoldAt(kInside, c.speed, 30);
  EXPECT_EQ(gm->currentDamage, c.lifeLost ? c.lives - 1 : c.lives);
}

// The minimum itself is fast enough: raw 20.0 is 40 on the HUD and passes, while 19.9 is 39.8 and
// costs a life.
INSTANTIATE_TEST_SUITE_P(
    Speed, MinimumSpeedZone,
    ::testing::Values(MinimumCase{"JustUnder", 19.9f, 3, false, true, true},
                      MinimumCase{"AtTheMinimum", 20.0f, 3, false, true, false},
                      MinimumCase{"LastLife", 19.9f, 1, false, true, true},
                      MinimumCase{"InvincibleInFreeDrive", 10.0f, 3, true, true, false},
                      MinimumCase{"BeforeTheLevelIsPlayed", 10.0f, 3, false, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

enum class Judge { Limit, Minimum };

struct WhichCarCase {
  const char* name;
  Judge judge;
  float parkedSpeed;  // another car of the scene, made before the player's
  float carSpeed;     // the car in the zone
  bool judged;
};

// A second VehicleControl stands in the scene with a speed that would give the opposite verdict,
// so a judge reading any car but the one in its zone fails.
class SpeedJudgeWatches : public RuleTest, public ::testing::WithParamInterface<WhichCarCase> {};

TEST_P(SpeedJudgeWatches, TheCarInItsZoneNotAnotherCarOfTheScene) {
  const WhichCarCase& c = GetParam();
  sceneExtras = [c] {
    engine::GameObject* parked = content::kit::Empty("ParkedCar", Vec3(30, 0, 60));
    // Kinematic, so physics leaves it parked at x 30, well away from the zones along x = 0.
    parked->AddComponent<engine::Rigidbody>()->isKinematic(true);
    auto* other = parked->AddComponent<game::VehicleControl>();
    other->active = false;
    other->speed = c.parkedSpeed;
    if (c.judge == Judge::Limit) {
      LimitZone(50);
    } else {
      MinimumZone();
    }
  };
  configure = [base = configure](game::GameManager& manager) {
    if (base) base(manager);
    manager.minSpeedLimit = 40;
  };
  Begin();
  const float lives = gm->currentDamage;
  HoldAt(kBefore, c.carSpeed);
  HoldAt(kInside, c.carSpeed, 10);
  if (c.judge == Judge::Limit) {
    EXPECT_EQ(CoinsChange(), c.judged ? -10 : 0);
  } else {
    EXPECT_EQ(gm->currentDamage, c.judged ? lives - 1 : lives);
  }
}

// For example, a raw 30 is 60 on the HUD, over the limit of 50, while the parked car's 0 is not;
// and a raw 10 is 20, under the minimum of 40, while the parked car's 30 is not.
INSTANTIATE_TEST_SUITE_P(
    Speed, SpeedJudgeWatches,
    ::testing::Values(WhichCarCase{"LimitFastCarSlowParked", Judge::Limit, 0, 30, true},
                      WhichCarCase{"LimitSlowCarFastParked", Judge::Limit, 30, 10, false},
                      WhichCarCase{"MinimumSlowCarFastParked", Judge::Minimum, 30, 10, true},
                      WhichCarCase{"MinimumFastCarSlowParked", Judge::Minimum, 0, 30, false}),
    [](const auto& info) { return std::string(info.param.name); });

struct SkidCase {
  const char* name;
  float speed;
  float stiffness;  // while the car is in the zone
};

class SkidZone : public RuleTest, public ::testing::WithParamInterface<SkidCase> {};

TEST_P(SkidZone, LoosensTheTyresAtSpeedAndGivesTheGripBackOnLeaving) {
  const SkidCase& c = GetParam();
  sceneExtras = [] {
    // Centred at z 15.5 and 11 m long, the trigger spans z 10 to 21 like the other zones, so the
    // same three car positions serve here.
    content::kit::Trigger("Skid", Vec3(0, 1.5f, 15.5f), Vec3(6, 3, 11))
        ->AddComponent<game::SkidSign>();
  };
  Begin();
  HoldAt(kBefore, c.speed);
  EXPECT_EQ(car->carSetting.stiffness, 3.0f);
  HoldAt(kInside, c.speed);
  EXPECT_EQ(car->carSetting.stiffness, c.stiffness);
  HoldAt(kPast, c.speed);
  // Checked for the slow rows too: whether or not the grip was lowered inside, the car must leave
  // with the 3.0 it came with.
  EXPECT_EQ(car->carSetting.stiffness, 3.0f);
}

INSTANTIATE_TEST_SUITE_P(Speed, SkidZone,
                         ::testing::Values(SkidCase{"AtRest", 0.0f, 3.0f},
                                           SkidCase{"JustBelow20", 19.9f, 3.0f},
                                           SkidCase{"At20", 20.0f, 0.5f},
                                           SkidCase{"Fast", 40.0f, 0.5f}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace rules_test
