/*
 * Checks what a launch does to the saved store and the game's static state. Each test prepares
 * Prefs, static fields or the screen size, calls Boot(), and reads back what the boot scene and
 * the title left. Calling Boot() again within a test stands for the next launch on the same save,
 * which is how the once-only steps are told from those done every time. Prefs::DeleteAll starts a
 * new player but does not reset plain static fields, so tests that loop over cases set those
 * themselves.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/platform/Device.h"
#include "engine/store/Store.h"
#include "game/menus/startup/Intro.h"
#include "game/menus/startup/MainController.h"
#include "game/state/ScoreManager.h"
#include "game/state/VornGameConstants.h"
#include "tests/menus/StartupFixture.h"

namespace menus_test {
namespace {

using engine::Prefs;
using game::GameMode;
using game::ScoreManager;
using V = game::VornGameConstants;

TEST_F(StartupTest, TheFirstLaunchGivesItsCoinsOnceAndEveryLaunchIsCounted) {
  struct Case {
    const char* remoteCoins;  // "DefaultCoinBalance" as the remote settings left it, or none
    int coins;
  };
  // Without a remote setting the first launch grants 300 coins; a stored 500 replaces that amount
  // and is not added to it.
  for (const Case c : {Case{nullptr, 300}, Case{"500", 500}}) {
    SCOPED_TRACE(c.coins);
    Prefs::DeleteAll();
    if (c.remoteCoins) Prefs::SetInt("DefaultCoinBalance", std::stoi(c.remoteCoins));
    // The time scale and frame rate are set to wrong values first, so the checks for 1 and 30
    // prove that the launch sets them.
    engine::Time::timeScale(0.0f);
    engine::Application::targetFrameRate(60);
    Boot();
    EXPECT_EQ(ScoreManager::CoinBalance(), c.coins);
    EXPECT_EQ(Prefs::GetInt("YouAreOld"), 1);
    EXPECT_EQ(V::SessionCounter(), 1);
    // The key is checked apart from its value, because a stored total of 0 and a missing one could
    // read the same.
    EXPECT_TRUE(Prefs::HasKey("totalStarCount"));
    EXPECT_EQ(V::totalStarCount(), 0);
    EXPECT_FALSE(Prefs::HasKey("Updated")) << "a first run is not yet marked as updated";
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_EQ(engine::Application::targetFrameRate(), 30);
    EXPECT_EQ(V::ScreenRes, engine::Vec2(1280.0f, 720.0f));
    EXPECT_EQ(ActiveScene(), "Intro");

    // The next launch (the boot scene again): no coins, one more launch, and the running
    // version, equal to the announced one, is marked.
    Boot();
    EXPECT_EQ(ScoreManager::CoinBalance(), c.coins);
    EXPECT_EQ(V::SessionCounter(), 2);
    EXPECT_EQ(Prefs::GetInt("Updated"), 1);
    EXPECT_EQ(ActiveScene(), "Intro");
  }
  // A version behind the announced one is not marked.
  Prefs::DeleteKey("Updated");
  V::LatestAppVersion(1.1f);
  Boot();
  EXPECT_FALSE(Prefs::HasKey("Updated"));
}

// Keys are built as mode, "_levelstars_" and level. Levels 1 to 20 count in each mode, free drive
// included, so the total is 3 + 2 + 1 = 6; the entries for levels 21 and 0 would have made it 12.
TEST_F(StartupTest, AMissingStarTotalIsCountedFromEveryModesBestStars) {
  Prefs::SetInt("Chapter1_levelstars_1", 3);
  Prefs::SetInt("Chapter8_levelstars_20", 2);
  Prefs::SetInt("FREE_DRIVE_levelstars_5", 1);
  Prefs::SetInt("Chapter2_levelstars_21", 3);  // past the twenty levels counted
  Prefs::SetInt("Chapter2_levelstars_0", 3);
  Boot();
  EXPECT_EQ(V::totalStarCount(), 6);

  // Once stored, the total is the levels' own to raise: it is not counted again.
  V::totalStarCount(10);
  // A fresh count would now give 6 + 3 = 9, so the 10 read after the launch shows that the stored
  // total was kept.
  Prefs::SetInt("Chapter3_levelstars_2", 3);
  Boot();
  EXPECT_EQ(V::totalStarCount(), 10);
}

TEST_F(StartupTest, AnOlderSaveMovesToTheFirstLevelWithTheBusOnceAndKeepsLaterChoices) {
  struct Case {
    const char* olderKey;  // none: a save of this version
  };
  for (const Case c : {Case{nullptr}, Case{"Level1"}, Case{"Bus1"}}) {
    SCOPED_TRACE(c.olderKey ? c.olderKey : "this version");
    Prefs::DeleteAll();
    // This is a static field that deleting the store does not touch, so without the reset the 1
    // from a migrated case would leak into the next.
    V::currentLevelNo = 0;
    if (c.olderKey) Prefs::SetInt(c.olderKey, 4);
    V::gameMode(GameMode::Chapter3);
    V::CurrentCar("hm_hbk_003");
    Boot();
    // Either older key alone triggers the migration. A save with neither keeps Chapter3, its car
    // and level 0, and gets no "drive" key.
    const bool older = c.olderKey != nullptr;
    EXPECT_EQ(V::gameMode(), older ? GameMode::Chapter1 : GameMode::Chapter3);
    EXPECT_EQ(V::CurrentCar(), older ? V::defaultBus : "hm_hbk_003");
    EXPECT_EQ(V::currentLevelNo, older ? 1 : 0);
    EXPECT_EQ(Prefs::GetInt("FirstTimeAfterUpdate"), older ? 1 : 0);
    EXPECT_EQ(Prefs::HasKey("drive"), older) << "left-hand controls come with the migration";
    if (older) {
      EXPECT_EQ(Prefs::GetInt("drive"), 1);
    }

    // The player picks another chapter, car and hand side; neither a launch nor a tap on the
    // title takes them back.
    V::gameMode(GameMode::Chapter2);
    V::CurrentCar("hm_hbk_003");
    Prefs::SetInt("drive", 2);
    Prefs::SetInt("First Time", 1);
    Boot();
    game::Intro* intro = engine::FindObjectOfType<game::Intro>();
    ASSERT_TRUE(intro);
    intro->TapToContinue();
    tw.Step();
    EXPECT_EQ(ActiveScene(), "ChapterLevelSelect");
    EXPECT_EQ(V::gameMode(), GameMode::Chapter2);
    EXPECT_EQ(V::CurrentCar(), "hm_hbk_003");
    EXPECT_EQ(Prefs::GetInt("drive"), 2);
  }
}

TEST_F(StartupTest, AScreenOfAnAspectOfTwoOrMoreIsWide) {
  struct Case {
    int w, h;
    bool wide;
  };
  // The limit itself counts as wide: 2000 by 1000 is exactly 2. 1920 by 1080 is about 1.78, the
  // upright 1080 by 2160 is 0.5, and a height of 0 gives not wide, with a warning.
  for (const Case c : {Case{2160, 1080, true}, Case{2000, 1000, true}, Case{1920, 1080, false},
                       Case{1080, 2160, false}, Case{1280, 0, false}}) {
    SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
    // Starts from the opposite of the expected answer, so a launch that left the flag alone would
    // fail.
    V::isPhoneX = !c.wide;
    engine::Screen::SetResolution(c.w, c.h);
    Boot();
    EXPECT_EQ(V::isPhoneX, c.wide);
    EXPECT_EQ(V::ScreenRes, engine::Vec2(static_cast<float>(c.w), static_cast<float>(c.h)));
  }
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "a height of 0"));
}

TEST_F(StartupTest, UnlockedOpensTwentyLevelsOfEveryChapterButFreeDrive) {
  // A boot scene of its own is needed because `unlocked` has to be set on the controller before
  // its first frame runs.
  engine::SceneManager::Register("UnlockedBoot", [](engine::Scene&) {
    auto* mc = engine::GameObject::Create("MainController")->AddComponent<game::MainController>();
    mc->unlocked = true;
  });
  engine::SceneManager::LoadScene("UnlockedBoot");
  tw.Step();
  for (const char* mode : {"Chapter1", "Chapter5", "Chapter8"}) {
    // The first and last levels checked stand for the range; level 21 shows that it ends at
    // twenty.
    for (int level : {2, 20}) {
      EXPECT_EQ(Prefs::GetInt(std::string(mode) + "islevelunlocked_Level_" + std::to_string(level)),
                1)
          << mode << " " << level;
    }
    EXPECT_FALSE(Prefs::HasKey(std::string(mode) + "islevelunlocked_Level_21"));
  }
  EXPECT_FALSE(Prefs::HasKey("FREE_DRIVEislevelunlocked_Level_2"));
}

}  // namespace
}  // namespace menus_test
