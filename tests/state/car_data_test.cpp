/*
 * Checks the car catalogue tools from text to scene. Authoring text is parsed into car records,
 * written back in its normalised form and read again, and records are compared or filled from
 * another copy by car name. The paint test then needs both sources at once: the authoring copy
 * registered as a resource and the live catalogue started before a car object wakes. The changer
 * test reads the chosen car from the settings store. The log is part of the checked result, so it
 * is cleared where an earlier message could be counted.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/scene/Resources.h"
#include "engine/store/Store.h"
#include "game/state/CarChanger.h"
#include "game/state/CarColorMaterialReorder.h"
#include "game/state/CarData.h"
#include "game/state/PaintedCar.h"
#include "tests/state/CatalogueFixture.h"

namespace game {
namespace {

using engine::LogLevel;
using testing::CarJson;
using testing::CatalogueJson;
using V = VornGameConstants;
using Names = std::vector<std::string>;

// Builds a category 0 row whose four colours overwrite the PalleteColor_1 to PalleteColor_4 keys;
// palette[0] goes to key 1. The palette must hold at least four entries, since the index is not
// checked.
nlohmann::ordered_json Painted(const std::string& name, int number,
                               const std::vector<std::string>& palette) {
  auto row = CarJson(name, 0, number);
  for (int i = 0; i < 4; ++i) row["PalleteColor_" + std::to_string(i + 1)] = palette[i];
  return row;
}

class CarDataTest : public testing::CatalogueTest {};

// The index is a position within the category counted from 1, not the garage number: c1_n5 has
// number 5 but stands second after c1_n2, so it gives 2. Zero is left to mean an unknown name.
TEST_F(CarDataTest, TheAuthoringCopyIsOrderedByCategoryThenGarageNumber) {
  CarData data;
  data.txtCD = CatalogueJson(1, {CarJson("c2_n1", 1, 1), CarJson("c1_n5", 0, 5),
                                 CarJson("c1_n2", 0, 2), CarJson("c2_n0", 1, 0)})
                   .dump();
  ASSERT_TRUE(data.LoadValues());
  EXPECT_EQ(NamesOf(data.cardata), (Names{"c1_n2", "c1_n5", "c2_n0", "c2_n1"}));
  EXPECT_EQ(data.GetVehicleIndexinCategory("c1_n5"), 2);
  EXPECT_EQ(data.GetVehicleIndexinCategory("c2_n0"), 1);
  EXPECT_EQ(data.GetVehicleIndexinCategory("nobody"), 0);

  data.txtCD = "not json";
  EXPECT_FALSE(data.LoadValues());
  EXPECT_EQ(data.cardata.size(), 4u);  // kept
  EXPECT_TRUE(log.Contains(LogLevel::Error, "CarData"));
}

// The written form turns fractions into text with two decimals and booleans into "True" or
// "False", and drops the # of a colour, while Health stays a number.
TEST_F(CarDataTest, UpdatingWritesTheAuthoringFormThatReadsBackTheSame) {
  CarData data;
  auto a = CarJson("a", 0, 1);
  a["PalleteColor_1"] = "#12345678";
  // Carries more decimals than the written form keeps, so the loss on the way through the text is
  // visible as 1.23.
  a["GarageCamMargin"] = 1.2345;
  data.txtCD = CatalogueJson(1, {a, CarJson("b", 1, 2), CarJson("c", 2, 3)}).dump();
  ASSERT_TRUE(data.LoadValues());
  data.cardata.pop_back();  // the text now has one row more than the cars
  std::vector<_DynamicCarProperties> before = data.cardata;

  ASSERT_TRUE(data.UpdateValues());
  auto json = nlohmann::ordered_json::parse(data.txtCD);
  EXPECT_FALSE(json.contains("3"));
  EXPECT_EQ(json["1"]["CarAssetName"], "a_v1_0");
  EXPECT_EQ(json["1"]["GarageCamMargin"], "1.23");
  EXPECT_EQ(json["1"]["HeightOffset"], "0.50");
  EXPECT_EQ(json["1"]["UnlockByCoin"], "True");
  EXPECT_EQ(json["1"]["IsAssetBundle"], "False");
  EXPECT_EQ(json["1"]["PalleteColor_1"], "12345678");
  EXPECT_EQ(json["2"]["PalleteColor_2"], "00FF00FF");
  EXPECT_EQ(json["2"]["CarCategory"], "Vehicle_Cat_2");
  EXPECT_EQ(json["2"]["Health"], 3);

  // Emptied first, so the cars compared below can have come only from the rewritten text.
  data.cardata.clear();
  ASSERT_TRUE(data.LoadValues());
  ASSERT_EQ(data.cardata.size(), 2u);
  for (size_t i = 0; i < before.size(); ++i) {
    SCOPED_TRACE(before[i]._CarName);
    // 1.2345 came back as 1.23, so this field is levelled before the whole-record comparison,
    // which would otherwise fail on it; the rounded value has its own check after the loop.
    before[i]._GarageCamMargin = data.cardata[i]._GarageCamMargin;  // two decimals now
    EXPECT_EQ(data.cardata[i], before[i]);
  }
  EXPECT_FLOAT_EQ(data.cardata[0]._GarageCamMargin, 1.23f);
}

TEST_F(CarDataTest, DuplicatesAreReportedAndCopiesTakeTheirFieldsByName) {
  CarData data;
  data.cardata = {{}, {}, {}};
  data.cardata[0]._CarName = "twin";
  data.cardata[1]._CarName = "solo";
  data.cardata[2]._CarName = "twin";
  data.CheckDuplicates();
  // The position is the zero-based index of the later twin, not of the first one.
  EXPECT_TRUE(log.ContainsExact(LogLevel::Info, "Duplicate Value at 2 of twin"));

  // The source holds solo at index 0 and the target holds it at index 1, so a copy made by
  // position would fill the wrong car. The twins have no match in the source and keep their
  // values.
  auto source = std::make_shared<CarData>();
  source->cardata = {{}};
  source->cardata[0]._CarName = "solo";
  source->cardata[0]._Health = 9;
  source->cardata[0]._CarCategory = VehicleCategory::Vehicle_Cat_4;
  source->cardata[0]._PalleteColor_2 = {1, 2, 3, 4};
  source->cardata[0]._CoinValue = 777;  // not copied
  data.CopyCarData = source;
  data.CopyValues();
  EXPECT_EQ(data.cardata[1]._Health, 9);
  EXPECT_EQ(data.cardata[1]._CarCategory, VehicleCategory::Vehicle_Cat_4);
  EXPECT_EQ(data.cardata[1]._PalleteColor_2, (Color32{1, 2, 3, 4}));
  EXPECT_EQ(data.cardata[1]._CoinValue, 0);
  EXPECT_EQ(data.cardata[0]._Health, 0);
}

// A car body with named paint materials.
class FakeCar : public PaintedCar {
 public:
  std::string name;
  std::vector<std::string> materials = {"red", "green", "blue", "white", "glass"};
  std::string PaintedCarName() const override { return name; }
  int PaintMaterialCount() const override { return static_cast<int>(materials.size()); }
  // destination[i] is the slot that material i moves to, not the slot it comes from. For the van
  // {1, 3, 0, 2} sends red to 1, green to 3, blue to 0 and white to 2, which gives blue, red,
  // white, green. Glass, past those four entries, stays where it is.
  void MovePaintMaterials(const std::vector<int>& destination) override {
    // Moves read from the untouched list and write to a copy, as writing in place would overwrite
    // materials not yet moved.
    std::vector<std::string> moved = materials;
    for (size_t i = 0; i < destination.size(); ++i) moved[destination[i]] = materials[i];
    materials = moved;
  }
};

TEST_F(CarDataTest, PaintMaterialsFollowTheLivePaletteOrder) {
  // The authoring copy paints both cars red, green, blue, white; the live catalogue lists the
  // same four colours for the van as blue, red, white, green, and other colours for the odd car.
  auto authoring = std::make_shared<CarData>();
  authoring->txtCD =
      CatalogueJson(1, {Painted("van", 1, {"#FF0000", "#00FF00", "#0000FF", "#FFFFFF"}),
                        Painted("odd", 2, {"#FF0000", "#00FF00", "#0000FF", "#FFFFFF"})})
          .dump();
  ASSERT_TRUE(authoring->LoadValues());
  engine::Resources::RegisterAsset<CarData>("CarData/Car_Data", authoring);
  WriteCatalogue(
      CatalogueJson(1, {Painted("van", 1, {"#0000FF", "#FF0000", "#FFFFFF", "#00FF00"}),
                        Painted("odd", 2, {"#0000FF", "#FF0000", "#FFFFFF", "#123456"})}));
  StartCatalogue();
  // Messages from loading are dropped, so the error counts below belong to the cars alone.
  log.Clear();

  // The live palette is the car's own record, wherever the garage index points.
  V::Last_Current_Index(1);
  struct Case {
    std::string car;
    std::vector<std::string> after;
    bool error;
  };
  // The odd car's live palette has #123456 where green should be. One colour without a place
  // refuses the whole move, so no material shifts even though the other three could be matched.
  const std::vector<Case> cases = {
      {"van", {"blue", "red", "white", "green", "glass"}, false},
      {"odd", {"red", "green", "blue", "white", "glass"}, true},  // green is missing: unchanged
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.car);
    auto* go = engine::GameObject::Create(c.car);
    // The object stays inactive until the car has its name and both components are attached. The
    // materials are checked right after it is activated, with no frame stepped between.
    go->SetActive(false);
    auto* car = go->AddComponent<FakeCar>();
    car->name = c.car;
    auto* reorder = go->AddComponent<CarColorMaterialReorder>();
    go->SetActive(true);
    EXPECT_EQ(car->materials, c.after);
    EXPECT_EQ(log.Count(LogLevel::Error) > 0, c.error);
    // The default order is read from the authoring palette, so it starts with red in both cases,
    // including the one that ends in an error.
    EXPECT_EQ(reorder->defColorOrder[0], engine::Color(1, 0, 0, 1));
    log.Clear();
  }
}

TEST_F(CarDataTest, TheChangerShowsTheStoredCar) {
  std::vector<engine::GameObject*> objects;
  auto* changer = engine::GameObject::Create("Changer")->AddComponent<CarChanger>();
  for (int i = 0; i < 3; ++i) {
    objects.push_back(engine::GameObject::Create("car" + std::to_string(i)));
    objects.back()->SetActive(false);
    changer->cars.push_back(objects.back());
  }
  // Leaves a car active that is not the chosen one, to show that the changer switches the chosen
  // car on without switching the others off.
  objects[2]->SetActive(true);
  engine::Prefs::SetInt("Car", 1);
  tw.Step();
  EXPECT_FALSE(objects[0]->activeSelf());
  EXPECT_TRUE(objects[1]->activeSelf());
  EXPECT_TRUE(objects[2]->activeSelf());  // the others keep their state

  auto* other = engine::GameObject::Create("Changer2")->AddComponent<CarChanger>();
  other->cars.push_back(objects[0]);
  // The second changer has one car, so index 3 lies past its list: the error is logged and its car
  // stays inactive.
  engine::Prefs::SetInt("Car", 3);
  tw.Step();
  EXPECT_FALSE(objects[0]->activeSelf());
  EXPECT_TRUE(log.Contains(LogLevel::Error, "no car object at index 3"));
}

}  // namespace
}  // namespace game
