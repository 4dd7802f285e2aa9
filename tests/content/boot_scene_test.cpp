#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "content/Content.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/net/WebModule.h"
#include "engine/platform/Device.h"
#include "engine/platform/Paths.h"
#include "engine/platform/QualitySettings.h"
#include "engine/store/Store.h"
#include "game/menus/backkey/VornBackButtonHelper.h"
#include "game/menus/hub/LevelDataManager.h"
#include "game/menus/startup/PNSManager.h"
#include "game/menus/startup/PopupScript.h"
#include "game/services/VornAdHelper.h"
#include "game/services/VornIAPHelper.h"
#include "game/state/CarAndLevelUnlockManager.h"
#include "game/state/CarDynamicData.h"
#include "game/state/CarsPrefabContainer.h"
#include "game/state/EventManager.h"
#include "game/state/GameConstants.h"
#include "game/state/LevelPackManager.h"
#include "game/state/LoadAllLevelsData.h"
#include "game/state/LoadDynamicData.h"
#include "game/state/VornGameConstants.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestWorld.h"
#include "tests/support/game/QuickSplash.h"

namespace game {
namespace {

using engine::LogLevel;
using V = VornGameConstants;

// The boot scene as the game loads it: the shipped content, a fresh store and data folder, and
// a device that reports a connection, as it does at every start.
class BootSceneTest : public ::testing::Test {
 protected:
  BootSceneTest() {
    engine::SetDataFolderOverride(data.Path());
    content::RegisterAll();
  }
  ~BootSceneTest() override { engine::SetDataFolderOverride({}); }

  void LoadBoot() { testing_support::QuickBoot(tw); }

  testing_support::TestWorld tw;
  testing_support::TempDir data;
  engine::LogCapture log;
};

// Each long-lived holder of the boot scene: its live instance and how many objects carry it.
struct Holder {
  const char* name;
  engine::Component* (*instance)();
  size_t (*count)();
};

template <typename T, engine::Ref<T>* Static>
Holder Of(const char* name) {
  return {name, [] { return static_cast<engine::Component*>(Static->get()); },
          [] { return engine::FindObjectsOfType<T>().size(); }};
}

const Holder kHolders[] = {
    Of<GameConstants, &GameConstants::constants>("GameConstants"),
    Of<EventManager, &EventManager::instance>("EventManager"),
    Of<LevelPackManager, &LevelPackManager::instance>("LevelPackManager"),
    Of<CarDynamicData, &CarDynamicData::carDynamicData>("CarDynamicData"),
    Of<LoadDynamicData, &LoadDynamicData::dynamicData>("LoadDynamicData"),
    Of<LoadAllLevelsData, &LoadAllLevelsData::instance>("LoadAllLevelsData"),
    Of<CarAndLevelUnlockManager, &CarAndLevelUnlockManager::instance>("CarAndLevelUnlockManager"),
    Of<CarsPrefabContainer, &CarsPrefabContainer::instance>("CarsPrefabContainer"),
    Of<CarsPrefabContainerBundle, &CarsPrefabContainerBundle::instance>(
        "CarsPrefabContainerBundle"),
    Of<VornAdHelper, &VornAdHelper::instance>("VornAdHelper"),
    Of<game::VornIAPHelper, &game::VornIAPHelper::instance>("VornIAPHelper"),
    Of<VornBackButtonHelper, &VornBackButtonHelper::instance>("VornBackButtonHelper"),
    Of<PopupScript, &PopupScript::instance>("PopupScript"),
    Of<PNSManager, &PNSManager::instance>("PNSManager"),
    Of<LevelDataManager, &LevelDataManager::instance>("LevelDataManager"),
};

TEST_F(BootSceneTest, StartsEveryLongLivedHolderAndSendsNoWebRequest) {
  ASSERT_NE(engine::Device::Reachability(), engine::NetworkReachability::NotReachable);
  engine::Device::SetSystemMemoryMB(1024);
  engine::Application::targetFrameRate(60);
  engine::Prefs::SetFloat("sensitivity", 7.0f);
  LoadBoot();

  for (const Holder& h : kHolders) {
    SCOPED_TRACE(h.name);
    EXPECT_NE(h.instance(), nullptr);
    EXPECT_EQ(h.count(), 1u);
  }
  // GameConstants woke: frame rate, quality by memory, tilt step, one more session.
  EXPECT_EQ(engine::Application::targetFrameRate(), 30);
  EXPECT_EQ(engine::QualitySettings::GetQualityLevel(), 0);
  EXPECT_EQ(GameConstants::tiltSensitivity, 7.0f);
  EXPECT_EQ(engine::Prefs::GetInt("sessioncount"), 1);
  // The pack manager started and filed the default vehicles.
  EXPECT_EQ(V::CurrentValidBus(), V::defaultBus);
  EXPECT_EQ(V::CurrentValidCar(), V::defaultCar);
  // The intro list is loaded with its texts and destinations.
  const auto& list = LoadAllLevelsData::instance->LD._levelsData;
  ASSERT_EQ(list.size(), 10u);
  for (const auto& entry : list) {
    EXPECT_FALSE(entry.IntroText.empty());
    EXPECT_FALSE(entry.DestinationName.empty());
  }

  // The image check runs out with nothing to download.
  tw.StepSeconds(2.0f);
  EXPECT_FALSE(LoadAllLevelsData::instance->fetching.IsRunning());
  for (const auto& entry : list) EXPECT_TRUE(entry.isImageLoaded) << "an empty link, no file";
  EXPECT_EQ(tw.world().FindModule<engine::WebModule>(), nullptr) << "no web request was started";
  for (int i = 0; i < 10; ++i) {
    EXPECT_FALSE(engine::Prefs::HasKey(LoadAllLevelsData::ImageUrlKey(i)));
    EXPECT_FALSE(std::filesystem::exists(LoadAllLevelsData::ImageFilePath(i)));
  }
  EXPECT_EQ(log.Count(LogLevel::Warning), 0);
  for (const auto& e : log.Entries()) {
    // The catalogue's first mirror writes this development line as an error, and the second
    // load of the start (VornIAPHelper's, from the mirror) its own.
    if (e.level == LogLevel::Error) {
      EXPECT_TRUE(e.text == "LoadTargetsDynamicCars" || e.text == "GenerateDynamicCarList")
          << e.text;
    }
  }
}

TEST_F(BootSceneTest, LoadingItAgainKeepsTheFirstHolders) {
  LoadBoot();
  std::vector<engine::Component*> first;
  for (const Holder& h : kHolders) first.push_back(h.instance());
  const int saves = tw.store().SaveCount();

  LoadBoot();  // the HUD's way back to the mode select loads the first scene again
  tw.Step();

  for (size_t i = 0; i < std::size(kHolders); ++i) {
    SCOPED_TRACE(kHolders[i].name);
    EXPECT_EQ(kHolders[i].instance(), first[i]);
    EXPECT_EQ(kHolders[i].count(), 1u) << "the later copy is gone";
  }
  // The start-up controller is no holder: it runs with every copy of the scene, saving the
  // launch count and, at a second start on the announced version, the "Updated" mark.
  EXPECT_EQ(tw.store().SaveCount(), saves + 2) << "no later copy started";
  EXPECT_EQ(engine::Prefs::GetInt("sessioncount"), 2) << "GameConstants wakes on every copy";
  EXPECT_EQ(V::SessionCounter(), 2);
}

}  // namespace
}  // namespace game
