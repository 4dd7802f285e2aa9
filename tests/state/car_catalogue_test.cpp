/*
 * Follows the car catalogue from its JSON resource to the lists used by the garage. CarRows checks
 * and reads the rows, CarMirror stores them in the preferences as one array per member, and
 * CarDynamicData builds its records and sorted lists from that mirror when it starts. A stored
 * version decides whether the JSON is mirrored again, and a refused catalogue leaves mirror and
 * version as they were. Tests write the resource first and then start the component. Only one
 * component lives at a time, so loops destroy theirs and step the world before the next round.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/store/Store.h"
#include "game/state/ArrayPrefs.h"
#include "game/state/CarDynamicData.h"
#include "game/state/CarMirror.h"
#include "game/state/CarRows.h"
#include "game/state/LevelPackManager.h"
#include "tests/state/CatalogueFixture.h"

namespace game {
namespace {

using engine::LogLevel;
using engine::Prefs;
using testing::CarJson;
using testing::CatalogueJson;
using V = VornGameConstants;
using Names = std::vector<std::string>;

class CarCatalogueTest : public testing::CatalogueTest {
 protected:
  // A mirror stored by an earlier start, with its version.
  void StoreEarlierMirror(float version, const Names& names) {
    // Uses the real reader and writer, so the arrays have the shape that a start would leave.
    // Garage numbers run from 1 in the order of the names.
    std::vector<nlohmann::ordered_json> json;
    for (size_t i = 0; i < names.size(); ++i) json.push_back(CarJson(names[i], 0, int(i) + 1));
    std::string error;
    auto rows = CarRows::Read(CatalogueJson(1, json), error);
    // A failed assertion leaves only this helper; the calling test goes on.
    ASSERT_TRUE(rows && CarMirror::Write(*rows, error)) << error;
    // The mirror's version is a preference of its own, so a test can pick it freely, whatever
    // version the JSON above carries.
    Prefs::SetFloat("dynamicVersionDynamicCars", version);
  }
};

TEST_F(CarCatalogueTest, TheRowsAreMirroredOnlyWhenTheirVersionIsNewer) {
  struct Case {
    float stored;
    double json;
    Names cars;
    float storedAfter;
  };
  const std::vector<Case> cases = {
      {1, 2, {"new_a", "new_b"}, 2},  // newer: mirrored again, version stored
      {2, 2, {"old"}, 2},             // same: the mirror stays, changed rows or not
      {3, 2, {"old"}, 3},             // older: likewise
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stored);
    StoreEarlierMirror(c.stored, {"old"});
    // The resource always offers two cars and the mirror one, so the names in the list show which
    // of the two was used.
    WriteCatalogue(CatalogueJson(c.json, {CarJson("new_a", 0, 1), CarJson("new_b", 1, 2)}));
    CarDynamicData* data = StartCatalogue();
    EXPECT_EQ(NamesOf(data->DynamicCars), c.cars);
    EXPECT_EQ(ArrayPrefs::GetStringArray("CarName"), c.cars);
    EXPECT_EQ(V::dynamicVersionDynamicCars(), c.storedAfter);
    // The logged line marks the path taken: two expected names mean the rows were mirrored anew,
    // one means the lists came from the old mirror.
    EXPECT_TRUE(log.ContainsExact(
        LogLevel::Error, c.cars.size() == 2 ? "LoadTargetsDynamicCars" : "GenerateDynamicCarList"));
    // The step lets the destruction take effect; otherwise the next component would be a duplicate
    // and remove itself.
    engine::Destroy(&data->gameObject());
    tw.Step();
    log.Clear();
  }
}

TEST_F(CarCatalogueTest, TheLastRowNeedsOneMoreRootMember) {
  std::vector<nlohmann::ordered_json> rows;
  for (int i = 1; i <= 5; ++i) rows.push_back(CarJson("car" + std::to_string(i), 0, i));
  struct Case {
    bool extraMember;
    Names loaded;
  };
  // The number of rows read is the root's member count less two. "Version", five rows and the
  // extra member make seven, so five load; without the extra there are six and the fifth row is
  // left out.
  const std::vector<Case> cases = {
      {true, {"car1", "car2", "car3", "car4", "car5"}},
      {false, {"car1", "car2", "car3", "car4"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.extraMember);
    std::string error;
    auto read = CarRows::Read(CatalogueJson(1, rows, c.extraMember), error);
    ASSERT_TRUE(read) << error;
    Names names;
    for (const auto& r : *read) names.push_back(r.CarName);
    EXPECT_EQ(names, c.loaded);
  }
}

TEST_F(CarCatalogueTest, TheMirrorKeepsEveryMemberAsOneArrayWithTextAsWritten) {
  // CarJson counts categories from 0, so the 2 here is stored as "Vehicle_Cat_3".
  auto a = CarJson("car_a", 2, 7, 3);
  a["PalleteColor_1"] = "#FF000080";
  a["PalleteColor_2"] = "0x00FF00";
  a["PalleteColor_3"] = "NULL";
  a["CarType"] = "MONSTER_CAR";
  a["ColorOption"] = "NO_COLOR";
  a["IsCarUnlocked"] = true;
  a["GarageCamMargin"] = "1.50";  // the authoring tool writes margins and flags as text
  a["UnlockByXP"] = "True";
  a.erase("CarBonus");  // missing members read as 0
  auto b = CarJson("car_b", 0, 2);
  WriteCatalogue(CatalogueJson(1, {a, b}));
  StartCatalogue();

  EXPECT_EQ(ArrayPrefs::GetStringArray("CarName"), (Names{"car_a", "car_b"}));
  EXPECT_EQ(ArrayPrefs::GetStringArray("CarAssetName"), (Names{"car_a_v1_0", "car_b_v1_0"}));
  // Colours stay in the mirror as the text that was written, prefix and case included; they become
  // colours when a record is built.
  EXPECT_EQ(ArrayPrefs::GetStringArray("PalleteColor_1"), (Names{"#FF000080", "#FF0000"}));
  EXPECT_EQ(ArrayPrefs::GetStringArray("PalleteColor_2"), (Names{"0x00FF00", "#00FF00"}));
  EXPECT_EQ(ArrayPrefs::GetStringArray("PalleteColor_3"), (Names{"NULL", "#0000FF"}));
  EXPECT_EQ(ArrayPrefs::GetStringArray("CarType"), (Names{"MONSTER_CAR", "BUS"}));
  EXPECT_EQ(ArrayPrefs::GetStringArray("ColorOption"), (Names{"NO_COLOR", "ALL_COLOR"}));
  EXPECT_EQ(ArrayPrefs::GetStringArray("CarCategory"), (Names{"Vehicle_Cat_3", "Vehicle_Cat_1"}));
  EXPECT_EQ(ArrayPrefs::GetIntArray("CarNumbInGarage"), (std::vector<int32_t>{7, 2}));
  EXPECT_EQ(ArrayPrefs::GetIntArray("ChapterAssigned"), (std::vector<int32_t>{3, 0}));
  EXPECT_EQ(ArrayPrefs::GetIntArray("CarBonus"), (std::vector<int32_t>{0, 10}));
  EXPECT_EQ(ArrayPrefs::GetFloatArray("GarageCamMargin"), (std::vector<float>{1.5f, 1.25f}));
  EXPECT_EQ(ArrayPrefs::GetBoolArray("IsCarUnlocked"), (std::vector<bool>{true, false}));
  EXPECT_EQ(ArrayPrefs::GetBoolArray("UnlockByXP"), (std::vector<bool>{true, false}));

  // The record reads the mirror back.
  const auto& car = CarDynamicData::carDynamicData->FindCar("car_a");
  EXPECT_EQ(car._CarType, VehicleTypes::MONSTER_CAR);
  EXPECT_EQ(car._CarCategory, VehicleCategory::Vehicle_Cat_3);
  // Two further digits give the alpha: hexadecimal 80 is 128.
  EXPECT_EQ(car._PalleteColor_1, (Color32{255, 0, 0, 128}));
  EXPECT_EQ(car._PalleteColor_3, (Color32{0, 0, 0, 0}));
  EXPECT_FLOAT_EQ(car._heightOffset, 0.5f);
  EXPECT_EQ(car._ChapterAssigned, 3);
}

TEST_F(CarCatalogueTest, GarageOrderIsByNumberKeepingMirrorOrderForTies) {
  WriteCatalogue(CatalogueJson(1, {CarJson("third", 1, 3), CarJson("first", 0, 1),
                                   CarJson("third_too", 0, 3), CarJson("second", 1, 2)}));
  CarDynamicData* data = StartCatalogue();

  EXPECT_EQ(NamesOf(data->DynamicCars), (Names{"third", "first", "third_too", "second"}));
  // Both "third" and "third_too" have number 3, so the sort must be stable to leave them in mirror
  // order.
  EXPECT_EQ(NamesOf(data->SortedDynamicCars), (Names{"first", "second", "third", "third_too"}));
  // Each category list follows the garage order too: in the second category number 2 comes before
  // number 3, though the JSON names "third" first.
  EXPECT_EQ(NamesOf(data->SortedCategoryCars[0]._SortedCarsList), (Names{"first", "third_too"}));
  EXPECT_EQ(NamesOf(data->SortedCategoryCars[1]._SortedCarsList), (Names{"second", "third"}));
  for (int c = 0; c < CarDynamicData::NoOfCategories; ++c) {
    EXPECT_EQ(data->SortedCategoryCars[c]._categoryName, "Vehicle_Cat_" + std::to_string(c + 1));
  }
  // A category without cars still has its named entry, so the list can be indexed by category.
  EXPECT_TRUE(data->SortedCategoryCars[7]._SortedCarsList.empty());

  // The lists hold copies: the garage may edit its own.
  data->SortedCategoryCars[0]._SortedCarsList[0]._CoinValue = 1;
  EXPECT_EQ(data->FindCar("first")._CoinValue, 1000);
  EXPECT_EQ(data->GetCurrentCarCategory("second"), VehicleCategory::Vehicle_Cat_2);
  // An unknown name gives the first category, and below an empty record, so callers cannot tell
  // from the category alone that the car does not exist.
  EXPECT_EQ(data->GetCurrentCarCategory("nobody"), VehicleCategory::Vehicle_Cat_1);
  EXPECT_EQ(data->FindCar("nobody"), _DynamicCarProperties{});
}

TEST_F(CarCatalogueTest, ColourTexts) {
  struct Case {
    const char* text;
    bool valid;
    Color32 bytes;
  };
  // A leading "#" or "0x" is optional and at least six hex digits must follow, in either case.
  // Seven digits are accepted with the last one ignored and alpha 255. "NULL" in capitals is the
  // one word allowed, and it means fully transparent black.
  const std::vector<Case> cases = {
      {"NULL", true, {0, 0, 0, 0}},
      {"#FF000080", true, {255, 0, 0, 128}},
      {"0x00FF00", true, {0, 255, 0, 255}},
      {"12345678", true, {0x12, 0x34, 0x56, 0x78}},
      {"1234567", true, {0x12, 0x34, 0x56, 255}},  // alpha only from exactly eight digits
      {"#abcdef", true, {0xAB, 0xCD, 0xEF, 255}},
      {"#FF000", false, {}},
      {"#GG0000", false, {}},
      {"", false, {}},
      {"null", false, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    auto color = CarRows::ParseHexColor(c.text);
    ASSERT_EQ(color.has_value(), c.valid);
    if (c.valid) {
      // Comparing as bytes keeps float rounding out of the result.
      EXPECT_EQ(Color32::FromColor(*color), c.bytes);
    } else {
      // hexToColor has no way to report a failure and falls back to Clear, while ParseHexColor
      // returns no value.
      EXPECT_EQ(CarDynamicData::hexToColor(c.text), engine::Color::Clear());
    }
  }
}

TEST_F(CarCatalogueTest, FuelRules) {
  WriteCatalogue(CatalogueJson(1, {CarJson("tank5", 0, 1)}));  // capacity 5
  StartCatalogue();
  EXPECT_EQ(CarDynamicData::GetCarFuel("tank5"), 5);  // a new car starts full
  // A car with no fuel stored reads as 3, whether or not the catalogue knows it.
  EXPECT_EQ(CarDynamicData::GetCarFuel("never_stored"), 3);

  struct Case {
    const char* what;
    int before;
    int value;
    int shouldIncrease;
    int after;
  };
  // The sign picks the operation: 1 adds, -1 uses up and 0 sets. Results are held between 0 and
  // the capacity, so 4 + 2 stops at 5 and 4 - 9 stops at 0.
  const std::vector<Case> cases = {
      {"add up to the capacity", 4, 2, 1, 5},
      {"add below the capacity", 1, 2, 1, 3},
      {"use more than is left", 4, 9, -1, 0},
      {"use some", 4, 1, -1, 3},
      {"set", 4, 2, 0, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Writes the stored key directly, so the starting level does not depend on the method under
    // test.
    Prefs::SetInt("CarFuel_tank5", c.before);
    const int saves = tw.store().SaveCount();
    CarDynamicData::SetCarFuel("tank5", c.value, c.shouldIncrease);
    EXPECT_EQ(CarDynamicData::GetCarFuel("tank5"), c.after);
    // Each fuel change saves the store exactly once, unlike the array writers, which leave saving
    // to the caller.
    EXPECT_EQ(tw.store().SaveCount(), saves + 1);
  }
  // A car the catalogue does not know has no room for fuel.
  CarDynamicData::SetCarFuel("stranger", 2, 1);
  // The capacity of an unknown car is 0, so the sum is cut to 0 and stored; the 3 of a car never
  // stored no longer applies.
  EXPECT_EQ(CarDynamicData::GetCarFuel("stranger"), 0);

  CarDynamicData::IsUnlimitedFuel(true);
  Prefs::SetInt("CarFuel_tank5", 4);
  CarDynamicData::SetCarFuel("tank5", 2, 1);
  CarDynamicData::SetCarFuel("tank5", 9, -1);
  // While fuel is unlimited, neither adding nor using changes the stored level.
  EXPECT_EQ(CarDynamicData::GetCarFuel("tank5"), 4);
}

TEST_F(CarCatalogueTest, MirroringAgainKeepsFuelAndFillsNewCars) {
  WriteCatalogue(CatalogueJson(1, {CarJson("kept", 0, 1)}));
  CarDynamicData* data = StartCatalogue();
  // Sets a level other than the catalogue's 5, so a refill by the second load would show.
  CarDynamicData::SetCarFuel("kept", 1, 0);

  auto added = CarJson("added", 0, 2);
  added["CarFuel"] = 8;
  WriteCatalogue(CatalogueJson(2, {CarJson("kept", 0, 1), added}));
  // Loads on the living component. Version 2 is newer than the stored 1, so the rows are mirrored
  // again, and only the car with no fuel stored is filled.
  data->LoadGarageData(false);
  EXPECT_EQ(NamesOf(data->SortedDynamicCars), (Names{"kept", "added"}));
  EXPECT_EQ(CarDynamicData::GetCarFuel("kept"), 1);
  EXPECT_EQ(CarDynamicData::GetCarFuel("added"), 8);
}

TEST_F(CarCatalogueTest, UnlimitedFuelFillsEveryCarAndTellsTheDisplays) {
  WriteCatalogue(CatalogueJson(1, {CarJson("a", 0, 1), CarJson("b", 1, 2)}));
  CarDynamicData* data = StartCatalogue();
  // Empties one tank first, so the refill can be seen.
  CarDynamicData::SetCarFuel("a", 0, 0);
  bool told = false;
  CarDynamicData::unlimitedFuelUpdateEvent.Subscribe([&] {
    told = true;
    EXPECT_EQ(CarDynamicData::GetCarFuel("a"), 5);  // filled before the displays refresh
  });
  data->SetUnlimitedFuel();
  // Without this, a callback that never ran would let its own expectation pass unnoticed.
  EXPECT_TRUE(told);
  EXPECT_TRUE(CarDynamicData::IsUnlimitedFuel());
  EXPECT_TRUE(log.ContainsExact(LogLevel::Info, "Current Fuel - SetUnlimitedFuel"));
  data->SetInvincibility();
  EXPECT_TRUE(CarDynamicData::IsInvincible());
}

TEST_F(CarCatalogueTest, ABadCatalogueKeepsTheStoredCarsAndIsReadAgainNextStart) {
  auto wrongKind = CatalogueJson(2, {CarJson("new", 0, 1)});
  wrongKind["1"]["Health"] = "strong";
  auto badEnum = CatalogueJson(2, {CarJson("new", 0, 1)});
  badEnum["1"]["CarCategory"] = "Vehicle_Cat_9";
  auto badColour = CatalogueJson(2, {CarJson("new", 0, 1)});
  badColour["1"]["PalleteColor_4"] = "white";
  // The root has four members, so two rows are expected; swapping "1" for "Extra" keeps it at four
  // and makes the reader look for a row that is not there.
  auto missingRow = CatalogueJson(2, {CarJson("new", 0, 1), CarJson("new2", 0, 2)});
  missingRow.erase("1");
  missingRow["Extra"] = 1;  // keeps the member count
  auto rowNotObject = CatalogueJson(2, {CarJson("new", 0, 1)});
  rowNotObject["1"] = "car";
  auto noVersion = CatalogueJson(2, {CarJson("new", 0, 1)});
  noVersion.erase("Version");
  // This one reads well and fails only when stored, because a string array refuses elements over
  // 255 units.
  auto longName = CatalogueJson(2, {CarJson("new", 0, 1), CarJson(std::string(256, 'x'), 0, 2)});

  struct Case {
    const char* what;
    std::optional<std::string> text;  // none: the resource is missing
    const char* logged;
  };
  const std::vector<Case> cases = {
      {"missing", std::nullopt, "the resource is missing"},
      {"not JSON", "{\"Version\": 2, \"1\": {", "not a JSON object"},
      {"a JSON array", "[1, 2]", "not a JSON object"},
      {"nested 50,000 deep", std::string(50000, '[') + std::string(50000, ']'),
       "not a JSON object (the text nests deeper than 64 levels)"},
      {"wrong kind", wrongKind.dump(), "member \"Health\" is not a whole number"},
      {"unknown category", badEnum.dump(), "CarCategory \"Vehicle_Cat_9\" is not a category"},
      {"bad colour", badColour.dump(), "PalleteColor_4 \"white\" is not a colour"},
      {"missing row", missingRow.dump(), "row \"1\" is missing"},
      {"row not an object", rowNotObject.dump(), "row \"1\" is not an object"},
      {"no version", noVersion.dump(), "\"Version\" is missing"},
      {"name too long to store", longName.dump(), "cannot be stored"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // The round before ended at version 2; this sets it back to 1, so a catalogue of version 2
    // counts as newer again.
    StoreEarlierMirror(1, {"old_a", "old_b"});
    std::filesystem::remove(resources.Path() / "car_data_wqe_android_1_0.json");
    if (c.text) WriteCatalogue(*c.text);

    CarDynamicData* data = StartCatalogue();
    EXPECT_TRUE(log.Contains(LogLevel::Error, c.logged));
    EXPECT_EQ(NamesOf(data->SortedDynamicCars), (Names{"old_a", "old_b"}));
    EXPECT_EQ(ArrayPrefs::GetStringArray("CarName"), (Names{"old_a", "old_b"}));
    // A second array is checked because the mirror is many arrays: a failed write must not leave
    // some of them new and others old.
    EXPECT_EQ(ArrayPrefs::GetIntArray("CarNumbInGarage"), (std::vector<int32_t>{1, 2}));
    // The version must stay at 1, since storing 2 here would make the mended catalogue look
    // already read.
    EXPECT_EQ(V::dynamicVersionDynamicCars(), 1.0f);

    // Mended, the same version is read at the next start.
    WriteCatalogue(CatalogueJson(2, {CarJson("new", 0, 1)}));
    data->LoadGarageData(false);
    EXPECT_EQ(NamesOf(data->SortedDynamicCars), Names{"new"});
    EXPECT_EQ(V::dynamicVersionDynamicCars(), 2.0f);

    engine::Destroy(&data->gameObject());
    tw.Step();
    log.Clear();
  }
}

TEST_F(CarCatalogueTest, ADamagedMirrorIsRebuiltFromTheCatalogue) {
  StoreEarlierMirror(2, {"old_a", "old_b"});
  // Entry i of each array belongs to car i, so arrays of different length cannot be put together
  // into records. The versions are equal, which leaves this damage as the only reason to read the
  // JSON again.
  ArrayPrefs::SetIntArray("Health", {3});  // one entry short
  WriteCatalogue(CatalogueJson(2, {CarJson("shipped", 0, 1)}));
  CarDynamicData* data = StartCatalogue();
  EXPECT_TRUE(log.Contains(LogLevel::Error, "\"Health\" holds 1 entries but \"CarName\" holds 2"));
  EXPECT_EQ(NamesOf(data->SortedDynamicCars), Names{"shipped"});
  EXPECT_EQ(ArrayPrefs::GetIntArray("Health"), (std::vector<int32_t>{3}));
  EXPECT_EQ(ArrayPrefs::GetStringArray("CarName"), Names{"shipped"});
}

TEST_F(CarCatalogueTest, StartingResetsThePopupFlagsAndMayUnlockTheStarterCar) {
  V::isCarUnlockPopUpShown(std::vector<bool>(141, true));
  // "second" comes first in the JSON, so the unlock must go by garage number 1 and not by row
  // order.
  WriteCatalogue(CatalogueJson(1, {CarJson("second", 0, 2), CarJson("starter", 0, 1)}));
  // Built by hand and not through StartCatalogue, because isOnline has to be set before the step
  // that starts the component.
  auto* go = engine::GameObject::Create("CarDynamicData");
  auto* data = go->AddComponent<CarDynamicData>();
  data->isOnline = true;
  tw.Step();
  EXPECT_EQ(V::isCarUnlockPopUpShown(), std::vector<bool>(141, false));
  EXPECT_TRUE(CarDynamicData::IsCarUnlocked("starter"));
  EXPECT_FALSE(CarDynamicData::IsCarUnlocked("second"));
  EXPECT_FALSE(V::isAssetBundleCars);
}

TEST_F(CarCatalogueTest, AssetBundleCarsAreFlaggedAndBookedAsPacks) {
  // Created before the catalogue starts, so the manager is there when the bundled car is booked.
  auto* packs = engine::GameObject::Create("LevelPackManager")->AddComponent<LevelPackManager>();
  auto bundle = CarJson("bundled", 0, 2);
  bundle["IsAssetBundle"] = true;
  WriteCatalogue(CatalogueJson(1, {bundle, CarJson("plain", 0, 1)}));
  StartCatalogue();
  EXPECT_TRUE(V::isAssetBundleCars);
  EXPECT_EQ(packs->packNames, Names{"bundled"});
  EXPECT_EQ(packs->AB_bundle.size(), 1u);
}

TEST_F(CarCatalogueTest, TheFacadeFilesTheCurrentCarByTheCatalogueCategory) {
  WriteCatalogue(CatalogueJson(1, {CarJson("bus", 0, 1), CarJson("hatch", 1, 2)}));
  StartCatalogue();
  // Only the name is given; the category comes from the catalogue. "hatch" is in the second
  // category and is filed as the valid car, while "bus", in the first, is filed as the valid bus.
  V::CurrentCar("hatch");
  EXPECT_EQ(V::CurrentValidCar(), "hatch");
  EXPECT_EQ(V::CurrentCarCategory(), "Vehicle_Cat_2");
  V::CurrentCar("bus");
  EXPECT_EQ(V::CurrentValidBus(), "bus");
  EXPECT_EQ(V::GetCarCategoryForGarage(), "Vehicle_Cat_1");
}

TEST_F(CarCatalogueTest, OnlyTheFirstCatalogueLivesAndLoads) {
  WriteCatalogue(CatalogueJson(1, {CarJson("a", 0, 1)}));
  CarDynamicData* first = StartCatalogue();
  // Set after the first start, which has already cleared them, so another start would show as a
  // change.
  V::isCarUnlockPopUpShown(std::vector<bool>(141, true));

  auto* dupObject = engine::GameObject::Create("CarDynamicData (2)");
  dupObject->AddComponent<CarDynamicData>();
  // The reference reads false once its object is destroyed, which the raw pointer could not tell.
  engine::Ref<engine::GameObject> dupRef(dupObject);
  tw.Step();
  EXPECT_FALSE(dupRef);
  EXPECT_EQ(CarDynamicData::carDynamicData.get(), first);
  // The duplicate's start never ran: the flags it would rewrite stay.
  EXPECT_EQ(V::isCarUnlockPopUpShown(), std::vector<bool>(141, true));
  EXPECT_EQ(NamesOf(first->DynamicCars), Names{"a"});
}

}  // namespace
}  // namespace game
