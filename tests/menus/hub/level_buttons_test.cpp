/*
 * Checks what a level button shows for the stored unlocks and best stars, and when it changes. The
 * parameterized test seeds the store first, opens the hub, selects the chapter and then compares
 * the lock, sprite, number color, medal and tick of one button. The two plain tests cover
 * refreshing, on a page change or an announced unlock, and the staggered reveal of a page's
 * buttons.
 */
#include <string>

#include <gtest/gtest.h>

#include "content/scenes/menus/MenuArt.h"
#include "engine/store/Store.h"
#include "game/state/ScoreManager.h"
#include "game/state/VornGameConstants.h"
#include "tests/menus/hub/HubFixture.h"

namespace menus_test {
namespace {

using game::GameMode;

struct ButtonCase {
  const char* what;
  GameMode mode;
  int level;
  bool unlocked;  // the stored unlock
  int stars;      // the stored best
  bool open;
  // One less than the stars, capped at the last sprite: 1 star gives 0, 3 give 2 and a stored 7
  // gives 2 as well. Free drive gives -1 even with 2 stars stored.
  int medal;  // medal sprite shown (0 to 2); -1 for none
};

class LevelButtonTest : public HubTest, public ::testing::WithParamInterface<ButtonCase> {};

TEST_P(LevelButtonTest, ShowsTheLevelLockedOrOpenWithTheMedalOfItsBestStars) {
  const ButtonCase& c = GetParam();
  const std::string mode = game::ToString(c.mode);
  if (c.unlocked) game::ScoreManager::UnlockLevel(c.mode, c.level);
  // Written under a key such as "Chapter2_levelstars_4". With 0 stars no key is written, so the
  // button also meets a level that has no entry.
  if (c.stars) engine::Prefs::SetInt(mode + "_levelstars_" + std::to_string(c.level), c.stars);
  BootAndOpenHub();
  // Its chapter's page shown, as a tab tap or a swipe does.
  game::ChapterSelect::_inst->SelectChapter(static_cast<int>(c.mode));

  // Every page's buttons show the current chapter; free drive's page has none of its own.
  const int page = c.mode == GameMode::FREE_DRIVE ? 0 : static_cast<int>(c.mode);
  game::LevelStatus* button = Button(page, c.level);
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(button->levelNum->text(), std::to_string(c.level));
  EXPECT_EQ(button->_levelbutton->interactable(), c.open);
  EXPECT_EQ(button->lockImg->activeSelf(), !c.open);
  const auto* look = button->gameObject().GetComponent<engine::Image>();
  EXPECT_EQ(look->sprite(), content::menus::MenuSprite(c.open ? "levelOpen" : "levelLocked"));
  EXPECT_EQ(button->levelNum->color(),
            c.open ? button->levelNumEnableColor : button->levelNumDisableColor);
  EXPECT_EQ(button->lvlBadge->gameObject().activeSelf(), c.medal >= 0);
  EXPECT_EQ(button->tick->activeSelf(), c.medal >= 0);
  if (c.medal >= 0) {
    EXPECT_EQ(button->lvlBadge->sprite(),
              game::ChapterSelect::_inst->medalSprites[static_cast<size_t>(c.medal)]);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LevelButtonTest,
    ::testing::Values(ButtonCase{"Chapter1's first level is always open", GameMode::Chapter1, 1,
                                 false, 0, true, -1},
                      ButtonCase{"locked", GameMode::Chapter1, 2, false, 0, false, -1},
                      ButtonCase{"locked in another chapter", GameMode::Chapter3, 1, false, 0,
                                 false, -1},
                      ButtonCase{"open, not won yet", GameMode::Chapter1, 2, true, 0, true, -1},
                      ButtonCase{"one star", GameMode::Chapter1, 2, true, 1, true, 0},
                      ButtonCase{"two stars", GameMode::Chapter2, 4, true, 2, true, 1},
                      ButtonCase{"three stars", GameMode::Chapter1, 10, true, 3, true, 2},
                      ButtonCase{"more stars stored than there are show the top medal",
                                 GameMode::Chapter1, 3, true, 7, true, 2},
                      ButtonCase{"free drive: every level open, no medal", GameMode::FREE_DRIVE, 4,
                                 false, 2, true, -1}),
    [](const auto& info) { return std::to_string(info.index); });

TEST_F(HubTest, TheButtonsFollowThePageShownAndAnUnlockAsSoonAsItIsAnnounced) {
  game::ScoreManager::UnlockLevel(GameMode::Chapter2, 3);
  BootAndOpenHub();
  // The unlock belongs to Chapter2, while page 0 shows Chapter1, whose own level 3 is still
  // locked.
  EXPECT_FALSE(Button(0, 3)->_levelbutton->interactable());
  game::ChapterSelect::_inst->SelectChapter(1);
  EXPECT_TRUE(Button(1, 3)->_levelbutton->interactable()) << "Chapter2's level 3";
  game::ScoreManager::UnlockLevel(GameMode::Chapter2, 4);
  // Storing an unlock does not refresh a button already on show; the event below does.
  EXPECT_FALSE(Button(1, 4)->_levelbutton->interactable());
  game::ScoreManager::LevelUnlockCheckEvent.Invoke();
  EXPECT_TRUE(Button(1, 4)->_levelbutton->interactable());
}

TEST_F(HubTest, APageRevealsItsTenButtonsOneAfterAnother) {
  Boot();
  // Loaded directly and stepped once, so the count is taken before the first button has appeared.
  engine::SceneManager::LoadScene("ChapterLevelSelect");
  tw.Step(1);
  auto shownCount = [] {
    int shown = 0;
    for (int level = 1; level <= 10; ++level) {
      shown += Button(0, level)->gameObject().activeSelf() ? 1 : 0;
    }
    return shown;
  };
  EXPECT_EQ(shownCount(), 0);
  // 0.06 s apart: two frames at 30 a second.
  tw.Step(2);
  EXPECT_EQ(shownCount(), 1);
  // At 30 frames a second this is 18 frames, two for each of the nine buttons still hidden.
  tw.StepSeconds(0.6f);
  EXPECT_EQ(shownCount(), 10);
}

}  // namespace
}  // namespace menus_test
