/*
 * Checks which car the level controller puts into its slot when a level loads, and with which
 * lives and top speed. The choice follows the current car's id to its catalogue entry and on to a
 * template or, for an asset bundle, to a file in the data folder; when one of these is missing,
 * the default bus comes instead. On a chapter's first level the chapter's own default car may
 * replace the current one. SetUp has the catalogue, the pack manager and the templates ready
 * before a test adjusts them and calls Load; Spawned then reads the result from gm->temp.
 */
#include <fstream>

#include <gtest/gtest.h>

#include "content/state/StateAssets.h"
#include "engine/platform/Paths.h"
#include "game/state/CarDynamicData.h"
#include "game/state/LevelPackManager.h"
#include "tests/level/LevelTestScene.h"
#include "tests/support/TempDir.h"

namespace level_test {
namespace {

using game::CarDynamicData;
using game::GameMode;
using game::VornGameConstants;

// Spawning with the shipped catalogue: each car's template is a stub named after the car, so
// the spawned object tells which car came.
class SpawnTest : public LevelTest {
 protected:
  testing_support::TempDir data;

  void SetUp() override {
    // Points the data folder at a temporary one, where the bundle test puts its file.
    engine::SetDataFolderOverride(data.Path());
    content::RegisterChapterConfigs();
    engine::GameObject::Create("Catalogue")->AddComponent<CarDynamicData>();
    engine::GameObject::Create("Packs")->AddComponent<game::LevelPackManager>();
    tw.Step(1);
    RegisterStubCar();
    // Only these two cars get stubs under their own names; the default bus shows up as StubCar.
    for (const char* name : {"ts_bus_021", "hm_hbk_003"}) RegisterNamedStub(name);
  }

  static void RegisterNamedStub(const std::string& name) {
    // The name is captured by value because the template is built later, when the argument may no
    // longer exist.
    engine::Resources::RegisterTemplate(name, [name] {
      engine::GameObject* root = engine::GameObject::Create(name);
      auto* rb = root->AddComponent<engine::Rigidbody>();
      // Without gravity the stub stays at the slot's height, which is checked to within a
      // thousandth.
      rb->useGravity(false);
      root->AddComponent<game::VehicleControl>();
      return root;
    });
  }

  std::string Spawned() const { return gm->temp ? gm->temp->name() : std::string("none"); }

  // Gives access to the live catalogue entry, so a change made through the pointer affects the
  // next Load. An unlisted name gives null.
  game::_DynamicCarProperties* Entry(const std::string& name) {
    for (auto& car : CarDynamicData::carDynamicData->SortedDynamicCars) {
      if (car._CarName == name) return &car;
    }
    return nullptr;
  }
};

TEST_F(SpawnTest, KnownCarComesWithItsOwnHealthAndSpeedAtTheSlot) {
  VornGameConstants::CurrentCar("ts_bus_021");
  Load();
  EXPECT_EQ(Spawned(), "ts_bus_021");
  // Four lives and a top speed of 90 differ from the default bus's 3 and 80, so a fallback could
  // not pass for this car.
  EXPECT_EQ(gm->maxDamage, 4);
  EXPECT_EQ(gm->currentDamage, 4.0f);
  ASSERT_NE(car, nullptr);
  EXPECT_EQ(car->maxSpeed, 90);
  EXPECT_EQ(gm->temp->transform().parent(), &gm->carsContainer->transform());
  EXPECT_NEAR(gm->temp->transform().position().y, 0.55f, 1e-3f);
}

TEST_F(SpawnTest, UnknownOrEmptyIdGivesTheDefaultBus) {
  for (const char* id : {"no_such_car", ""}) {
    SCOPED_TRACE(id);
    VornGameConstants::CurrentCar(id);
    Load();
    EXPECT_EQ(Spawned(), "StubCar");
    EXPECT_EQ(gm->maxDamage, 3);  // the default bus's entry
    EXPECT_EQ(car->maxSpeed, 80);
  }
}

TEST_F(SpawnTest, CarWithoutATemplateFallsBackToTheDefaultBus) {
  // Copied, so that the new name does not alter the real entry. The catalogue then knows the car,
  // and only its template is missing.
  game::_DynamicCarProperties listed = *Entry("ts_bus_024");
  listed._CarName = "listed_without_template";
  CarDynamicData::carDynamicData->SortedDynamicCars.push_back(listed);
  VornGameConstants::CurrentCar(listed._CarName);
  Load();
  EXPECT_EQ(Spawned(), "StubCar");
  EXPECT_EQ(gm->maxDamage, 3);
}

TEST_F(SpawnTest, FirstLevelOfAnotherChapterSwitchesToItsUnlockedDefaultCarOnce) {
  VornGameConstants::gameMode(GameMode::Chapter2);
  VornGameConstants::CurrentCar("ts_bus_021");  // a first-chapter car
  CarDynamicData::UnlockCar("hm_hbk_003");      // the second chapter's default car
  Load();
  EXPECT_EQ(Spawned(), "hm_hbk_003");
  EXPECT_EQ(VornGameConstants::CurrentCar(), "hm_hbk_003");
  EXPECT_EQ(gm->maxDamage, 3);
  EXPECT_EQ(car->maxSpeed, 110);
  // The first load marks the chapter as played, which is why the second load below leaves the
  // chosen bus alone.
  EXPECT_TRUE(VornGameConstants::IsGameModePlayed());

  VornGameConstants::CurrentCar("ts_bus_021");
  Load();
  EXPECT_EQ(Spawned(), "ts_bus_021");
}

TEST_F(SpawnTest, LockedChapterCarLeavesTheCurrentCar) {
  VornGameConstants::gameMode(GameMode::Chapter2);
  VornGameConstants::CurrentCar("ts_bus_021");
  Load();
  EXPECT_EQ(Spawned(), "ts_bus_021");
  // The chapter counts as played even though no switch took place.
  EXPECT_TRUE(VornGameConstants::IsGameModePlayed());
}

TEST_F(SpawnTest, AssetBundleCarOnDiskWaitsForTheLoader) {
  Entry("ts_bus_021")->_IsAssetBundle = true;
  // The temporary stream closes at the end of this statement, so the file is complete on disk
  // before Load looks for it.
  std::ofstream(data.File("ts_bus_021")) << "pack";
  VornGameConstants::CurrentCar("ts_bus_021");
  // Set beforehand so that the check after Load shows it being cleared.
  VornGameConstants::isCacheingFromGarage = true;
  configure = [](game::GameManager& m) { m.isRaining = true; };
  sceneExtras = [] { engine::GameObject::Create("Rain"); };
  Load();
  EXPECT_EQ(Spawned(), "none");
  EXPECT_FALSE(VornGameConstants::isCacheingFromGarage);
  EXPECT_EQ(gm->persistentPath, data.File("ts_bus_021"));
  engine::GameObject* rain = engine::GameObject::Find("Rain");
  ASSERT_NE(rain, nullptr);
  EXPECT_EQ(rain->transform().parent(), nullptr);

  // The loader hands the car's template over, and the rain goes with the car.
  game::LevelPackManager::Instance()->carForLevel(engine::Resources::LoadTemplate("ts_bus_021"));
  // No frame is stepped in between: the spawn, the lives and the rain's new parent are all settled
  // within the carForLevel call.
  EXPECT_EQ(Spawned(), "ts_bus_021");
  EXPECT_EQ(gm->maxDamage, 4);
  EXPECT_EQ(gm->currentDamage, 4.0f);
  EXPECT_EQ(rain->transform().parent(), &gm->temp->transform());
}

TEST_F(SpawnTest, AssetBundleCarMissingOnDiskGivesTheDefaultBus) {
  // The car does have a template under its own name, but the bundle flag makes the file decide,
  // and without one the default bus comes instead.
  Entry("ts_bus_021")->_IsAssetBundle = true;
  VornGameConstants::CurrentCar("ts_bus_021");
  Load();
  EXPECT_EQ(Spawned(), "StubCar");
}

TEST_F(SpawnTest, MultiCarLevelSpawnsNothing) {
  configure = [](game::GameManager& m) { m.multiParkingLevel = true; };
  Load();
  EXPECT_EQ(Spawned(), "none");
}

}  // namespace
}  // namespace level_test
