/*
 * Tests what unlocking a car sets off beyond the car's own key. UnlockCar looks up the car's
 * chapter in the running catalogue, and a known chapter is then opened, announced through the
 * pop-up and hub values, and given its default car. These results are spread over the store and
 * static members that outlive a single case. Each case therefore begins by wiping the store and
 * ends by destroying any catalogue object and stepping the world.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/state/StateAssets.h"
#include "engine/core/Scene.h"
#include "engine/store/Store.h"
#include "game/state/CarDynamicData.h"
#include "game/state/ChapterConfig.h"
#include "game/state/HubHandOver.h"
#include "game/state/ScoreManager.h"
#include "tests/state/CatalogueFixture.h"

namespace game {
namespace {

using engine::LogLevel;
using engine::Prefs;
using testing::CarJson;
using testing::CatalogueJson;
using V = VornGameConstants;

class CarUnlockTest : public testing::CatalogueTest {
 protected:
  // The last CarJson argument is the chapter, counted from 1, with 0 for none. The four rows cover
  // two real chapters, no chapter, and 9, which does not exist.
  CarUnlockTest() {
    content::RegisterChapterConfigs();
    WriteCatalogue(CatalogueJson(1, {CarJson("tour_x", 2, 1, 3), CarJson("loose", 0, 2, 0),
                                     CarJson("stray", 0, 3, 9), CarJson("shuttle_x", 1, 4, 2)}));
  }
  void ActiveScene(const std::string& name) {
    engine::SceneManager::SetActiveScene(engine::SceneManager::CreateScene(name));
  }
  // Read from the registered asset so the tests follow the shipped content. The asset must be
  // registered before this runs, since the loaded pointer is used directly.
  std::string Chapter3Default() {
    return ChapterConfig::Load(GameMode::Chapter3)->DefaultVehicleName();
  }
};

TEST_F(CarUnlockTest, AChapterThreeCarOpensItsChapterFromEitherScreen) {
  struct Case {
    const char* scene;
    int popupStatus;
  };
  const std::vector<Case> cases = {
      {"InterimScreen", 0},  // the results screen shows its own pop-up
      {"Garage", 2},         // the end screen will show the chapter-unlocked pop-up
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.scene);
    // Without the wipe, the second case would find the chapter and cars already unlocked by the
    // first and could pass without doing anything.
    tw.store().DeleteAll();
    StartCatalogue();
    ActiveScene(c.scene);
    // Static, so the value written by the previous case would otherwise satisfy the check below.
    HubHandOver::currentChapterToShow = 0;

    CarDynamicData::UnlockCar("tour_x");
    EXPECT_TRUE(CarDynamicData::IsCarUnlocked("tour_x"));
    EXPECT_TRUE(ScoreManager::IsChapterUnlocked(GameMode::Chapter3));
    EXPECT_EQ(Prefs::GetInt("Chapter3islevelunlocked_Level_1"), 1);
    EXPECT_EQ(V::IsChapterUnlockPopupShown(GameMode::Chapter3), c.popupStatus);
    // The hub gets the enum value, which counts from 0, while chapterUnlockedNum counts from 1:
    // the same chapter is 2 here and 3 there.
    EXPECT_EQ(HubHandOver::currentChapterToShow, static_cast<int>(GameMode::Chapter3));
    EXPECT_EQ(V::chapterUnlockedName, "Tourist Drive");
    EXPECT_EQ(V::chapterUnlockedNum, 3);
    EXPECT_TRUE(CarDynamicData::IsCarUnlocked(Chapter3Default()));
    EXPECT_TRUE(log.ContainsExact(LogLevel::Info, "Chapter assigned 3 tour_x"));
    EXPECT_FALSE(ScoreManager::IsChapterUnlocked(GameMode::Chapter2));

    // The object is gone only after the step, which leaves the next case free to start its own
    // catalogue.
    engine::Destroy(&CarDynamicData::carDynamicData->gameObject());
    tw.Step();
  }
}

TEST_F(CarUnlockTest, ACarWithoutAChapterOnlyGetsItsKey) {
  struct Case {
    const char* car;
    bool withCatalogue;
  };
  const std::vector<Case> cases = {
      {"nobody", true},   // unknown to the catalogue: chapter 0
      {"loose", true},    // chapter 0
      {"stray", true},    // chapter 9: there is no such chapter
      {"tour_x", false},  // no catalogue to ask
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.car);
    tw.store().DeleteAll();
    if (c.withCatalogue) StartCatalogue();
    // Counted after the catalogue has started, so the check below covers UnlockCar alone: one save
    // for the car's key and none for a chapter.
    const int saves = tw.store().SaveCount();

    CarDynamicData::UnlockCar(c.car);
    EXPECT_TRUE(CarDynamicData::IsCarUnlocked(c.car));
    EXPECT_EQ(tw.store().SaveCount(), saves + 1);
    // FREE_DRIVE is the last mode, so the loop covers the whole enum and would catch a chapter
    // opened by a wrong index, such as one derived from 0 or 9.
    for (int m = 0; m <= static_cast<int>(GameMode::FREE_DRIVE); ++m) {
      EXPECT_FALSE(ScoreManager::IsChapterUnlocked(static_cast<GameMode>(m)));
      EXPECT_EQ(V::IsChapterUnlockPopupShown(static_cast<GameMode>(m)), 0);
    }
    EXPECT_EQ(V::chapterUnlockedNum, 1);
    EXPECT_FALSE(CarDynamicData::IsCarUnlocked(Chapter3Default()));

    // Null in the last case, which starts no catalogue. That case also relies on the earlier ones
    // having destroyed theirs, or tour_x would find its chapter.
    if (auto* data = CarDynamicData::carDynamicData.get()) {
      engine::Destroy(&data->gameObject());
      tw.Step();
    }
  }
}

TEST_F(CarUnlockTest, AChapterWithoutItsAssetOpensButUnlocksNoDefaultCar) {
  // Read before the loop, because the loop replaces the asset this name comes from.
  const std::string chapter2Default = ChapterConfig::Load(GameMode::Chapter2)->DefaultVehicleName();
  // A copy, so that clearing the prefab name does not change the registered asset.
  auto noDefault = std::make_shared<ChapterConfig>(*ChapterConfig::Load(GameMode::Chapter2));
  noDefault->DefaultVehiclePrefab.clear();
  struct Case {
    const char* name;
    std::shared_ptr<ChapterConfig> asset;  // what "Chapter2" holds
  };
  const Case cases[] = {
      {"no Chapter2 asset", nullptr},
      {"an asset without a default car", noDefault},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    tw.store().DeleteAll();
    log.Clear();
    // Registering a null pointer under the name plays the part of a missing asset.
    engine::Resources::RegisterAsset<ChapterConfig>("Chapter2", c.asset);
    StartCatalogue();
    ActiveScene("Garage");

    CarDynamicData::UnlockCar("shuttle_x");
    EXPECT_TRUE(CarDynamicData::IsCarUnlocked("shuttle_x"));
    // The missing default car is reported but does not hold back the chapter, its pop-up or the
    // hub value.
    EXPECT_TRUE(ScoreManager::IsChapterUnlocked(GameMode::Chapter2));
    EXPECT_EQ(V::IsChapterUnlockPopupShown(GameMode::Chapter2), 2);
    EXPECT_EQ(V::chapterUnlockedNum, 2);
    EXPECT_EQ(HubHandOver::currentChapterToShow, static_cast<int>(GameMode::Chapter2));
    EXPECT_FALSE(CarDynamicData::IsCarUnlocked(chapter2Default));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Chapter2 has no chapter asset with a default car"));

    engine::Destroy(&CarDynamicData::carDynamicData->gameObject());
    tw.Step();
  }
  content::RegisterChapterConfigs();  // the shipped asset back for the tests that follow
}

}  // namespace
}  // namespace game
