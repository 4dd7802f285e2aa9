// The hub on the real settings store: a level started from its button behind the overlay, played
// to its win with the real bus, and the hub again, through the results, with the next level open
// and the won level's medal.

#include <string>

#include <gtest/gtest.h>

#include "engine/store/SqliteStore.h"
#include "engine/store/Store.h"
#include "engine/ui/UiTestDriver.h"
#include "game/level/GameManager.h"
#include "game/menus/hub/LoadingTips.h"
#include "game/state/VornGameConstants.h"
#include "tests/menus/hub/HubFixture.h"
#include "tests/support/TempDir.h"
#include "tests/support/game/FirstLevel.h"
#include "tests/support/game/LevelDriver.h"

namespace menus_test {
namespace {

using game::AllGameStates;
using V = game::VornGameConstants;

class HubPlayTest : public HubTest {
 protected:
  testing_support::TempDir dir;
  std::string file = (dir.Path() / "settings.db").string();
  engine::SqliteStore store{file};

  HubPlayTest() { engine::Prefs::Use(&store); }
  // Nothing may reach the file's store once it is gone.
  ~HubPlayTest() override { engine::Prefs::Use(&tw.store()); }
};

TEST_F(HubPlayTest, AWonFirstLevelOpensTheSecondAndShowsItsMedalOnTheHub) {
  // A first start: the boot scene, the title, a tap on it, the hub.
  Boot();
  engine::UiTestDriver finger;
  ASSERT_TRUE(finger.Tap("TitleCanvas/TapToContinue"));
  tw.Step(1);
  tw.StepSeconds(1.0f);
  ASSERT_TRUE(engine::SceneManager::IsLoaded("ChapterLevelSelect"));
  TapOn(*Tab(0));
  tw.StepSeconds(0.5f);
  ASSERT_EQ(V::gameMode(), game::GameMode::Chapter1);
  EXPECT_TRUE(Button(0, 1)->_levelbutton->interactable());
  EXPECT_FALSE(Button(0, 2)->_levelbutton->interactable());
  EXPECT_TRUE(Button(0, 2)->lockImg->activeSelf());

  // The button, as a finger taps it: the overlay first, the level's set 0.2 s later.
  const size_t mark = loaded.size();
  TapOn(Button(0, 1)->gameObject());
  tw.Step(1);
  EXPECT_EQ(LoadedSince(mark), std::vector<std::string>{"Loading"});
  tw.StepSeconds(0.3f);
  EXPECT_EQ(LoadedSince(mark), (std::vector<std::string>{"Loading", "City1_Day", "Chapter1_Level_1",
                                                         "SubwayScene_Day"}));
  EXPECT_FALSE(engine::SceneManager::IsLoaded("ChapterLevelSelect"));
  EXPECT_NE(engine::FindObjectOfType<game::LoadingTips>(), nullptr) << "still covering the level";
  game::GameManager* gm = game::GameManager::gameManager.get();
  ASSERT_NE(gm, nullptr);
  EXPECT_EQ(gm->thisLevelNumber, 1);
  EXPECT_EQ(V::currentLevelNumber, 1);

  // Opened as a player does; the controls come back once the passengers have boarded.
  ASSERT_NO_FATAL_FAILURE(testing_support::OpenTheLevel(tw));
  ASSERT_EQ(gm->currentGameState, AllGameStates::INGAME);
  EXPECT_EQ(engine::FindObjectOfType<game::LoadingTips>(), nullptr) << "the overlay is gone";

  // Played to its win with the real bus through the HUD: the white bay ahead, then backed into
  // the yellow bay behind it, where the passengers get out and the results open.
  testing_support::Driver driver(tw, *gm);
  ASSERT_TRUE(driver.DriveTo(3.0f, -40.0f, false, 60.0f, [&] { return gm->IsServed(0); }));
  ASSERT_TRUE(driver.DriveTo(3.0f, -62.0f, true, 60.0f, [&] { return gm->IsServed(1); }));
  for (int i = 0; i < 15 * 30 && !engine::SceneManager::IsLoaded("InterimScreen"); ++i) {
    tw.Step(1, testing_support::Driver::kDt);
  }
  ASSERT_TRUE(engine::SceneManager::IsLoaded("InterimScreen")) << "the passengers got out";
  ASSERT_EQ(V::currentStarCount, 3);

  // On to the end screen through the results' main button; back to the hub from there.
  tw.Step(1);
  ASSERT_TRUE(finger.Tap("InterimCanvas/Buttons/ContinueButton"));
  tw.Step(1);
  ASSERT_TRUE(engine::SceneManager::IsLoaded("GameOver"));
  tw.Step(1);
  ASSERT_TRUE(finger.Tap("GameOver Canvas/Buttons/HomeButton"));
  tw.Step(1);
  ASSERT_TRUE(engine::SceneManager::IsLoaded("ChapterLevelSelect"));
  tw.StepSeconds(1.0f);
  game::LevelStatus* first = Button(0, 1);
  game::LevelStatus* second = Button(0, 2);
  EXPECT_TRUE(second->_levelbutton->interactable());
  EXPECT_FALSE(second->lockImg->activeSelf());
  EXPECT_FALSE(second->lvlBadge->gameObject().activeSelf()) << "not won yet";
  ASSERT_TRUE(first->lvlBadge->gameObject().activeSelf());
  EXPECT_EQ(first->lvlBadge->sprite(), game::ChapterSelect::_inst->medalSprites[2]);
  EXPECT_TRUE(first->tick->activeSelf());

  // On disk, as the next start of the game reads it.
  engine::SqliteStore reread(file);
  EXPECT_EQ(reread.GetInt("Chapter1islevelunlocked_Level_2", 0), 1);
  EXPECT_EQ(reread.GetInt("Chapter1_levelstars_1", 0), 3);
  EXPECT_EQ(reread.GetInt("levelretrycount_Chapter1Level1", -1), 0);
}

}  // namespace
}  // namespace menus_test
