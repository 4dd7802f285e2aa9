/*
 * Walks the intro canvas page by page and checks what each turn leaves behind. LoadIntro builds
 * the level without starting the drive and finds the InGameHUD; the tests then call NextPage and
 * read the active pages through Shown. The controls choice lives outside the canvas, so a test
 * that depends on it sets it before loading. The turn after the last page hides the canvas and
 * loads "HUD".
 */
#include <gtest/gtest.h>

#include "content/scenes/LevelKit.h"
#include "content/state/StateAssets.h"
#include "engine/core/Log.h"
#include "engine/store/Store.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/level/InGameHUD.h"
#include "tests/level/LevelTestScene.h"

namespace level_test {
namespace {

using game::InGameHUD;

// The content's intro canvas: pages "LevelInfo", "Controls" and "Ready".
class IntroPagesTest : public LevelTest {
 protected:
  InGameHUD* hud = nullptr;

  void SetUp() override {
    content::RegisterChapterConfigs();
    // An empty scene is enough, since the tests ask only whether "HUD" was loaded.
    engine::SceneManager::Register("HUD", [](engine::Scene&) {});
    sceneExtras = [] { content::level::IntroPages(); };
  }

  // Looks the HUD up anew on each call, because some tests load the level twice.
  void LoadIntro() {
    Load(/*startDriving=*/false);
    hud = engine::FindObjectOfType<InGameHUD>();
    ASSERT_NE(hud, nullptr);
  }

  // Joins the active pages with commas, so two pages left on together read "LevelInfo,Controls"
  // and fail a comparison with one name.
  std::string Shown() const {
    std::string shown;
    for (auto& page : hud->allPages) {
      if (page->activeSelf()) shown += (shown.empty() ? "" : ",") + page->name();
    }
    return shown;
  }
};

TEST_F(IntroPagesTest, FirstTimeShowsTheControlsPageThenLoadsTheHud) {
  LoadIntro();
  EXPECT_EQ(Shown(), "LevelInfo");
  EXPECT_EQ(hud->levelNum->text(), "Level 1");
  EXPECT_EQ(hud->chapterName->text(), "City Drive");
  EXPECT_FALSE(hud->levelIntroText->text().empty());

  hud->NextPage();
  EXPECT_EQ(Shown(), "Controls");
  // Reaching the page is enough to set the flag; no layout button was pressed.
  EXPECT_TRUE(InGameHUD::controlsSelected());
  hud->NextPage();
  EXPECT_EQ(Shown(), "Ready");
  hud->NextPage();
  EXPECT_FALSE(hud->gameObject().activeSelf());
  EXPECT_TRUE(engine::SceneManager::IsLoaded("HUD"));
  EXPECT_EQ(engine::Prefs::GetInt("ftue_tap_level_info"), 1);
}

// The banner follows the stored setting at the level's start, at the intro's start and once more
// after the last page, and at no other page turn.
TEST_F(IntroPagesTest, TheBannerFollowsItsSettingAtTheStartsAndAfterTheLastPage) {
  struct Case {
    int setting;
    const char* said;
    const char* never;
  };
  for (const Case& c : {Case{1, "SHOW BANNER false", "HIDE BANNER false"},
                        Case{0, "HIDE BANNER false", "SHOW BANNER false"}}) {
    SCOPED_TRACE(c.setting);
    game::VornGameConstants::IsInGameBannerOn(c.setting);
    InGameHUD::controlsSelected(false);  // three pages each time
    // Opened before the load so that both starts are counted, and anew for each setting so that
    // the counts begin at zero.
    engine::LogCapture cap;
    auto times = [&cap](const char* text) {
      int n = 0;
      for (const auto& e : cap.Entries()) n += e.text == text ? 1 : 0;
      return n;
    };
    LoadIntro();
    EXPECT_EQ(times(c.said), 2);  // the controller's start and the intro's
    hud->NextPage();
    hud->NextPage();
    EXPECT_EQ(times(c.said), 2);
    hud->NextPage();
    EXPECT_EQ(times(c.said), 3);
    EXPECT_EQ(times(c.never), 0);
  }
}

TEST_F(IntroPagesTest, ControlsPageIsSkippedOnceChosen) {
  InGameHUD::controlsSelected(true);
  LoadIntro();
  hud->NextPage();
  EXPECT_EQ(Shown(), "Ready");
  // The skipped page still counts: the turn goes from index 0 over 1 to 2.
  EXPECT_EQ(hud->pageCounter, 2);
}

TEST_F(IntroPagesTest, SkippedControlsPageAsTheLastPageEndsTheIntro) {
  InGameHUD::controlsSelected(true);
  LoadIntro();
  hud->allPages.pop_back();  // LevelInfo, Controls
  // Two pages remain, so skipping index 1 takes the counter to 2, the size of the list, where
  // there is no page to show.
  hud->NextPage();
  EXPECT_EQ(hud->pageCounter, 2);
  EXPECT_FALSE(hud->gameObject().activeSelf());
  EXPECT_TRUE(engine::SceneManager::IsLoaded("HUD"));
}

TEST_F(IntroPagesTest, PageTurnsStartOneLevelClock) {
  LoadIntro();
  hud->NextPage();
  tw.StepSeconds(0.5f);
  hud->NextPage();
  hud->NextPage();
  // A single clock from the first turn has run 0.5 + 4.55 = 5.05 s and reads 5. Restarted by the
  // last turn it would read 4; three clocks adding up would give 5 + 4 + 4 = 13.
  tw.StepSeconds(4.55f);
  EXPECT_EQ(game::GameManager::levelTime, 5);
}

TEST_F(IntroPagesTest, LayoutButtonsStoreTheHandSide) {
  LoadIntro();
  hud->SelectRHC();
  EXPECT_EQ(engine::Prefs::GetInt("drive"), 2);
  // The button of the current choice is locked while the other stays open.
  EXPECT_FALSE(hud->RHC->interactable());
  EXPECT_TRUE(hud->LHC->interactable());
  hud->SelectLHC();
  EXPECT_EQ(engine::Prefs::GetInt("drive"), 1);
  EXPECT_FALSE(hud->LHC->interactable());
}

// What the settings store has to tell shows on the first page of one level start, not again.
TEST_F(IntroPagesTest, TheStoresNoticesShowOnTheFirstPageOfOneLevelStart) {
  // Both notices are queued before the load and must share the one label.
  tw.store().Notify(engine::StoreNotice::Reset);
  tw.store().Notify(engine::StoreNotice::CannotSave);
  LoadIntro();
  ASSERT_TRUE(hud->storeNotice);
  EXPECT_TRUE(hud->storeNotice->gameObject().activeInHierarchy());
  const std::string shown = hud->storeNotice->text();
  EXPECT_NE(shown.find("started afresh"), std::string::npos) << shown;
  EXPECT_NE(shown.find("cannot be saved"), std::string::npos) << shown;

  tw.store().Notify(engine::StoreNotice::CannotSave);  // told already
  LoadIntro();
  EXPECT_FALSE(hud->storeNotice->gameObject().activeSelf());
  EXPECT_EQ(hud->storeNotice->text(), "");
}

}  // namespace
}  // namespace level_test
