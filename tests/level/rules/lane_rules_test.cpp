/*
 * Puts a car through the U-turn, wrong-side and double-line zones and checks what each costs in
 * lives, coins and words. Zones are built by the callback stored in sceneExtras, so that has to be
 * set before Begin(), and a fixture's zone pointer stays null until the callback has run. Flags
 * and lives are set on the live objects after Begin(), then the car is moved and the HUD, the game
 * manager and the static reasonForLosing are read back.
 */
#include <string>

#include <gtest/gtest.h>

#include "content/kit/Kit.h"
#include "content/roads/Lanes.h"
#include "engine/math/Math.h"
#include "game/level/rules/DoubleLine.h"
#include "game/level/rules/UTurn.h"
#include "game/level/rules/WrongSide.h"
#include "tests/level/rules/RuleTestScene.h"

namespace rules_test {
namespace {

using engine::Vec3;
using game::ReasonGameLose;
using game::VornGameConstants;

// Texts are compared whole, typographic apostrophes included. The kJustin pair is expected when
// the scene's justin flag is set, the kOwn pair when it is not.
constexpr const char* kJustinWarning =
    "Watch it! You’ll lose a life if you don’t follow the road sign.";
constexpr const char* kJustinLastLife = "Careful! You’re down to last life.";
constexpr const char* kOwnWarning = "Careful! You’ll ruin the car.";
constexpr const char* kOwnLastLife = "Watch it! You’ll lose a life when you miss the road sign.";

// A U-turn zone over z 35..45, entered driving north and left backing up.
class UTurnTest : public RuleTest {
 protected:
  game::UTurn* zone = nullptr;

  void SetUp() override {
    RuleTest::SetUp();
    sceneExtras = [this] {
      zone =
          content::kit::Trigger("UTurn", {0, 1.5f, 40}, {10, 3, 10})->AddComponent<game::UTurn>();
    };
  }

  // The car is 6 m long, so centred at z 25 its nose is at 28, short of the zone, and at 38 it is
  // at 41, inside.
  void In() {
    Put({0, 0, 25}, 0.0f);
    Drive({{0, 0, 25}, {0, 0, 38}});
  }
  void Out() { Drive({{0, 0, 38}, {0, 0, 25}}, true); }
};

// One row of lives and flags. Despite the field names on the game manager, currentDamage counts
// the lives left: 3 of 3 is an untouched car and 0 a lost level.
struct UTurnCase {
  const char* name;
  bool justin;
  int maxLives;
  float lives;
  bool instantDeath;
  const char* text;  // empty: nothing said
  // Checked only when text is not empty.
  bool angry;
};

class UTurnTable : public UTurnTest, public ::testing::WithParamInterface<UTurnCase> {};

TEST_P(UTurnTable, WarnsByTheLivesLeftOnEveryEntry) {
  const UTurnCase& c = GetParam();
  justin = c.justin;
  Begin();
  zone->instantDeath = c.instantDeath;
  gm->maxDamage = c.maxLives;
  gm->currentDamage = c.lives;
  // Preset to a reason this zone never gives, so that finding Damage later proves the zone wrote
  // it. The other rows must leave it alone.
  VornGameConstants::reasonForLosing = ReasonGameLose::OutOfFuel;

  In();
  // Expected in every row, even the one where nothing is said.
  EXPECT_EQ(gm->notificationTime, 5);
  // A lost level puts its notification away; the warning was the last thing it said.
  EXPECT_EQ(c.instantDeath ? Text(ui->notificationText) : Notification(), c.text);
  if (*c.text) {
    EXPECT_EQ(FaceIs(ui->angryFace), c.angry);
  }
  // Instant death takes all the lives at once: the row with 2 left ends at 0, not 1.
  EXPECT_FLOAT_EQ(gm->currentDamage, c.instantDeath ? 0.0f : c.lives);
  EXPECT_EQ(gm->IsPlaying(), !c.instantDeath);
  EXPECT_EQ(VornGameConstants::reasonForLosing,
            c.instantDeath ? ReasonGameLose::Damage : ReasonGameLose::OutOfFuel);
  EXPECT_EQ(CoinsChange(), 0);
  if (c.instantDeath) return;

  // Every entry warns again.
  Out();
  // Without this, the first warning could still be showing and satisfy the check after the second
  // entry.
  ui->HideNotificationPanel();
  In();
  EXPECT_EQ(Notification(), c.text);
}

// The last-life text goes with exactly 1 life left. Instant-death rows expect the text for the
// lives held before the loss: 2 gives the ordinary warning, 1 the last-life one. With 4 of 5 the
// zone is silent.
INSTANTIATE_TEST_SUITE_P(
    Lives, UTurnTable,
    ::testing::Values(
        UTurnCase{"CompanionWithThreeOfThree", true, 3, 3, false, kJustinWarning, false},
        // One life lost: a refreshed health bar would put its damage remark over the warning.
        UTurnCase{"CompanionWithTwoOfThree", true, 3, 2, false, kJustinWarning, false},
        UTurnCase{"CompanionWithTheLastLife", true, 3, 1, false, kJustinLastLife, true},
        UTurnCase{"OwnTextsWithThreeOfThree", false, 3, 3, false, kOwnWarning, false},
        UTurnCase{"OwnTextsWithTheLastLife", false, 3, 1, false, kOwnLastLife, true},
        UTurnCase{"FourLifeCarWithAllFour", true, 4, 4, false, kJustinWarning, false},
        UTurnCase{"FourLifeCarWithTheLastLife", true, 4, 1, false, kJustinLastLife, true},
        UTurnCase{"FiveLifeCarWithFourSaysNothing", true, 5, 4, false, "", false},
        UTurnCase{"InstantDeathWithTwoLives", true, 3, 2, true, kJustinWarning, false},
        UTurnCase{"InstantDeathWithTheLastLife", true, 3, 1, true, kJustinLastLife, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(UTurnTest, TheRoadSidesItMarksAndInvincibilityInFreeDriveAreNotJudged) {
  Begin();
  // Makes any judged entry unmistakable: it would drop the lives from 3 to 0 and end the level, so
  // one check at the end covers all three entries.
  zone->instantDeath = true;
  zone->isCorrectSide = true;
  In();
  Out();
  zone->isCorrectSide = false;
  zone->isWrongSide = true;
  In();
  Out();
  zone->isWrongSide = false;
  FreeDrive(true, true);
  In();
  FreeDrive(false);
  EXPECT_FLOAT_EQ(gm->currentDamage, 3.0f);
  EXPECT_TRUE(gm->IsPlaying());
  EXPECT_EQ(Notification(), "");
}

// A wrong-side zone over the northbound lane at x = 3 (z 20..80); the car is put inside it
// facing one way or another.
class WrongSideTest : public RuleTest {
 protected:
  static constexpr const char* kMsg = "Keep to your side of the road!";
  game::WrongSide* zone = nullptr;

  void SetUp() override {
    RuleTest::SetUp();
    sceneExtras = [this] {
      zone = content::roads::WrongSideLane("Lane", {{3, 0, 20}, {3, 0, 80}, 6.0f}, kMsg);
    };
  }

  // Leaves first, so that being put down at z 50 counts as a new entry even when the car was
  // already in the lane. The step lets the trigger notice it. The rotation is passed as a
  // quaternion, not a yaw, to keep the sign of a negated one.
  void EnterAt(const engine::Quat& q) {
    Away();
    Put({3, 0, 50}, q);
    tw.Step(1, kStep);
  }
};

struct HeadingCase {
  const char* name;
  float yaw;
  bool negated;  // the same rotation as the quaternion -q
  bool warned;
};

class WrongSideHeadings : public WrongSideTest,
                          public ::testing::WithParamInterface<HeadingCase> {};

TEST_P(WrongSideHeadings, WarnOnlyAgainstTheTraffic) {
  const HeadingCase& c = GetParam();
  Begin();
  engine::Quat q = engine::Quaternion::Euler(0.0f, c.yaw, 0.0f);
  // q and -q turn the car the same way, so the verdict must not depend on the sign of the
  // components.
  if (c.negated) q = -q;
  EnterAt(q);
  EXPECT_EQ(zone->isMsgShowed, c.warned);
  EXPECT_EQ(Notification(), c.warned ? kMsg : "");
  if (c.warned) {
    EXPECT_TRUE(FaceIs(ui->angryFace));
  }
  EXPECT_FLOAT_EQ(gm->currentDamage, 3.0f);
}

// The limit lies between 110 and 150 degrees. At 110 the car already points slightly back (cos 110
// is about -0.34) and is not warned; at 150 (about -0.87) it is.
INSTANTIATE_TEST_SUITE_P(
    Headings, WrongSideHeadings,
    ::testing::Values(HeadingCase{"WithTheTraffic", 0, false, false},
                      HeadingCase{"WithTheTrafficAsMinusQ", 0, true, false},
                      HeadingCase{"Against", 180, false, true},
                      HeadingCase{"AgainstAsMinusQ", 180, true, true},
                      HeadingCase{"AcrossToTheRight", 90, false, false},
                      HeadingCase{"AcrossToTheLeftAsMinusQ", 270, true, false},
                      HeadingCase{"TurningOffAtTheCrossing", 110, false, false},
                      HeadingCase{"MostlyAgainst", 150, false, true},
                      HeadingCase{"MostlyAgainstAsMinusQ", 210, true, true},
                      HeadingCase{"SlightlyOffTheLaneAsMinusQ", 30, true, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(WrongSideTest, WarnsOncePerZoneAndNeverTakesALife) {
  Begin();
  const engine::Quat against = engine::Quaternion::Euler(0.0f, 180.0f, 0.0f);
  EnterAt(against);
  // Stops here if the first entry was silent, since the second one's silence would then prove
  // nothing.
  ASSERT_EQ(Notification(), kMsg);
  ui->HideNotificationPanel();
  EnterAt(against);
  EXPECT_EQ(Notification(), "");
  EXPECT_FLOAT_EQ(gm->currentDamage, 3.0f);
  EXPECT_EQ(CoinsChange(), 0);
}

TEST_F(WrongSideTest, ItsBoundDamageTakesALifeAndRecordsWhy) {
  Begin();
  VornGameConstants::reasonForLosing = ReasonGameLose::OutOfFuel;
  gm->currentDamage = 1;
  // Called directly, because driving into the zone only warns. Starting from 1 life, the single
  // life taken also ends the level.
  zone->causeDamage();
  EXPECT_FLOAT_EQ(gm->currentDamage, 0.0f);
  EXPECT_FALSE(gm->IsPlaying());
  EXPECT_EQ(VornGameConstants::reasonForLosing, ReasonGameLose::Damage);
}

// The kit's double line along x = 0 from z 20 to 80, crossed twice.
struct DoubleLineCase {
  const char* name;
  bool firstInFreeDrive;
  // Both coin figures are totals since the start, not the price of each crossing: -10 then -10
  // means the second was free, 0 then -10 that only the second was charged.
  int coinsAfterFirst;
  int coinsAfterSecond;
};

class DoubleLineTable : public RuleTest, public ::testing::WithParamInterface<DoubleLineCase> {};

TEST_P(DoubleLineTable, CostsCoinsTheFirstTimeOutsideFreeDrive) {
  const DoubleLineCase& c = GetParam();
  sceneExtras = [] { content::roads::PaintedDoubleLine("Centre", {0, 0, 20}, {0, 0, 80}); };
  Begin();
  gm->maxDamage = 3;
  // One life is already missing, so a needless refresh of the health bar would show up as a damage
  // remark.
  gm->currentDamage = 2;
  FreeDrive(c.firstInFreeDrive);
  Put({3, 0, 30}, 0.0f);
  Drive({{3, 0, 30}, {-3, 0, 45}});
  EXPECT_EQ(CoinsChange(), c.coinsAfterFirst);
  EXPECT_EQ(PopUpShown(), c.coinsAfterFirst != 0);
  if (c.coinsAfterFirst != 0) {
    EXPECT_EQ(PopUpReason(), "Double line crossed!");
  }
  // No life was taken, so no damage remark either.
  EXPECT_EQ(Notification(), "");
  FreeDrive(false);
  ui->HideReward();
  // Back over the same line further along, still within its z 20 to 80, now outside free drive in
  // both rows.
  Drive({{-3, 0, 45}, {3, 0, 60}});
  EXPECT_EQ(CoinsChange(), c.coinsAfterSecond);
  EXPECT_FLOAT_EQ(gm->currentDamage, 2.0f);
}

INSTANTIATE_TEST_SUITE_P(
    Crossings, DoubleLineTable,
    ::testing::Values(DoubleLineCase{"OnlyTheFirstCrossingCosts", false, -10, -10},
                      DoubleLineCase{"FreeDriveCostsNothingAndLeavesItArmed", true, 0, -10}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace rules_test
