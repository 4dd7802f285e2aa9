#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "content/roads/Lanes.h"
#include "engine/store/Store.h"
#include "game/level/rules/BlinkerReward.h"
#include "tests/level/rules/RuleTestScene.h"

namespace rules_test {
namespace {

using engine::Vec3;

// Ways through the kit's crossroads at (0, 60): a road running north (x -6..6) crossing one
// running east (z 55..65), driven on the right: the northbound lane at x = 3, the southbound at
// x = -3, eastbound at z = 57.5, westbound at z = 62.5.
enum class Way {
  SouthToNorth,
  SouthToWest,
  SouthToEast,
  EastToSouth,
  EastToNorth,
  EastToWest,
  WestToNorth,
  NorthToWest,
  NorthToSouth
};

const std::map<Way, std::vector<Vec3>>& Routes() {
  static const std::map<Way, std::vector<Vec3>> routes = {
      {Way::SouthToNorth, {{3, 0, 35}, {3, 0, 90}}},
      {Way::SouthToWest,
       {{3, 0, 35}, {3, 0, 56}, {1.5f, 0, 59.5f}, {-1, 0, 61.8f}, {-4, 0, 62.5f}, {-30, 0, 62.5f}}},
      {Way::SouthToEast, {{3, 0, 35}, {3, 0, 55}, {4.5f, 0, 56.8f}, {7, 0, 57.5f}, {30, 0, 57.5f}}},
      {Way::EastToSouth,
       {{30, 0, 62.5f},
        {8, 0, 62.5f},
        {5, 0, 62.2f},
        {2.5f, 0, 61},
        {-1, 0, 58.5f},
        {-2.8f, 0, 56},
        {-3, 0, 53},
        {-3, 0, 30}}},
      {Way::EastToNorth,
       {{30, 0, 62.5f}, {8, 0, 62.5f}, {5.5f, 0, 63.2f}, {3.5f, 0, 65.5f}, {3, 0, 68}, {3, 0, 90}}},
      {Way::EastToWest, {{30, 0, 62.5f}, {-30, 0, 62.5f}}},
      {Way::WestToNorth,
       {{-30, 0, 57.5f},
        {-8, 0, 57.5f},
        {-5, 0, 57.8f},
        {-2, 0, 59.5f},
        {0.5f, 0, 62},
        {2.5f, 0, 64.5f},
        {3, 0, 67},
        {3, 0, 90}}},
      {Way::NorthToWest,
       {{-3, 0, 90},
        {-3, 0, 67},
        {-3.5f, 0, 64},
        {-5.5f, 0, 62.8f},
        {-8, 0, 62.5f},
        {-30, 0, 62.5f}}},
      {Way::NorthToSouth, {{-3, 0, 90}, {-3, 0, 30}}},
  };
  return routes;
}

enum class Indicator { None, Left, Right };

class CrossroadsTest : public RuleTest {
 protected:
  game::BlinkerReward* junction = nullptr;

  void SetUp() override {
    RuleTest::SetUp();
    sceneExtras = [this] { junction = content::roads::Crossroads("Junction", {0, 0, 60}, 12, 10); };
  }

  void Through(Way way, Indicator indicator = Indicator::None) {
    car->isLeftBlinkerOn = indicator == Indicator::Left;
    car->isRightBlinkerOn = indicator == Indicator::Right;
    const std::vector<Vec3>& route = Routes().at(way);
    const Vec3 d = route[1] - route[0];
    Put(route[0], glm::degrees(std::atan2(d.x, d.z)));
    Drive(route);
    car->isLeftBlinkerOn = car->isRightBlinkerOn = false;
  }
};

struct BlinkerCase {
  const char* name;
  Way way;
  Indicator indicator;
  bool freeDrive;
  int coins;
};

class BlinkerTable : public CrossroadsTest, public ::testing::WithParamInterface<BlinkerCase> {};

TEST_P(BlinkerTable, PaysTheRightIndicatorAndChargesTheWrongOne) {
  const BlinkerCase& c = GetParam();
  Begin();
  FreeDrive(c.freeDrive);
  Through(c.way, c.indicator);
  FreeDrive(false);
  EXPECT_EQ(CoinsChange(), c.coins);
  EXPECT_EQ(gm->totalCreditsEarned, std::max(c.coins, 0));
  EXPECT_EQ(gm->totalCreditsDeducted, std::max(-c.coins, 0));
  EXPECT_EQ(PopUpShown(), c.coins != 0);
  if (c.coins > 0) {
    EXPECT_EQ(PopUpReason(), "Blinkers used correctly!");
  } else if (c.coins < 0) {
    EXPECT_EQ(PopUpReason(), "Use correct blinkers at cross roads!");
  }
  EXPECT_FLOAT_EQ(gm->currentDamage, 3.0f);
}

INSTANTIATE_TEST_SUITE_P(
    Turns, BlinkerTable,
    ::testing::Values(
        BlinkerCase{"LeftWithLeft", Way::SouthToWest, Indicator::Left, false, 100},
        BlinkerCase{"LeftWithout", Way::SouthToWest, Indicator::None, false, -10},
        BlinkerCase{"LeftWithRight", Way::SouthToWest, Indicator::Right, false, -10},
        BlinkerCase{"RightWithRight", Way::SouthToEast, Indicator::Right, false, 100},
        BlinkerCase{"RightWithLeft", Way::SouthToEast, Indicator::Left, false, -10},
        BlinkerCase{"RightWithout", Way::SouthToEast, Indicator::None, false, -10},
        BlinkerCase{"StraightWithout", Way::SouthToNorth, Indicator::None, false, 0},
        BlinkerCase{"StraightWithLeft", Way::SouthToNorth, Indicator::Left, false, -10},
        BlinkerCase{"StraightWithRight", Way::SouthToNorth, Indicator::Right, false, -10},
        BlinkerCase{"LeftFromTheEast", Way::EastToSouth, Indicator::Left, false, 100},
        BlinkerCase{"RightFromTheEast", Way::EastToNorth, Indicator::Right, false, 100},
        BlinkerCase{"LeftFromTheWest", Way::WestToNorth, Indicator::Left, false, 100},
        BlinkerCase{"LeftFromTheWestWithRight", Way::WestToNorth, Indicator::Right, false, -10},
        BlinkerCase{"RightFromTheNorth", Way::NorthToWest, Indicator::Right, false, 100},
        BlinkerCase{"StraightFromTheNorth", Way::NorthToSouth, Indicator::None, false, 0},
        BlinkerCase{"FreeDriveLeftWithLeft", Way::SouthToWest, Indicator::Left, true, 100},
        BlinkerCase{"FreeDriveRightWithRight", Way::SouthToEast, Indicator::Right, true, 100},
        BlinkerCase{"FreeDriveLeftWithout", Way::SouthToWest, Indicator::None, true, 0},
        BlinkerCase{"FreeDriveStraightWithLeft", Way::SouthToNorth, Indicator::Left, true, 0},
        BlinkerCase{"FreeDriveRightWithLeft", Way::NorthToWest, Indicator::Left, true, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// Each pass is judged by the road it came in by, and by nothing of an earlier pass.
struct PassesCase {
  const char* name;
  std::vector<std::pair<Way, Indicator>> passes;
  int coins;
};

class BlinkerPasses : public CrossroadsTest, public ::testing::WithParamInterface<PassesCase> {};

TEST_P(BlinkerPasses, JudgeEachPassByItsOwnEntry) {
  const PassesCase& c = GetParam();
  Begin();
  for (const auto& [way, indicator] : c.passes) Through(way, indicator);
  EXPECT_EQ(CoinsChange(), c.coins);
}

INSTANTIATE_TEST_SUITE_P(
    Passes, BlinkerPasses,
    ::testing::Values(
        // Straight through from the south, then straight across from the east with the left
        // indicator on: the south entry of the first pass must not make the second a left turn.
        PassesCase{"AnEarlierEntryDoesNotJudgeALaterPass",
                   {{Way::SouthToNorth, Indicator::None}, {Way::EastToWest, Indicator::Left}},
                   -10},
        PassesCase{"TwoCorrectTurns",
                   {{Way::SouthToWest, Indicator::Left}, {Way::EastToNorth, Indicator::Right}},
                   200},
        PassesCase{"ACorrectTurnAfterAWrongOne",
                   {{Way::SouthToEast, Indicator::Left}, {Way::WestToNorth, Indicator::Left}},
                   90}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CrossroadsTest, BackingOutOfTheJunctionKeepsTheRoadTheCarCameInBy) {
  Begin();
  Put({3, 0, 35}, 0.0f);
  Drive({{3, 0, 35}, {3, 0, 53}});
  ASSERT_TRUE(junction->isActive);
  // Out of the junction backwards, still on the south road's mouth, then on straight across.
  Drive({{3, 0, 53}, {3, 0, 50}}, true);
  ASSERT_FALSE(junction->isActive);
  Drive({{3, 0, 50}, {3, 0, 90}});
  EXPECT_EQ(CoinsChange(), 0);
}

// The trailer reaches the road the car came in by only once the junction is active; the cab is
// still on that road's mouth, so it is no second car coming out there.
TEST_F(CrossroadsTest, ATrailerFollowingTheCabIsNoSecondCar) {
  Begin();
  AddCarCollider(-5.0f, 2.0f);  // a trailer, from 4 to 6 m behind the centre
  Through(Way::SouthToNorth);
  Through(Way::NorthToSouth);
  Through(Way::EastToWest);
  EXPECT_EQ(CoinsChange(), 0);
}

// The indicator hint: at the first crossing the player ever reaches, and never again.
struct HintCase {
  const char* name;
  int stored;  // "blinkerTutorialComplete" before the level; -1 for none
  bool shown;
};

class BlinkerHint : public CrossroadsTest, public ::testing::WithParamInterface<HintCase> {};

TEST_P(BlinkerHint, IsShownAtTheFirstCrossingEver) {
  const HintCase& c = GetParam();
  if (c.stored >= 0) engine::Prefs::SetInt("blinkerTutorialComplete", c.stored);
  Begin();
  EXPECT_EQ(game::BlinkerReward::blinkerTutorialComplete(), c.stored == 1);
  Put({3, 0, 35}, 0.0f);
  Drive({{3, 0, 35}, {3, 0, 58}});
  EXPECT_EQ(Shown(ui->blinkersNotificationPanel), c.shown);
  // The right-hand layout: the hint points at the buttons on the right.
  EXPECT_EQ(Shown(ui->rightBlinkersNotification), c.shown);
  EXPECT_EQ(engine::Prefs::GetInt("blinkerTutorialComplete", -1), 1);
  EXPECT_TRUE(game::BlinkerReward::blinkerTutorialComplete());

  ui->HideBlinkersNotification();
  Drive({{3, 0, 58}, {3, 0, 90}});
  Through(Way::SouthToNorth);
  EXPECT_FALSE(Shown(ui->blinkersNotificationPanel));
}

INSTANTIATE_TEST_SUITE_P(Stored, BlinkerHint,
                         ::testing::Values(HintCase{"NeverShown", -1, true},
                                           HintCase{"StoredAsNotShown", 0, true},
                                           HintCase{"ShownBefore", 1, false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace rules_test
