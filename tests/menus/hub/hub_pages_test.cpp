/*
 * Drives the hub's pages through the fixture and checks that the scroll view, the tab toggles and
 * the stored game mode agree after an opening, a tab tap and a swipe. The helpers read the live
 * PaginationManager, so a hub has to be open before either is called. The opening cases set their
 * static flags between the boot and the opening, because the hub reads and clears them as it
 * opens. The other tests cover the update popup over repeated visits and the car chosen on a first
 * run.
 */
#include <vector>

#include <gtest/gtest.h>

#include "engine/platform/Device.h"
#include "engine/store/Store.h"
#include "engine/ui/PagedScrollView.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/menus/hub/PaginationManager.h"
#include "game/state/VornGameConstants.h"
#include "tests/menus/hub/HubFixture.h"

namespace menus_test {
namespace {

using game::GameMode;
using V = game::VornGameConstants;

int ShownPage() { return game::PaginationManager::instance->scrollView->currentPage(); }

// Returns the first toggle that is on, or -1 when none is, so a hub with no lit tab fails a
// comparison with a page index. A second lit tab after the first would go unnoticed here.
int TabOn() {
  const auto& tabs = game::PaginationManager::instance->m_PaginationChildren;
  for (size_t i = 0; i < tabs.size(); ++i) {
    if (tabs[i]->isOn()) return static_cast<int>(i);
  }
  return -1;
}

TEST_F(HubTest, TheTabsNameTheChaptersInOrderWithFreeDriveLast) {
  BootAndOpenHub();
  const char* names[] = {"City Drive",       "Shuttle Service", "Tourist Drive",
                         "Crazy Bus Drive",  "Party Bus Drive", "Celebrity Drive",
                         "Prisoner's Drive", "Police Drive",    "Free Drive"};
  for (int i = 0; i < 9; ++i) {
    ASSERT_NE(Tab(i), nullptr);
    EXPECT_EQ(
        Tab(i)->transform().Find("ChapterName")->gameObject().GetComponent<engine::Text>()->text(),
        names[i]);
  }
  EXPECT_EQ(game::PaginationManager::instance->m_PaginationChildren.size(), 9u);
}

struct OpeningCase {
  const char* what;
  bool fromALevel;  // clickedLevelSelectBtn
  int toShow;       // currentChapterToShow
  int page;         // the page it opens on
};

class HubOpeningTest : public HubTest, public ::testing::WithParamInterface<OpeningCase> {};

TEST_P(HubOpeningTest, OpensOnChapter1OrOnTheChapterALevelScreenAsksFor) {
  const OpeningCase& c = GetParam();
  Boot();
  // A mode that no case expects, so the mode check below passes only if the opening itself wrote
  // the new one.
  V::gameMode(GameMode::Chapter6);
  V::clickedLevelSelectBtn = c.fromALevel;
  V::clickedHomeBtn = true;
  // Read only on the way back from a level's screens: the first case asks for 4 without that flag
  // and still opens on page 0.
  game::ChapterSelect::currentChapterToShow = c.toShow;
  OpenHub();
  EXPECT_EQ(ShownPage(), c.page);
  EXPECT_EQ(TabOn(), c.page);
  EXPECT_EQ(static_cast<int>(V::gameMode()), c.page) << "the page shown is the current chapter";
  EXPECT_FALSE(V::clickedLevelSelectBtn);
  EXPECT_FALSE(V::clickedHomeBtn);
  // Page 8 is free drive, the one case here where the garage button is hidden.
  EXPECT_EQ(game::ChapterSelect::_inst->garageBtn->activeSelf(), c.page != 8);
}

INSTANTIATE_TEST_SUITE_P(Cases, HubOpeningTest,
                         ::testing::Values(OpeningCase{"from the title", false, 4, 0},
                                           OpeningCase{"from a level's screens", true, 4, 4},
                                           OpeningCase{"from a free drive", true, 8, 8}),
                         [](const auto& info) { return std::to_string(info.index); });

TEST_F(HubTest, ATabTapAndASwipeEachMakeTheirPageTheCurrentChapter) {
  BootAndOpenHub();
  TapOn(*Tab(2));
  tw.StepSeconds(1.0f);
  EXPECT_EQ(ShownPage(), 2);
  EXPECT_EQ(V::gameMode(), GameMode::Chapter3);
  // Dragged more than half a page to the left: the next page.
  engine::UiTestDriver finger;
  ASSERT_TRUE(finger.Press("ChapterLevelSelect Canvas/Pages"));
  finger.DragBy({-800.0f, 0.0f}, 10);
  finger.Release();
  tw.StepSeconds(1.0f);
  EXPECT_EQ(ShownPage(), 3);
  EXPECT_EQ(TabOn(), 3);
  EXPECT_EQ(V::gameMode(), GameMode::Chapter4);
  // The swipe also updates the static that an opening from a level's screens reads.
  EXPECT_EQ(game::ChapterSelect::currentChapterToShow, 3);
  // The chosen tab's name is lit, the others are not.
  auto* name = Tab(3)->transform().Find("ChapterName")->gameObject().GetComponent<engine::Text>();
  auto* other = Tab(2)->transform().Find("ChapterName")->gameObject().GetComponent<engine::Text>();
  EXPECT_NE(name->color(), other->color());
}

struct UpdateCase {
  const char* what;
  float latest;
  // The length also sets how many times the hub is opened.
  std::vector<bool> shown;  // on each visit of the hub
};

class UpdatePopupTest : public HubTest, public ::testing::WithParamInterface<UpdateCase> {};

TEST_P(UpdatePopupTest, ShowsOnThreeVisitsAtMostWhileTheVersionIsBehind) {
  const UpdateCase& c = GetParam();
  // Both versions are in place before the boot: 1.0 against 1.5 is behind, 1.0 against 1.0 is not.
  engine::Device::SetApplicationVersion("1.0");
  V::LatestAppVersion(c.latest);
  Boot();
  std::vector<bool> shown;
  for (size_t visit = 0; visit < c.shown.size(); ++visit) {
    OpenHub();
    shown.push_back(game::ChapterSelect::_inst->updateGamePopup->activeSelf());
    EXPECT_EQ(V::UpdatePopUp, shown.back());
    // The player says later; the next visit asks again.
    if (shown.back()) game::ChapterSelect::_inst->UpdateLater(0);
    // Clear after each visit, whether the popup was dismissed or never came up, so the next
    // opening has to raise it afresh.
    EXPECT_FALSE(V::UpdatePopUp);
  }
  EXPECT_EQ(shown, c.shown);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, UpdatePopupTest,
    ::testing::Values(UpdateCase{"behind", 1.5f, {true, true, true, false, false}},
                      UpdateCase{"up to date", 1.0f, {false, false, false}}),
    [](const auto& info) { return std::to_string(info.index); });

TEST_F(HubTest, AFirstRunChoosesTheStarterCar) {
  // The store has to start without a car, or the check below would not show that the hub chose
  // one.
  ASSERT_TRUE(V::CurrentCar().empty());
  BootAndOpenHub();
  EXPECT_EQ(V::CurrentCar(), V::defaultBus);
  EXPECT_EQ(V::Last_Current_Index(), 0);
}

}  // namespace
}  // namespace menus_test
