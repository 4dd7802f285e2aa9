/*
 * Checks the shipped car catalogue, the chapter configs and the CarData asset against one another,
 * all read through the game's own loading code. The fixture registers the state assets, adds a
 * CarDynamicData component and steps the world, so each test begins with loaded car lists and a
 * log of how the loading went. The tests then compare those lists with the raw JSON rows, with
 * each chapter's default car and prices, and with the CarData asset.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <map>
#include <set>
#include <string>
#include <tuple>

#include "content/state/StateAssets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/scene/Resources.h"
#include "game/state/CarData.h"
#include "game/state/CarDynamicData.h"
#include "game/state/CarRows.h"
#include "game/state/ChapterConfig.h"
#include "game/state/EnumHelper.h"
#include "game/state/VornGameConstants.h"
#include "tests/support/TestWorld.h"

namespace game {
namespace {

using engine::LogLevel;
using V = VornGameConstants;

// The catalogue and chapter assets as they ship, loaded the way the game loads them.
class ShippedCatalogueTest : public ::testing::Test {
 protected:
  ShippedCatalogueTest() {
    // Registration comes first so that the component finds the assets when it loads them.
    content::RegisterStateAssets();
    data = engine::GameObject::Create("CarDynamicData")->AddComponent<CarDynamicData>();
    tw.Step();
  }

  // Members are built before the constructor body runs, in this order: the world exists before the
  // game object is created, and the capture is already listening while the catalogue loads.
  // EveryRowLoads needs that to see loading warnings and errors.
  testing_support::TestWorld tw;
  engine::LogCapture log;
  CarDynamicData* data = nullptr;
};

TEST_F(ShippedCatalogueTest, EveryRowLoads) {
  auto text = engine::Resources::LoadText(V::OfflineGarageJsonFileName());
  ASSERT_TRUE(text);
  const auto root = nlohmann::ordered_json::parse(*text);
  std::string error;
  auto rows = CarRows::Read(root, error);
  ASSERT_TRUE(rows) << error;
  // The extra root member says how many rows there are, and all of them load.
  EXPECT_EQ(rows->size(), root.at("RowCount").get<size_t>());
  // size() counts every root member, and two of them are not car rows, RowCount being one. A root
  // with 12 members must therefore give 10 rows.
  EXPECT_EQ(rows->size(), root.size() - 2);
  EXPECT_EQ(data->DynamicCars.size(), rows->size());
  EXPECT_EQ(log.Count(LogLevel::Warning), 0);
  for (const auto& e : log.Entries()) {
    if (e.level == LogLevel::Error) {
      // One error text is accepted during loading; an error entry with any other text fails the
      // test.
      EXPECT_EQ(e.text, "LoadTargetsDynamicCars");
    }
  }
}

TEST_F(ShippedCatalogueTest, TheGarageIsCoherent) {
  std::map<VehicleCategory, int> perCategory;
  std::set<int> numbers;
  for (const auto& car : data->SortedDynamicCars) {
    SCOPED_TRACE(car._CarName);
    ++perCategory[car._CarCategory];
    numbers.insert(car._CarNumbInGarage);
    // Category values count from 0 and chapters from 1, so a car of category value 2 belongs to
    // chapter 3.
    EXPECT_EQ(car._ChapterAssigned, static_cast<int>(car._CarCategory) + 1);
    EXPECT_EQ(car._CarAssetName, car._CarName + "_v1_0");
    EXPECT_GT(car._Health, 0);
    EXPECT_GT(car._Speed, 0);
    EXPECT_GT(car._CarFuel, 0);
    EXPECT_FALSE(car._IsAssetBundle);  // no packs ship with the game
    // Paint materials are matched by colour, so a palette repeats none.
    std::set<std::tuple<int, int, int, int>> colours;
    // The set keeps one entry per distinct colour, alpha included, so two equal paints would leave
    // three entries instead of four.
    for (int i = 0; i < 4; ++i) {
      const Color32& c = car.PalleteColor(i);
      colours.insert({c.r, c.g, c.b, c.a});
    }
    EXPECT_EQ(colours.size(), 4u);
  }
  for (int c = 0; c < CarDynamicData::NoOfCategories; ++c) {
    // operator[] adds a zero for a category that has no cars, so an empty category fails here
    // instead of being passed over.
    EXPECT_GE(perCategory[static_cast<VehicleCategory>(c)], 3) << "category " << c + 1;
  }
  // Garage numbers run 1, 2, ... without gaps or repeats.
  EXPECT_EQ(numbers.size(), data->SortedDynamicCars.size());
  // Together with the size check above, a lowest number of 1 and a highest equal to the count rule
  // out gaps: 1, 2, 4 has three numbers but ends at 4.
  EXPECT_EQ(*numbers.begin(), 1);
  EXPECT_EQ(*numbers.rbegin(), static_cast<int>(numbers.size()));

  // The sorted list must open with the default bus, which costs nothing and is unlocked from the
  // start.
  const auto& starter = data->SortedDynamicCars.front();
  EXPECT_EQ(starter._CarName, V::defaultBus);
  EXPECT_EQ(starter._CarCategory, VehicleCategory::Vehicle_Cat_1);
  EXPECT_TRUE(starter._IsCarUnlocked);
  EXPECT_EQ(starter._CoinValue, 0);
  EXPECT_NE(data->FindCar(V::defaultCar)._CarCategory, VehicleCategory::Vehicle_Cat_1);
}

TEST_F(ShippedCatalogueTest, EveryChapterHasItsScenesIntrosAndADefaultCarOfItsCategory) {
  for (const auto& modeName : EnumNames<GameMode>::Names()) {
    SCOPED_TRACE(modeName);
    const auto config = ChapterConfig::Load(modeName);
    ASSERT_TRUE(config);
    EXPECT_EQ(config->name, modeName);
    EXPECT_EQ(config->cityScenes.size(), 10u);
    EXPECT_EQ(config->specialScenes.size(), 10u);

    const auto& car = data->FindCar(config->DefaultVehicleName());
    // FindCar's result is a reference and cannot be tested for null, so comparing the name is what
    // proves the car was found.
    ASSERT_EQ(car._CarName, config->DefaultVehicleName()) << "not in the catalogue";
    EXPECT_EQ(static_cast<int>(car._CarCategory), config->_vehicleCategory);
    // Free drive shares the scene and default car checks above, but is not held to a chapter
    // number or to intro texts.
    if (modeName == "FREE_DRIVE") continue;

    const auto mode = EnumHelper::ToEnum(modeName, GameMode::Chapter1);
    EXPECT_EQ(car._ChapterAssigned, static_cast<int>(mode) + 1);
    for (int level = 1; level <= 10; ++level) {
      EXPECT_FALSE(config->GetIntroTexts(level).empty()) << "level " << level;
    }
  }
  EXPECT_EQ(ChapterConfig::LoadAll().size(), 9u);
}

TEST_F(ShippedCatalogueTest, PricesFollowTheChapterProgression) {
  // Mode value 0 is left out; the starter's zero price is checked in TheGarageIsCoherent.
  for (int m = 1; m < V::NUM_CHAPTERS; ++m) {
    const auto mode = static_cast<GameMode>(m);
    SCOPED_TRACE(ToString(mode));
    const auto config = ChapterConfig::Load(mode);
    ASSERT_TRUE(config);
    // The chapter's default car comes with the chapter: at its XP level or its price.
    const auto& def = data->FindCar(config->DefaultVehicleName());
    EXPECT_EQ(def._XPValue, V::GetDefaultChapterXP(mode));
    EXPECT_EQ(def._CoinValue, V::GetDefaultChapterCoins(mode));
    // No car of the chapter unlocks before the chapter does.
    for (const auto& car : data->SortedCategoryCars[config->_vehicleCategory]._SortedCarsList) {
      SCOPED_TRACE(car._CarName);
      // Equal is allowed, since the default car is itself in this list. If it needed 500 XP, a car
      // at 400 would fail.
      EXPECT_GE(car._XPValue, def._XPValue);
      EXPECT_GE(car._CoinValue, def._CoinValue);
      EXPECT_TRUE(car._UnlockByCoin && car._UnlockByXP);
    }
  }
}

TEST_F(ShippedCatalogueTest, TheAuthoringCopyMatchesTheCatalogue) {
  const auto carData = engine::Resources::Load<CarData>("CarData/Car_Data");
  ASSERT_TRUE(carData);
  EXPECT_FALSE(engine::Resources::Load<CarData>("Car_Data/Car_Data")) << "one path only";
  EXPECT_EQ(carData->cardata.size(), data->DynamicCars.size());
  // This compares whole rows, not just names, so an edit to one copy must be made in the other
  // too.
  for (const auto& car : data->DynamicCars) EXPECT_EQ(carData->FindCar(car._CarName), car);
  EXPECT_FALSE(carData->firstDamageText.empty());
  EXPECT_FALSE(carData->lastDamageText.empty());
}

}  // namespace
}  // namespace game
