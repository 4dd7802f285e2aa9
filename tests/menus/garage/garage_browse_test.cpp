// Browsing the garage: where it opens, the arrows and their wrap into the next category, the
// category strip, and the faults of an unknown current car, an empty category and an
// asset-bundle car.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Transform.h"
#include "engine/ui/Toggle.h"
#include "game/garage/CategoryButton.h"
#include "game/garage/MouseOrbitImproved.h"
#include "game/garage/UIMagnifyScroller.h"
#include "game/state/EnumHelper.h"
#include "tests/menus/garage/GarageFixture.h"

namespace menus_test {
namespace {

using game::VehicleCategory;

game::CategoryButton* Tab(VehicleCategory c) {
  engine::GameObject* go =
      engine::GameObject::Find("Garage Canvas/CategoryStrip/CategoryScroller/Content/Category" +
                               std::to_string(static_cast<int>(c) + 1));
  return go ? go->GetComponent<game::CategoryButton>() : nullptr;
}

TEST_F(GarageTest, ItOpensOnTheCurrentCarWithItsCategoryOn) {
  struct Case {
    std::string current;
    std::string category;
    int index;
    std::string shown;
  };
  const std::vector<Case> cases = {
      {"ts_bus_024", "Vehicle_Cat_1", 2, "ts_bus_024"},  // third of its category
      {"hm_hbk_005", "Vehicle_Cat_2", 1, "hm_hbk_005"},
      {"pl_bus_055", "Vehicle_Cat_8", 2, "pl_bus_055"},
      // An unknown current car opens the first category on its first car.
      {"no_such_car", "Vehicle_Cat_1", 0, "ts_bus_017"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.current);
    // A new-car pop-up's index is overruled by the current car's place.
    V::Last_Current_Index(7);
    OpenGarageRecording(c.current);
    EXPECT_EQ(V::CurrentCarCategory(), c.category);
    EXPECT_EQ(V::Last_Current_Index(), c.index);
    EXPECT_EQ(Shown(), c.shown);
    EXPECT_EQ(Text(Panel()->CarName), c.shown);
    tw.StepSeconds(0.5f);
    // Once at the spawn, once when the unlock refresh ends.
    EXPECT_EQ(changed, (std::vector<std::string>{c.shown, c.shown}));
    const auto category = game::EnumHelper::ToEnum(c.category, VehicleCategory::Vehicle_Cat_1);
    for (int i = 0; i < 8; ++i) {
      game::CategoryButton* tab = Tab(static_cast<VehicleCategory>(i));
      ASSERT_NE(tab, nullptr);
      EXPECT_EQ(tab->myToggle->isOn(), static_cast<int>(category) == i) << i;
    }
  }
}

TEST_F(GarageTest, ArrowsStepThroughTheCategoryAndWrapIntoTheNextOne) {
  OpenGarage("ts_bus_017");
  game::BaseGarage* g = Garage();
  struct Step {
    bool next;
    std::string category;
    int index;
    std::string shown;
    float spawnHeight;
    bool categoryArrows;
  };
  // The current car is the first of Vehicle_Cat_1, so wrapping into it lands on it.
  const std::vector<Step> steps = {
      {false, "Vehicle_Cat_8", 0, "pl_suv_051", 1.5f, true},  // before the first: last category
      {true, "Vehicle_Cat_8", 1, "pl_sed_053", 1.5f, true},
      {false, "Vehicle_Cat_8", 0, "pl_suv_051", 2.5f, true},
      {true, "Vehicle_Cat_8", 1, "pl_sed_053", 1.5f, true},
      {true, "Vehicle_Cat_8", 2, "pl_bus_055", 1.5f, true},
      {true, "Vehicle_Cat_1", 0, "ts_bus_017", 1.5f, false},  // past the last: first category
      {true, "Vehicle_Cat_1", 1, "ts_bus_021", 1.5f, false},
  };
  for (size_t i = 0; i < steps.size(); ++i) {
    SCOPED_TRACE(i);
    const Step& s = steps[i];
    if (s.next) {
      g->_Next();
    } else {
      g->_Previous();
    }
    tw.Step(1);
    EXPECT_EQ(V::CurrentCarCategory(), s.category);
    EXPECT_EQ(V::Last_Current_Index(), s.index);
    EXPECT_EQ(Shown(), s.shown);
    EXPECT_EQ(Text(Panel()->CarName), s.shown);
    EXPECT_FLOAT_EQ(g->carSpawnPoint->position().y, s.spawnHeight);
    EXPECT_EQ(On(g->CategoryUpBtn), s.categoryArrows);
    EXPECT_EQ(On(g->CategoryDownBtn), s.categoryArrows);
    // One car at a time on the turntable.
    EXPECT_EQ(g->_mouseRotator->garageBaseObject->childCount(), 1);
  }
}

TEST_F(GarageTest, TheStripSwitchesCategoryOnceAndIgnoresTheShownOne) {
  OpenGarage("ts_bus_017");
  game::BaseGarage* g = Garage();
  engine::GameObject* first = g->CurrentVisibleCar();
  // The category already shown: no new car.
  g->SetCarCategory("Vehicle_Cat_1", 0.0f);
  tw.Step(1);
  EXPECT_EQ(g->CurrentVisibleCar(), first);
  // Its toggle is on already: a tap on it changes nothing.
  Tap("Garage Canvas/CategoryStrip/CategoryScroller/Content/Category1");
  tw.Step(1);
  EXPECT_EQ(g->CurrentVisibleCar(), first);
  EXPECT_EQ(V::CurrentCarCategory(), "Vehicle_Cat_1");

  // Another tab: its category on its first car, the other toggles off, the strip glides there.
  Tab(VehicleCategory::Vehicle_Cat_3)->myToggle->isOn(true);
  tw.Step(1);
  EXPECT_EQ(V::CurrentCarCategory(), "Vehicle_Cat_3");
  EXPECT_EQ(Shown(), "ts_coach_011");
  EXPECT_FALSE(Tab(VehicleCategory::Vehicle_Cat_1)->myToggle->isOn());
  tw.StepSeconds(2.0f);
  EXPECT_EQ(game::UIMagnifyScroller::_inst->currentElementNum, 2);
  EXPECT_EQ(game::UIMagnifyScroller::_inst->GetResults(), 3) << "the third tab is centred";
  // A second "on" before an "off" does nothing.
  engine::GameObject* coach = g->CurrentVisibleCar();
  Tab(VehicleCategory::Vehicle_Cat_3)->SelectCategory(true);
  EXPECT_EQ(g->CurrentVisibleCar(), coach);
}

TEST_F(GarageTest, AnEmptyCategoryShowsNoCarAndClearsThePanel) {
  OpenGarage("ts_bus_017");
  Catalogue().SortedCategoryCars[3]._SortedCarsList.clear();
  game::BaseGarage* g = Garage();
  g->SetCarCategory("Vehicle_Cat_4", 0.0f);
  tw.Step(1);
  EXPECT_EQ(Shown(), "");
  EXPECT_FALSE(On(Panel()->detailsRoot)) << "nothing of the last car stays";
  EXPECT_EQ(Text(Panel()->CarName), "");
  EXPECT_EQ(g->CarAtIndex(), nullptr);
  // DRIVE and the coin button find no car and do nothing; the arrows step on.
  g->SelectCar();
  g->CoinPurchaseButton();
  EXPECT_EQ(V::CurrentCar(), "ts_bus_017");
  g->_Next();
  tw.Step(1);
  EXPECT_EQ(V::CurrentCarCategory(), "Vehicle_Cat_5");
  EXPECT_EQ(Shown(), "pt_bus_006");
  EXPECT_TRUE(On(Panel()->detailsRoot));
  // Back into the empty one, and on past it at once: 0 - 1 is below 0 there too.
  g->_Previous();
  tw.Step(1);
  EXPECT_EQ(V::CurrentCarCategory(), "Vehicle_Cat_4");
  EXPECT_EQ(Shown(), "");
  g->_Previous();
  tw.Step(1);
  EXPECT_EQ(V::CurrentCarCategory(), "Vehicle_Cat_3");
  EXPECT_EQ(Shown(), "ts_coach_011");
}

TEST_F(GarageTest, AnAssetBundleCarLeavesTheTableEmptyButShowsItsOwnDetails) {
  OpenGarage("ts_bus_017");
  auto& list = Catalogue().SortedCategoryCars[0]._SortedCarsList;
  list[1]._IsAssetBundle = true;
  game::BaseGarage* g = Garage();
  g->UpdateLocalGarage();
  g->_Next();
  tw.Step(1);
  EXPECT_EQ(V::Last_Current_Index(), 1);
  EXPECT_EQ(Shown(), "") << "bundles are not loaded in this build";
  EXPECT_EQ(Text(Panel()->CarName), "ts_bus_021") << "not the bus shown before";
  EXPECT_TRUE(V::isCacheingFromGarage);
  // The car arrows come back at once; the category arrows wait for the next spawn.
  EXPECT_TRUE(On(g->NextButton));
  EXPECT_TRUE(On(g->PreviousButton));
  EXPECT_FALSE(On(g->CategoryUpBtn));
  g->_Next();
  tw.Step(1);
  EXPECT_EQ(Shown(), "ts_bus_024");
}

TEST_F(GarageTest, TheCategoryNeighboursWrapRoundTheEight) {
  OpenGarage();
  struct Case {
    std::string shown, next, previous;
  };
  for (const Case& c : std::vector<Case>{{"Vehicle_Cat_1", "Vehicle_Cat_2", "Vehicle_Cat_8"},
                                         {"Vehicle_Cat_8", "Vehicle_Cat_1", "Vehicle_Cat_7"},
                                         {"garbage", "Vehicle_Cat_2", "Vehicle_Cat_8"}}) {
    V::CurrentCarCategory(c.shown);
    EXPECT_EQ(Garage()->GetCategory(true), c.next) << c.shown;
    EXPECT_EQ(Garage()->GetCategory(false), c.previous) << c.shown;
  }
}

}  // namespace
}  // namespace menus_test
