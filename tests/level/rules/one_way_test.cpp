#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "content/kit/Kit.h"
#include "content/roads/Lanes.h"
#include "game/level/rules/OneWay.h"
#include "tests/level/rules/RuleTestScene.h"

namespace rules_test {
namespace {

using engine::Vec3;
using game::AllGameStates;
using game::ReasonGameLose;
using game::VornGameConstants;

constexpr const char* kEntryRestricted = "Entry restricted on this road!";

// The suite of the cases with no fixture of their own.
using RulesTest = RuleTest;

// A one-way street of the kit travelled south, from z = 60 to z = 20, 10 m wide.
class OneWayStreetTest : public RuleTest {
 protected:
  game::OneWay* street = nullptr;

  void SetUp() override {
    RuleTest::SetUp();
    sceneExtras = [this] {
      street = content::roads::OneWayStreet("Street", {{0, 0, 60}, {0, 0, 20}, 10.0f});
    };
  }

  // Into the street: southbound through the legal entry, or northbound from its far end.
  void DriveIn(bool wrongWay) {
    if (wrongWay) {
      Put({2.5f, 0, 10}, 0.0f);
      Drive({{2.5f, 0, 10}, {2.5f, 0, 25}});
    } else {
      Put({-2.5f, 0, 75}, 180.0f);
      Drive({{-2.5f, 0, 75}, {-2.5f, 0, 55}});
    }
  }
  void DriveOut(bool wrongWay) {
    if (wrongWay) {
      Drive({{2.5f, 0, 25}, {2.5f, 0, 10}}, true);
    } else {
      Drive({{-2.5f, 0, 55}, {-2.5f, 0, 10}});
    }
  }
};

struct OneWayCase {
  const char* name;
  bool instantGameOver;
  bool wrongWay;
  bool freeDrive;
  bool invincible;
  int coins;
  bool lost;
};

class OneWayTable : public OneWayStreetTest, public ::testing::WithParamInterface<OneWayCase> {};

TEST_P(OneWayTable, JudgesTheEntryOncePerLevel) {
  const OneWayCase& c = GetParam();
  Begin();
  street->instantGameOver = c.instantGameOver;
  FreeDrive(c.freeDrive, c.invincible);
  // One life lost already: refreshing the health bar now would bring back a damage remark.
  gm->maxDamage = 3;
  gm->currentDamage = 2;
  VornGameConstants::reasonForLosing = ReasonGameLose::OutOfFuel;

  for (int pass = 0; pass < 2; ++pass) {
    SCOPED_TRACE(testing::Message() << "pass " << pass);
    DriveIn(c.wrongWay);
    EXPECT_EQ(CoinsChange(), c.coins);
    EXPECT_EQ(gm->totalCreditsDeducted, -c.coins);
    const bool judgedNow = pass == 0 && c.coins != 0;
    EXPECT_EQ(PopUpShown(), judgedNow);
    if (judgedNow) {
      EXPECT_EQ(PopUpReason(), kEntryRestricted);
    }
    EXPECT_EQ(Notification(), "");
    EXPECT_FLOAT_EQ(gm->currentDamage, c.lost ? 0.0f : 2.0f);
    EXPECT_EQ(gm->IsPlaying(), !c.lost);
    EXPECT_EQ(VornGameConstants::reasonForLosing,
              c.lost ? ReasonGameLose::Damage : ReasonGameLose::OutOfFuel);
    if (c.lost) break;
    DriveOut(c.wrongWay);
    ui->HideReward();
  }
}

INSTANTIATE_TEST_SUITE_P(
    Entries, OneWayTable,
    ::testing::Values(
        OneWayCase{"LegalEntryIsFree", false, false, false, false, 0, false},
        OneWayCase{"LegalEntryOfAnInstantLossStreetIsFree", true, false, false, false, 0, false},
        OneWayCase{"WrongWayCostsTenCoinsOnce", false, true, false, false, -10, false},
        OneWayCase{"WrongWayIntoAnInstantLossStreetEndsTheLevel", true, true, false, false, -10,
                   true},
        OneWayCase{"FreeDriveCostsNothing", false, true, true, false, 0, false},
        OneWayCase{"InvincibleInFreeDriveSurvivesAnInstantLossStreet", true, true, true, true, 0,
                   false},
        OneWayCase{"FreeDriveWithoutInvincibilityStillLosesAnInstantLossStreet", true, true, true,
                   false, 0, true}),
    [](const auto& info) { return std::string(info.param.name); });

// A zone whose legal entry is no child at all still judges, and a legal entry without a zone
// above it opens nothing.
TEST_F(RulesTest, ALegalEntryOnlyOpensItsOwnZone) {
  game::OneWay* stray = nullptr;
  sceneExtras = [&] {
    engine::GameObject* entry = content::kit::Trigger("StrayEntry", {40, 1.5f, 40}, {10, 3, 10});
    stray = entry->AddComponent<game::OneWay>();
    stray->isTrigger = true;
    content::roads::NoEntry("Closed", {{40, 0, 44}, {40, 0, 70}, 10.0f});
  };
  Begin();
  Put({42.5f, 0, 30}, 0.0f);
  Drive({{42.5f, 0, 30}, {42.5f, 0, 60}});
  EXPECT_EQ(CoinsChange(), -10);
  EXPECT_EQ(PopUpReason(), kEntryRestricted);
}

// Zones judged by the first of their flags: the reason on the coin pop-up, and a stop-sign zone
// hides the sign it belongs to.
struct KindCase {
  const char* name;
  bool turn, doNotPass, noUTurn, stopSign;
  const char* reason;
  bool signHidden;
};

class OneWayKinds : public RuleTest, public ::testing::WithParamInterface<KindCase> {};

TEST_P(OneWayKinds, SayWhatWasBroken) {
  const KindCase& c = GetParam();
  engine::GameObject* sign = nullptr;
  sceneExtras = [&] {
    sign = engine::GameObject::Create("Sign");
    engine::GameObject* zoneGo =
        content::kit::Trigger("Zone", {0, 1.5f, 40}, {10, 3, 10}, &sign->transform());
    auto* zone = zoneGo->AddComponent<game::OneWay>();
    zone->isTurnRestriction = c.turn;
    zone->isDoNotPass = c.doNotPass;
    zone->isNoUTurn = c.noUTurn;
    zone->isStopSign = c.stopSign;
    auto* detector = content::kit::Trigger("Detector", {80, 1.5f, 0}, {4, 3, 4})
                         ->AddComponent<game::TurnRestriction>();
    detector->isActive = true;
    zone->myTurnDetector = detector;
  };
  Begin();
  Put({0, 0, 25}, 0.0f);
  Drive({{0, 0, 25}, {0, 0, 40}});
  EXPECT_EQ(CoinsChange(), -10);
  EXPECT_EQ(PopUpReason(), c.reason);
  EXPECT_EQ(sign->activeSelf(), !c.signHidden);
}

INSTANTIATE_TEST_SUITE_P(
    Flags, OneWayKinds,
    ::testing::Values(
        KindCase{"NoFlag", false, false, false, false, kEntryRestricted, false},
        KindCase{"TurnRestriction", true, false, false, false, "Turn restrictions not followed!",
                 false},
        KindCase{"DoNotPass", false, true, false, false, "Overtaking not allowed on this road!",
                 false},
        KindCase{"NoUTurn", false, false, true, false, "U-Turn not allowed here!", false},
        KindCase{"StopSign", false, false, false, true, "Road Sign not followed!", true},
        KindCase{"DoNotPassBeforeNoUTurn", false, true, true, false,
                 "Overtaking not allowed on this road!", false},
        KindCase{"NoUTurnBeforeStopSign", false, false, true, true, "U-Turn not allowed here!",
                 false}),
    [](const auto& info) { return std::string(info.param.name); });

// The kit's no-left-turn: cars arriving north along the avenue-like road at x = 3 may not turn
// into the road west of the junction (x -6..6, z 55..65).
class NoLeftTurnTest : public RuleTest {
 protected:
  game::OneWay* zone = nullptr;

  void SetUp() override {
    RuleTest::SetUp();
    sceneExtras = [this] {
      zone = content::roads::NoLeftTurn("NoLeft", {{3, 0, 30}, {3, 0, 55}, 6.0f},
                                        {{0, 0, 55}, {0, 0, 65}, 12.0f},
                                        {{-6, 0, 60}, {-40, 0, 60}, 10.0f});
    };
  }

  // Left into the restricted road, on to `endX`.
  void LeftFromTheApproach(float endX = -20.0f) {
    Put({3, 0, 20}, 0.0f);
    Drive({{3, 0, 20},
           {3, 0, 56},
           {1.5f, 0, 59.5f},
           {-1, 0, 61.8f},
           {-4, 0, 62.5f},
           {endX, 0, 62.5f}});
  }
  void AcrossFromTheEast() {
    Put({25, 0, 62.5f}, -90.0f);
    Drive({{25, 0, 62.5f}, {-20, 0, 62.5f}});
  }
};

TEST_F(NoLeftTurnTest, CostsOnEveryEntryWhileTheDetectorIsArmed) {
  Begin();
  // Only just in, with the tail still over the junction.
  LeftFromTheApproach(-7.0f);
  EXPECT_EQ(CoinsChange(), -10);
  EXPECT_EQ(PopUpReason(), "Turn restrictions not followed!");
  // Backing out into the junction and turning in again is another entry.
  Drive({{-7, 0, 62.5f}, {0, 0, 62.5f}}, true);
  Drive({{0, 0, 62.5f}, {-20, 0, 62.5f}});
  EXPECT_EQ(CoinsChange(), -20);
  // Gone down that road, the car has left the junction: coming back in is not judged.
  Drive({{-20, 0, 62.5f}, {0, 0, 62.5f}}, true);
  Drive({{0, 0, 62.5f}, {-20, 0, 62.5f}});
  EXPECT_EQ(CoinsChange(), -20);
  EXPECT_FLOAT_EQ(gm->currentDamage, 3.0f);
}

struct RouteCase {
  const char* name;
  bool straightOnFirst;  // north through the junction and on, before coming back from the east
  bool fromTheApproach;
  int coins;
};

class NoLeftTurnRoutes : public NoLeftTurnTest, public ::testing::WithParamInterface<RouteCase> {};

TEST_P(NoLeftTurnRoutes, JudgeOnlyTheApproachTheRestrictionIsFor) {
  const RouteCase& c = GetParam();
  Begin();
  if (c.straightOnFirst) {
    Put({3, 0, 20}, 0.0f);
    Drive({{3, 0, 20}, {3, 0, 95}});
  }
  if (c.fromTheApproach) {
    LeftFromTheApproach();
  } else {
    AcrossFromTheEast();
  }
  EXPECT_EQ(CoinsChange(), c.coins);
}

INSTANTIATE_TEST_SUITE_P(
    Routes, NoLeftTurnRoutes,
    ::testing::Values(RouteCase{"LeftFromTheApproach", false, true, -10},
                      RouteCase{"AcrossFromTheEast", false, false, 0},
                      RouteCase{"StraightOnThenAcrossFromTheEast", true, false, 0},
                      RouteCase{"StraightOnThenLeftFromTheApproachAgain", true, true, -10}),
    [](const auto& info) { return std::string(info.param.name); });

// A car of two "Car" boxes is in a zone while either is: the trailer coming in after the cab, or
// the cab going out and back in while the trailer is still inside, is no new entry. The zone
// (z 35..45) is a turn restriction whose detector stays armed, so it judges every entry.
TEST_F(RulesTest, ACarOfTwoCollidersEntersOnceUntilBothHaveLeft) {
  sceneExtras = [] {
    auto* zone =
        content::kit::Trigger("Zone", {0, 1.5f, 40}, {10, 3, 10})->AddComponent<game::OneWay>();
    zone->isTurnRestriction = true;
    zone->myTurnDetector = content::kit::Trigger("Detector", {80, 1.5f, 0}, {4, 3, 4})
                               ->AddComponent<game::TurnRestriction>();
    zone->myTurnDetector->isActive = true;
  };
  Begin();
  AddCarCollider(-5.0f, 2.0f);  // a trailer, from 4 to 6 m behind the centre
  Put({0, 0, 20}, 0.0f);
  Drive({{0, 0, 20}, {0, 0, 49.5f}});
  EXPECT_EQ(CoinsChange(), -10);
  // The cab beyond the far end with the trailer still inside, and back in.
  Drive({{0, 0, 49.5f}, {0, 0, 46}}, true);
  EXPECT_EQ(CoinsChange(), -10);
  // Gone altogether and back: a new entry.
  Drive({{0, 0, 46}, {0, 0, 60}});
  Drive({{0, 0, 60}, {0, 0, 45}}, true);
  EXPECT_EQ(CoinsChange(), -20);
}

}  // namespace
}  // namespace rules_test
