// The store overlay: what its entry counts and hides, where each of its buttons leads, the
// banner it leaves behind for the screen beneath, and the device back key above it.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "game/menus/hub/ChapterSelect.h"
#include "game/menus/hub/ChapterUnlockPopup.h"
#include "game/state/ScoreManager.h"
#include "tests/menus/store/StoreFixture.h"

namespace menus_test {
namespace {

using engine::LogLevel;
using game::Store;
using V = game::VornGameConstants;

// The banner is observed through the log: these two lines are what showing and hiding it leave
// there, so the tests clear the log before an action and look for them after it. Each test opens
// the store over another screen, uses one of its ways out or its tabs, and then checks which
// scenes are loaded and what the shared flags in VornGameConstants say. Those flags and the access
// counter carry over from one opening to the next within a test.
constexpr const char* kShow = "SHOW BANNER false";
constexpr const char* kHide = "HIDE BANNER false";

TEST_F(StoreTest, EachOpeningCountsHidesTheBannerAndTheBackButtonLeavesItAsTheScreenWants) {
  Boot();
  struct Case {
    const char* screen;
    const char* banner;  // what the back button does to it; none elsewhere
  };
  const Case cases[] = {
      {"ChapterLevelSelect", kHide}, {"Garage", kHide},      {"InterimScreen", kShow},
      {"GameOver", kShow},           {"LevelSelect", kShow}, {"Rewards", nullptr},
  };
  // The access counter is not reset between rows, so the expected value grows with each opening,
  // from 1 up to 6 on the last row.
  int opened = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.screen);
    log.Clear();
    ASSERT_NO_FATAL_FAILURE(OpenStoreOver(c.screen));
    ++opened;
    EXPECT_TRUE(V::isStoreLoaded);
    EXPECT_EQ(V::StoreAccessCounter(), opened);
    EXPECT_TRUE(log.ContainsExact(LogLevel::Info, kHide)) << "hidden while the store is open";
    ASSERT_TRUE(Store::_store);
    EXPECT_EQ(Active(), c.screen) << "an overlay: the screen beneath stays the active one";

    // The opening has just logged a hide line. Without this second clearing it would be taken for
    // the back button's work, and the rows that expect a show or nothing would fail.
    log.Clear();
    TapStore("BackButton");
    tw.Step(2);
    EXPECT_FALSE(Loaded("Store"));
    EXPECT_FALSE(V::isStoreLoaded);
    EXPECT_FALSE(Store::_store);
    EXPECT_TRUE(Loaded(c.screen)) << "back to the screen it opened over";
    // These compare pointers, not text, which works because the table uses the same two constants.
    // A row with the line spelled out as its own literal might match neither. For the null row
    // both sides must be false.
    EXPECT_EQ(log.ContainsExact(LogLevel::Info, kShow), c.banner == kShow);
    EXPECT_EQ(log.ContainsExact(LogLevel::Info, kHide), c.banner == kHide);
  }
}

TEST_F(StoreTest, TheBackKeyOverTheEndScreenLeavesTheStoreForTheHub) {
  Boot();
  ASSERT_NO_FATAL_FAILURE(OpenStoreOver("GameOver"));
  ASSERT_TRUE(V::isStoreLoaded);
  // Unlike the store's own back button, which returns to the screen beneath, the device key drops
  // both the store and the end screen.
  engine::Input::Script().TapKey(engine::KeyCode::Escape);
  tw.Step(3);
  EXPECT_EQ(Active(), "ChapterLevelSelect");
  EXPECT_FALSE(Loaded("Store"));
  EXPECT_FALSE(Loaded("GameOver"));
  EXPECT_FALSE(V::isStoreLoaded);
  EXPECT_EQ(V::StoreAccessCounter(), 1) << "the hub opened without the store";
}

TEST_F(StoreTest, BackOverTheHubChecksForAnUpdateAndHidesTheChapterUnlockPopUp) {
  // A newer version is out: the hub shows its update pop-up when it opens.
  V::LatestAppVersion(V::ApplicationVersion() + 1.0f);
  // The newer version is stored first because the hub decides on its update pop-up while opening,
  // which accounts for the first showing counted below.
  BootAndOpenHub();
  game::ChapterSelect* hub = game::ChapterSelect::_inst.get();
  ASSERT_TRUE(hub && hub->updateGamePopup);
  ASSERT_EQ(V::TimesUpdatePopupShown(), 1);
  // Both pop-ups are put in the opposite of the state expected at the end, the update one closed
  // and the unlock one open, so each final check proves that going back changed something.
  hub->updateGamePopup->SetActive(false);
  game::ChapterUnlockPopup* unlock = game::ChapterUnlockPopup::Instance();
  ASSERT_TRUE(unlock && unlock->PopUp);
  unlock->PopUp->SetActive(true);

  engine::SceneManager::LoadScene("Store", engine::LoadSceneMode::Additive);
  tw.Step(2);
  TapStore("BackButton");
  tw.Step(2);
  EXPECT_FALSE(Loaded("Store"));
  EXPECT_TRUE(Shown(hub->updateGamePopup));
  EXPECT_EQ(V::TimesUpdatePopupShown(), 2);
  EXPECT_FALSE(unlock->PopUp->activeSelf());
}

TEST_F(StoreTest, TheGarageReplacesTheScreensAndTheSettingsOpenAboveTheStore) {
  Boot();
  ASSERT_NO_FATAL_FAILURE(OpenStoreOver("InterimScreen"));
  TapStore("SettingsButton");
  tw.Step(2);
  ASSERT_TRUE(Loaded("Settings"));
  EXPECT_TRUE(Loaded("Store"));
  // A missing canvas gives -1, so settings that never appeared would fail the comparison.
  auto order = [](const char* root) {
    engine::GameObject* go = engine::GameObject::Find(root);
    return go ? go->GetComponent<engine::Canvas>()->sortingOrder() : -1;
  };
  EXPECT_GT(order("Settings Canvas"), order("Store Canvas")) << "the settings are drawn on top";
  // Removed directly, because the settings canvas lies above the store and would be in the way of
  // the next tap.
  engine::SceneManager::UnloadSceneAsync("Settings");
  tw.Step(2);

  TapStore("GarageButton");
  tw.Step(2);
  EXPECT_EQ(Active(), "Garage");
  EXPECT_FALSE(Loaded("Store"));
  EXPECT_FALSE(Loaded("InterimScreen"));
  EXPECT_TRUE(V::GarageFromStore);
  EXPECT_FALSE(V::isStoreLoaded);
}

TEST_F(StoreTest, ItOpensOnTheChosenTabTheTabsSwitchAndNoVideoIsOffered) {
  Boot();
  struct Case {
    game::StorePreference preference;
    const char* shown;
    const char* other;
  };
  for (const Case& c : {Case{game::StorePreference::CAR, "CarsPanel", "CoinsPanel"},
                        Case{game::StorePreference::COINS, "CoinsPanel", "CarsPanel"}}) {
    SCOPED_TRACE(c.shown);
    // Set ahead of the opening, since the store picks its first panel as it starts.
    V::_storepreference = c.preference;
    ASSERT_NO_FATAL_FAILURE(OpenStoreOver("ChapterLevelSelect"));
    Store* store = Store::_store.get();
    ASSERT_TRUE(store);
    auto panel = [&](const std::string& name) {
      return name == "CoinsPanel" ? store->coinsPanel : store->carsPanel;
    };
    EXPECT_TRUE(Shown(panel(c.shown)));
    EXPECT_FALSE(Shown(panel(c.other)));
    // Here the comparison is by content, as one side is a std::string. The tap goes to the tab of
    // the panel still hidden, so for CAR it is CoinsTab, and the switch is expected without a
    // further step.
    TapStore(c.other == std::string("CoinsPanel") ? "CoinsTab" : "CarsTab");
    EXPECT_TRUE(Shown(panel(c.other)));
    EXPECT_FALSE(Shown(panel(c.shown)));
  }
  // No reward is defined for a video here: the scene offers none and the operation pays nothing.
  const int balance = game::ScoreManager::CoinBalance();
  log.Clear();
  // Called directly, on the store left open by the last round of the loop, since there is no
  // button to tap.
  Store::_store->WatchVideoBtn();
  // Time enough is given for a delayed payment to show up before the balance is compared.
  tw.StepSeconds(3.0f);
  EXPECT_EQ(game::ScoreManager::CoinBalance(), balance);
  EXPECT_TRUE(log.Contains(LogLevel::Info, "no video reward"));
  for (const engine::LogEntry& e : log.Entries()) {
    // The odd spelling is the text being searched for, so tidying it would make this check look
    // for something else.
    EXPECT_EQ(e.text.find("Rwarsrd"), std::string::npos) << e.text;
  }
}

}  // namespace
}  // namespace menus_test
