/*
 * Checks how LevelPackManager derives its pack names from the car catalogue, stores a status per
 * pack, clears the cache and leaves for the hub scene, and how AssetBundleRefManager keeps its
 * records. Most tests put cars straight into CarDynamicData's sorted list and call Initialize()
 * themselves; the last manager test lets a real catalogue load trigger the rebuild. The store and
 * the log show what was saved or refused.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/scene/AssetBundle.h"
#include "engine/store/Store.h"
#include "game/state/AssetBundleRefManager.h"
#include "game/state/CarDynamicData.h"
#include "game/state/LevelPackManager.h"
#include "game/state/VornGameConstants.h"
#include "tests/state/CatalogueFixture.h"
#include "tests/support/TestWorld.h"

namespace game {
namespace {

_DynamicCarProperties Car(const std::string& name, bool assetBundle) {
  _DynamicCarProperties car;
  car._CarName = name;
  car._IsAssetBundle = assetBundle;
  return car;
}

class LevelPackManagerTest : public ::testing::Test {
 protected:
  testing_support::TestWorld tw;
  engine::LogCapture log;

  // A catalogue whose garage order is given; its own start is never reached.
  void Catalogue(std::vector<_DynamicCarProperties> sorted) {
    auto* catalogue = engine::GameObject::Create("CarDynamicData")->AddComponent<CarDynamicData>();
    catalogue->SortedDynamicCars = std::move(sorted);
  }
  LevelPackManager* Manager() {
    return engine::GameObject::Create("LevelPackManager")->AddComponent<LevelPackManager>();
  }
};

TEST_F(LevelPackManagerTest, PackNamesAreTheAssetBundleCarsInGarageOrder) {
  // The packs stand in reverse name order with plain cars around them, so a list sorted by name
  // would fail.
  Catalogue({Car("a", false), Car("pack_2", true), Car("b", false), Car("pack_1", true)});
  LevelPackManager* m = Manager();
  m->Initialize();
  EXPECT_EQ(m->packNames, (std::vector<std::string>{"pack_2", "pack_1"}));
  EXPECT_EQ(m->AB_levelPacks.size(), 2u);
  EXPECT_EQ(m->AB_bundle.size(), 2u);
  EXPECT_FALSE(m->isBundleLoaded("pack_2")) << "no pack ever loads in this build";

  // The index selects a pack name, and the status is stored under that name plus "_status". Index
  // 0 is pack_2, whose loaded status is stored as 3.
  m->SetPackStatus(0, LevelPackManager::IS_LOADED_IN_MEMORY);
  m->SetPackStatus(1, LevelPackManager::FAIL_CDN);
  EXPECT_EQ(engine::Prefs::GetInt("pack_2_status"), 3);
  EXPECT_EQ(m->GetPackStatus(1), 1);
  EXPECT_EQ(tw.store().SaveCount(), 2) << "each status write saves";

  // The clear count is a running total shared by the whole program, so tests compare it with its
  // value just before.
  const int clears = engine::Caching::clearCount();
  m->ClearCache();
  EXPECT_EQ(engine::Caching::clearCount(), clears + 1);
  EXPECT_FALSE(engine::Prefs::HasKey("pack_2_status"));
  EXPECT_FALSE(engine::Prefs::HasKey("pack_1_status"));
}

TEST_F(LevelPackManagerTest, WithoutAssetBundleCarsUnloadingOnlyClearsTheCache) {
  Catalogue({Car("a", false), Car("b", false)});
  LevelPackManager* m = Manager();
  m->Initialize();
  EXPECT_TRUE(m->packNames.empty());
  EXPECT_TRUE(m->AB_bundle.empty());

  const int clears = engine::Caching::clearCount();
  m->UnloadAB_bundle("a");
  m->UnloadAB_bundle("");
  m->UnloadAllAB_bundle();
  EXPECT_EQ(engine::Caching::clearCount(), clears + 2);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "ABRef Car Removed "));
}

TEST_F(LevelPackManagerTest, IndexesOutsideThePacksAreRefused) {
  LevelPackManager* m = Manager();
  m->Initialize();  // no catalogue: no packs
  EXPECT_TRUE(m->packNames.empty());
  // With no packs even index 0 is out of range. Each of the four calls logs one error, hence the
  // count of 4, and a refused read returns 0.
  for (int index : {-1, 0, 5}) {
    SCOPED_TRACE(index);
    log.Clear();
    m->SetPackStatus(index, 3);
    EXPECT_EQ(m->GetPackStatus(index), 0);
    m->DeletePackStatus(index);
    m->temp(index, nullptr);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 4);
  }
  EXPECT_EQ(tw.store().SaveCount(), 0);
}

TEST_F(LevelPackManagerTest, StartFilesTheDefaultVehiclesAndADuplicateGoes) {
  LevelPackManager* first = Manager();
  tw.Step();
  EXPECT_EQ(VornGameConstants::CurrentValidBus(), "ts_bus_017");
  EXPECT_EQ(VornGameConstants::CurrentValidCar(), "hm_hbk_003");
  EXPECT_EQ(LevelPackManager::Instance(), first);

  // Changes the value the first start filed, so a second start would show by putting the default
  // back.
  VornGameConstants::CurrentValidCar("other");
  // The reference turns false once its object is destroyed, where a raw pointer would dangle.
  engine::Ref<engine::GameObject> dup(&Manager()->gameObject());
  tw.Step(2);
  EXPECT_FALSE(dup);
  EXPECT_EQ(LevelPackManager::instance.get(), first);
  EXPECT_EQ(VornGameConstants::CurrentValidCar(), "other") << "the duplicate never started";
}

TEST_F(LevelPackManagerTest, InstanceFindsAManagerInTheScenesWhenNoneIsStored) {
  EXPECT_EQ(LevelPackManager::Instance(), nullptr);
  LevelPackManager* m = Manager();
  // Clears the stored pointer while the object lives on, which leaves a search of the scenes as
  // the way to find it.
  LevelPackManager::instance.reset();
  EXPECT_EQ(LevelPackManager::Instance(), m);
}

TEST_F(LevelPackManagerTest, OnlyNotNowAndResetLeaveForTheHub) {
  // The scene catalogue outlives the test, so the builder counts into a static.
  static int built;
  built = 0;
  engine::SceneManager::Register("Chapter_sel_itouch", [](engine::Scene&) { ++built; });
  LevelPackManager* m = Manager();
  // The match is exact: a different case or a trailing space is enough to be ignored.
  for (const char* text : {"Later", "", "not now", "Reset "}) m->TakeUserToTheIntro(text);
  tw.Step();
  EXPECT_EQ(built, 0);
  m->TakeUserToTheIntro("Not Now");
  // A step after each accepted answer lets the scene load happen, so each one is counted
  // separately.
  tw.Step();
  EXPECT_EQ(built, 1);
  m->TakeUserToTheIntro("Reset");
  tw.Step();
  EXPECT_EQ(built, 2);
}

TEST_F(LevelPackManagerTest, PackRoutinesHandNothingOverWhenNoPackLoaded) {
  // One pack makes index 0 valid, so the zero count at the end is not due to a refused index.
  Catalogue({Car("pack_1", true)});
  LevelPackManager* m = Manager();
  m->Initialize();
  int handed = 0;
  m->carForGarage = [&](const engine::Template&) { ++handed; };
  m->carForLevel = [&](const engine::Template&) { ++handed; };
  // A fresh request that carries no bundle, as after a load that yielded nothing.
  auto request = std::make_shared<engine::AssetBundleCreateRequest>();
  m->StartCoroutine(m->LoadDependencyForGarage(request));
  m->StartCoroutine(m->LoadDependencyForInGame(request));
  VornGameConstants::isCacheingFromGarage = true;
  m->temp(0, request);
  tw.Step(3);
  EXPECT_EQ(handed, 0);
}

class PackNamesFromCatalogueTest : public testing::CatalogueTest {};

TEST_F(PackNamesFromCatalogueTest, EveryCatalogueLoadRebuildsThePackNames) {
  auto a = testing::CarJson("pack_a", 1, 2), b = testing::CarJson("plain_b", 1, 1),
       c = testing::CarJson("pack_c", 2, 3);
  a["IsAssetBundle"] = true;
  c["IsAssetBundle"] = true;
  WriteCatalogue(testing::CatalogueJson(1, {a, b, c}));
  // The manager must exist before the catalogue starts, as it is the catalogue's load that fills
  // the names. The "stale" entry shows that the list is replaced and not added to.
  auto* packs = engine::GameObject::Create("LevelPackManager")->AddComponent<LevelPackManager>();
  packs->packNames = {"stale"};

  StartCatalogue();

  EXPECT_EQ(packs->packNames, (std::vector<std::string>{"pack_a", "pack_c"}));
  EXPECT_EQ(packs->AB_bundle.size(), 2u);
}

TEST(AssetBundleRefManagerTest, FailedLoadsAreNotRecordedAndUnknownUnloadsDoNothing) {
  testing_support::TestWorld tw;
  EXPECT_EQ(AssetBundleRefManager::getAssetBundle("/packs/car", 1), nullptr);
  EXPECT_FALSE(AssetBundleRefManager::hasAssetBundle("/packs/car", 1));
  AssetBundleRefManager::Unload("/packs/car", 1, true);

  // The key is the path followed by the version, so "/packs/x" in version 1 is filed under
  // "/packs/x1". Asking for version 2 finds nothing.
  AssetBundleRefManager::dictAssetBundleRefs["/packs/x1"] = {
      std::make_shared<engine::AssetBundle>("x"), 1, "/packs/x"};
  EXPECT_TRUE(AssetBundleRefManager::hasAssetBundle("/packs/x", 1));
  EXPECT_FALSE(AssetBundleRefManager::hasAssetBundle("/packs/x", 2));
  EXPECT_EQ(AssetBundleRefManager::getAssetBundle("/packs/x", 1)->name(), "x");
  AssetBundleRefManager::Unload("/packs/x", 1, true);
  EXPECT_TRUE(AssetBundleRefManager::dictAssetBundleRefs.empty());
}

}  // namespace
}  // namespace game
