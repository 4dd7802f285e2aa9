/*
 * Drives a four-page pager with finger drags and direct page calls, then checks where the row
 * rests, which page is current and which page changes were reported. SetUp builds the pager and
 * records every report in `reported`. Tests that check the resting position call Settle first,
 * because the row glides there over several frames, while the current page and its report can be
 * checked straight after GoToScreen.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/ui/PagedScrollView.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "tests/ui/UiFixture.h"

using namespace engine;
using testing::ElementsAre;

namespace {

// A full-screen pager of four pages, 1280 points wide each, with a level button on page 0.
struct PagerTest : UiTest {
  PagedScrollView* pager = nullptr;
  RectTransform* content = nullptr;
  std::vector<int> reported;

  void SetUp() override {
    Canvas* c = MakeCanvas("Hub");
    RectTransform* view = Rect("Pages", &c->transform(), {0, 0}, {0, 0}, {0, 0});
    // Anchors from corner to corner with a zero size make the view fill the canvas, so a page is
    // as wide as the screen.
    view->anchorMax({1, 1});
    view->gameObject().AddComponent<Image>();
    view->gameObject().AddComponent<RectMask2D>();
    content = Rect("Content", &view->transform(), {0, 0}, {0, 0}, {0, 0});
    // The pages start with no size of their own; the pager lays them out.
    for (int i = 0; i < 4; ++i) Rect("Page" + std::to_string(i), &content->transform(), {}, {}, {});
    MakeButton("Level1", &content->transform().GetChild(0)->transform());
    pager = view->gameObject().AddComponent<PagedScrollView>();
    pager->content(content);
    pager->onPageChange().Subscribe([this](int p) { reported.push_back(p); });
    // Runs the first layout, which the tests rely on for page positions.
    tw.Step();
  }

  // Lets the row glide to rest.
  void Settle() { tw.StepSeconds(2.0f); }
};

TEST_F(PagerTest, PagesLieSideBySideOneViewWide) {
  EXPECT_EQ(pager->pageCount(), 4);
  EXPECT_EQ(pager->pageWidth(), 1280.0f);
  // Page 2 starts at 2 * 1280 = 2560 and its centre is half a page further, at 3200.
  EXPECT_EQ(UiTestDriver::CenterOf("Hub/Pages/Content/Page2")->x, 1280.0f * 2.5f);
}

TEST_F(PagerTest, ADragPastHalfAPageSnapsToTheNextAndReportsItOnce) {
  finger.PressAt(ScreenCentre());
  // Half a page is 640 points, so 700 passes it and the 600 of the next test does not.
  finger.DragBy({-700, 0}, 7);
  finger.Release();
  Settle();
  EXPECT_EQ(pager->currentPage(), 1);
  EXPECT_THAT(reported, ElementsAre(1));
  EXPECT_FLOAT_EQ(content->anchoredPosition().x, -1280.0f);
  // The centre of page 1 lies at 1920 in the row, and the row has moved by -1280, which leaves
  // 640, the middle of the screen.
  EXPECT_FLOAT_EQ(UiTestDriver::CenterOf("Hub/Pages/Content/Page1")->x, 640.0f);
}

TEST_F(PagerTest, ADragShortOfHalfAPageReturnsAndReportsNothing) {
  finger.PressAt(ScreenCentre());
  finger.DragBy({-600, 0}, 6);
  finger.Release();
  Settle();
  EXPECT_EQ(pager->currentPage(), 0);
  EXPECT_TRUE(reported.empty());
  EXPECT_FLOAT_EQ(content->anchoredPosition().x, 0.0f);
}

TEST_F(PagerTest, ADragBeyondTheLastPageStaysOnIt) {
  pager->GoToScreen(3);
  Settle();
  // Drops the report of the jump to page 3, so only reports caused by the drag would remain.
  reported.clear();
  finger.PressAt(ScreenCentre());
  // More than half a page past the end, which would select page 4 if the result were not held to
  // the last page.
  finger.DragBy({-1000, 0}, 10);
  finger.Release();
  Settle();
  EXPECT_EQ(pager->currentPage(), 3);
  EXPECT_TRUE(reported.empty());
}

TEST_F(PagerTest, ASwipeStartedOnAButtonDoesNotClickIt) {
  finger.PressAt(ScreenCentre());
  finger.DragBy({-700, 0}, 7);
  finger.Release();
  EXPECT_TRUE(clicks.empty());
  Settle();
  EXPECT_EQ(pager->currentPage(), 1);

  // Page 0 has to be back on screen for the button to be tapped. The click then proves that the
  // button works and that the swipe alone suppressed it.
  pager->GoToScreen(0);
  Settle();
  finger.Tap("Hub/Pages/Content/Page0/Level1");
  EXPECT_THAT(clicks, ElementsAre("Level1"));
}

TEST_F(PagerTest, SendingToAPageReportsItAndSendingToTheShownPageReportsNothing) {
  pager->GoToScreen(2);
  // Comes before any frame has run, so the target must count as the shown page from the first call
  // on, not from the end of the glide.
  pager->GoToScreen(2);
  Settle();
  EXPECT_THAT(reported, ElementsAre(2));
  EXPECT_FLOAT_EQ(content->anchoredPosition().x, -2560.0f);
}

TEST_F(PagerTest, ANewScreenSizeLaysThePagesOutAgainOnThePageShown) {
  pager->GoToScreen(2);
  Settle();
  Screen::SetResolution(1000, 600);
  tw.Step(2);
  EXPECT_EQ(pager->pageWidth(), 1000.0f);
  // Page 2 now starts at 2 * 1000. The old offset of -2560 would show parts of two pages.
  EXPECT_FLOAT_EQ(content->anchoredPosition().x, -2000.0f);
  EXPECT_FLOAT_EQ(UiTestDriver::CenterOf("Hub/Pages/Content/Page2")->x, 500.0f);
  EXPECT_THAT(reported, ElementsAre(2));
}

TEST_F(PagerTest, APageThatDoesNotExistIsRefused) {
  LogCapture cap;
  // The valid pages are 0 to 3, so these are the nearest wrong numbers on either side; each one
  // logs its own warning.
  pager->GoToScreen(4);
  pager->GoToScreen(-1);
  EXPECT_EQ(pager->currentPage(), 0);
  EXPECT_TRUE(reported.empty());
  EXPECT_EQ(cap.Count(LogLevel::Warning), 2);
}

// The pager's tab bar: the page indicator's toggle follows the page, and a handler that sends
// the pager to the page it reports (as the tabs do) does not loop.
TEST_F(PagerTest, PageIndicatorFollowsThePage) {
  GameObject* bar = CreateUiObject("Tabs", &GameObject::Find("Hub")->transform());
  auto* group = bar->AddComponent<ToggleGroup>();
  std::vector<Toggle*> tabs;
  for (int i = 0; i < 4; ++i) {
    auto* t = CreateUiObject("Tab", &bar->transform())->AddComponent<Toggle>();
    t->group(group);
    t->onValueChanged().Subscribe([this, i](bool on) {
      // Being switched off must not move the pager, so only the tab that turns on acts.
      if (on) pager->GoToScreen(i);
    });
    tabs.push_back(t);
  }
  pager->pagination(&bar->transform());
  tw.Step();
  pager->GoToScreen(3);
  // Read without a Step: the indicator changes within the GoToScreen call.
  EXPECT_TRUE(tabs[3]->isOn());
  EXPECT_FALSE(tabs[0]->isOn());
  tabs[1]->isOn(true);
  EXPECT_EQ(pager->currentPage(), 1);
  // The tab calls the pager and the pager sets the tab, yet each change is reported once, because
  // a request for the current page ends the chain.
  EXPECT_THAT(reported, ElementsAre(3, 1));
}

}  // namespace
