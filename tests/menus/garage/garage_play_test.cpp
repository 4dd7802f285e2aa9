// The garage on the real settings store: a car bought with coins, painted, chosen and driven
// in a level, and everything still there when the game starts again on the same file.

#include <string>

#include <gtest/gtest.h>

#include "engine/platform/Device.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/store/SqliteStore.h"
#include "engine/ui/PagedScrollView.h"
#include "game/level/GameManager.h"
#include "game/level/vehicle/Cars.h"
#include "game/level/vehicle/VehicleControl.h"
#include "game/menus/hub/ChapterSelect.h"
#include "game/menus/hub/PaginationManager.h"
#include "tests/menus/garage/GarageFixture.h"
#include "tests/support/TempDir.h"

namespace menus_test {
namespace {

class GaragePlayTest : public GarageTest {
 protected:
  testing_support::TempDir dir;
  std::string file = (dir.Path() / "settings.db").string();
  engine::SqliteStore store{file};

  GaragePlayTest() { engine::Prefs::Use(&store); }
  ~GaragePlayTest() override { engine::Prefs::Use(&tw.store()); }
};

TEST_F(GaragePlayTest, ABoughtAndPaintedCarIsDrivenInALevelAndKept) {
  engine::Device::SetReachability(engine::NetworkReachability::ViaLocalAreaNetwork);
  BootAndOpenHub();
  // The player was last on the third chapter's page.
  V::gameMode(game::GameMode::Chapter3);
  SetCoins(3000);
  const std::string car = "ts_bus_021";  // Chapter 1's second bus: 2500 coins
  const auto record = Catalogue().FindCar(car);

  // From the hub's garage button to the second bus, bought with coins.
  TapOn(*engine::GameObject::Find("ChapterLevelSelect Canvas/TopBar/GarageButton"));
  tw.Step(1);
  ASSERT_EQ(Active(), "Garage");
  tw.StepSeconds(0.5f);
  Tap("Garage Canvas/CarArrows/NextButton");
  tw.Step(1);
  ASSERT_EQ(Shown(), car);
  EXPECT_TRUE(On(Panel()->CoinsButton));
  Tap("Garage Canvas/DetailsPanel/CoinsButton");
  Tap("Garage Canvas/DetailsPanel/CoinsButton");
  tw.StepSeconds(0.5f);
  EXPECT_EQ(game::ScoreManager::CoinBalance(), 500) << "bought once";
  ASSERT_TRUE(On(Panel()->SelectCurrentCar));

  // Painted in its third palette colour, then chosen with DRIVE: the hub on its chapter.
  Tap("Garage Canvas/DetailsPanel/ColorButton");
  Tap("Garage Canvas/DetailsPanel/ColorOptions/ColorPallete/Color3");
  Tap("Garage Canvas/DetailsPanel/SelectCurrentCar");
  tw.Step(1);
  ASSERT_EQ(Active(), "ChapterLevelSelect");
  EXPECT_EQ(V::CurrentCar(), car);
  EXPECT_EQ(V::gameMode(), game::GameMode::Chapter1);
  tw.StepSeconds(1.0f);
  EXPECT_EQ(game::PaginationManager::instance->scrollView->currentPage(),
            record._ChapterAssigned - 1);

  // The first level of that chapter spawns the car in its colour, health and speed.
  TapOn(Button(0, 1)->gameObject());
  tw.Step(1);
  tw.StepSeconds(0.5f);
  game::GameManager* gm = game::GameManager::gameManager.get();
  ASSERT_NE(gm, nullptr);
  ASSERT_TRUE(gm->curCar);
  EXPECT_EQ(gm->curCar->carName, car);
  const auto& mats = gm->curCar->body->sharedMaterials();
  EXPECT_EQ(mats[gm->curCar->myMaterialNumInOrder]->color(), record._PalleteColor_3.ToColor());
  EXPECT_EQ(gm->maxDamage, record._Health);
  EXPECT_EQ(gm->myCar->maxSpeed, record._Speed);

  // Nothing went wrong on the way (the catalogue's first mirror and the start's second load,
  // from the mirror, log their own lines).
  for (const auto& e : log.Entries()) {
    if (e.level != engine::LogLevel::Info && e.text != "LoadTargetsDynamicCars" &&
        e.text != "GenerateDynamicCarList") {
      ADD_FAILURE() << e.text;
    }
  }
  // A new start of the game reads the same file.
  engine::SqliteStore reread(file);
  EXPECT_EQ(reread.GetString("CurrentCar", ""), car);
  EXPECT_EQ(reread.GetInt(car + "Color Number", -1), 2);
  EXPECT_EQ(reread.GetInt(V::KEY_ISCARUNLOCKED + car, 0), 1);
}

TEST_F(GaragePlayTest, ACarPaintedWithThePickerDrivesInItsOwnOpaqueColour) {
  BootAndOpenHub();
  // The picker owned, and the starter bus painted with it in the garage.
  V::IsColorPickerPurchased(true);
  TapOn(*engine::GameObject::Find("ChapterLevelSelect Canvas/TopBar/GarageButton"));
  tw.Step(1);
  ASSERT_EQ(Shown(), "ts_bus_017");
  Garage()->SliderColorApplication(engine::Color(0.2f, 0.6f, 0.4f, 1.0f));
  Tap("Garage Canvas/DetailsPanel/SelectCurrentCar");
  tw.StepSeconds(1.0f);
  ASSERT_EQ(Active(), "ChapterLevelSelect");
  TapOn(Button(0, 1)->gameObject());
  tw.Step(1);
  tw.StepSeconds(0.5f);
  game::GameManager* gm = game::GameManager::gameManager.get();
  ASSERT_TRUE(gm && gm->curCar);
  const auto& mats = gm->curCar->body->sharedMaterials();
  const engine::Color c = mats[gm->curCar->myMaterialNumInOrder]->color();
  EXPECT_NEAR(c.r, 0.2f, 1e-5f);
  EXPECT_NEAR(c.g, 0.6f, 1e-5f);
  EXPECT_NEAR(c.b, 0.4f, 1e-5f);
  EXPECT_EQ(c.a, 1.0f) << "drawn, not clear";
}

}  // namespace
}  // namespace menus_test
