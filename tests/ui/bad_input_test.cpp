/*
 * Feeds unusable values and incomplete widgets to canvases, pagers, lists and click handlers, and
 * expects a logged error plus a working fallback instead of a crash. One parameterized body runs
 * every row: it fixes the screen size, starts capturing the log, calls the row's function on the
 * fixture, then looks for the row's message. The row functions build their own small UI and step
 * the world themselves, so a new case needs only a new row.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/PagedScrollView.h"
#include "engine/ui/RecyclingListView.h"
#include "engine/ui/ScrollRect.h"
#include "tests/ui/UiFixture.h"

using namespace engine;

namespace {

// Bad values and missing parts that content can bring to the UI: each is logged and falls
// back to what its header documents, and the frame goes on.
struct BadUiCase {
  // Becomes the suffix of the test's name, so it must be unique in the suite and made of letters
  // and digits.
  const char* name;
  // Feeds the bad input and says whether the documented fallback held.
  std::function<bool(UiTest&)> fallsBack;
  LogLevel level;
  // Some rows give just a part of the message, such as "is not positive".
  const char* log;
};
// googletest finds this by argument-dependent lookup, so it must stay in the namespace of
// BadUiCase.
void PrintTo(const BadUiCase& c, std::ostream* os) { *os << c.name; }

// UiTest already derives from testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class UiBadInputTest : public UiTest, public testing::WithParamInterface<BadUiCase> {};

TEST_P(UiBadInputTest, IsLoggedAndFallsBack) {
  // Against the 800x600 reference both axes give the same factor, 1600/800 = 1200/600 = 2.
  Screen::SetResolution(1600, 1200);
  // Has to exist before the case runs, since the error is logged during that call.
  LogCapture cap;
  EXPECT_TRUE(GetParam().fallsBack(*this));
  EXPECT_TRUE(cap.Contains(GetParam().level, GetParam().log));
}

// A canvas scaled by 2 from an 800x600 reference, then handed `bad`.
bool ReferenceKept(UiTest& t, Vec2 bad) {
  Canvas* c = t.MakeCanvas("HUD");
  c->referenceResolution({800, 600});
  // The good value goes in first, so the check can tell "previous value kept" from "changed to the
  // bad one".
  c->referenceResolution(bad);
  t.tw.Step();
  return c->referenceResolution() == Vec2(800, 600) && c->scaleFactor() == 2.0f;
}

bool ScaleKept(UiTest& t, float bad) {
  Canvas* c = t.MakeCanvas("Menu");
  // A factor other than 1 shows that the earlier setting survives, not merely that some usable
  // scale is in force.
  c->scaleFactor(1.5f);
  c->scaleFactor(bad);
  t.tw.Step();
  return c->scaleFactor() == 1.5f;
}

// Takes the click first on the object and fails.
struct FaultyClick : Behaviour, IPointerClickHandler {
  void OnPointerClick(PointerEventData&) override { throw std::runtime_error("boom"); }
};

INSTANTIATE_TEST_SUITE_P(
    Cases, UiBadInputTest,
    testing::Values(
        BadUiCase{"ReferenceResolutionZero",
                  [](UiTest& t) {
                    // One bad axis is enough for the whole pair to be refused, even with a valid
                    // height.
                    return ReferenceKept(t, {0, 600});
                  },
                  LogLevel::Error, "reference resolution 0x600 is not positive"},
        BadUiCase{"ReferenceResolutionNegative",
                  [](UiTest& t) {
                    return ReferenceKept(t, {800, -1});
                  },
                  LogLevel::Error, "is not positive"},
        BadUiCase{"ReferenceResolutionNaN",
                  [](UiTest& t) {
                    // Every ordered comparison with NaN is false, so a check written as "x <= 0"
                    // would let this value through.
                    return ReferenceKept(t, {std::nanf(""), 600});
                  },
                  LogLevel::Error, "is not positive"},
        BadUiCase{"ScaleFactorZero", [](UiTest& t) { return ScaleKept(t, 0.0f); }, LogLevel::Error,
                  "scale factor 0 is not positive"},
        BadUiCase{"ScaleFactorNaN", [](UiTest& t) { return ScaleKept(t, std::nanf("")); },
                  LogLevel::Error, "is not positive"},
        BadUiCase{
            "PagerWithoutContent",
            [](UiTest& t) {
              Canvas* c = t.MakeCanvas("Hub");
              RectTransform* view = t.Rect("View", &c->transform(), {0.5f, 0.5f}, {}, {800, 600});
              view->gameObject().AddComponent<Image>();
              // No content is assigned, and the drag below then runs through a pager that has no
              // row to move.
              auto* pager = view->gameObject().AddComponent<PagedScrollView>();
              t.tw.Step();
              t.finger.PressAt(t.ScreenCentre());
              t.finger.DragBy({-500, 0}, 3);
              t.finger.Release();
              return pager->pageCount() == 0;
            },
            LogLevel::Error, "PagedScrollView 'View' has no content"},
        BadUiCase{
            "ListWithoutAScrollView",
            [](UiTest& t) {
              Canvas* c = t.MakeCanvas("Garage");
              RectTransform* view = t.Rect("Cars", &c->transform(), {0.5f, 0.5f}, {}, {800, 600});
              // The view has no ScrollRect, so the list has nowhere to put its 20 cells.
              auto* list = view->gameObject().AddComponent<RecyclingListView>();
              int made = 0;
              list->Initialize(
                  20,
                  [&](Transform* parent) {
                    // Counts factory calls: the list must give up before making a cell, not make
                    // cells and lose them.
                    ++made;
                    return CreateUiObject("Cell", parent);
                  },
                  [](GameObject&, int) {});
              t.tw.Step();
              return made == 0 && view->transform().childCount() == 0;
            },
            LogLevel::Error, "RecyclingListView 'Cars' needs a scroll view"},
        BadUiCase{
            "ListWithoutAFactory",
            [](UiTest& t) {
              Canvas* c = t.MakeCanvas("Garage");
              RectTransform* view = t.Rect("Cars", &c->transform(), {0.5f, 0.5f}, {}, {800, 600});
              RectTransform* content = t.Rect("Content", &view->transform(), {}, {}, {});
              auto* scroll = view->gameObject().AddComponent<ScrollRect>();
              scroll->content(content);
              scroll->viewport(view);
              auto* list = view->gameObject().AddComponent<RecyclingListView>();
              // Scroll view, viewport and content are all in place here, which leaves the null
              // factory as the only cause of the error.
              list->Initialize(20, nullptr, [](GameObject&, int) {});
              t.tw.Step();
              return content->transform().childCount() == 0;
            },
            LogLevel::Error, "needs a scroll view with content and a cell factory"},
        BadUiCase{
            "ThrowingHandlerLeavesTheOthersToRun",
            [](UiTest& t) {
              Canvas* c = t.MakeCanvas("HUD");
              RectTransform* rt = t.Rect("Horn", &c->transform(), {0.5f, 0.5f}, {}, {200, 100});
              // Added before the Button so that it is called first. With the Button in front,
              // "Horn" would be recorded before the throw and the case would pass even if an
              // exception cut off the remaining handlers.
              rt->gameObject().AddComponent<FaultyClick>();
              rt->gameObject().AddComponent<Image>();
              auto* b = rt->gameObject().AddComponent<Button>();
              b->onClick().Subscribe([&t] { t.clicks.push_back("Horn"); });
              t.tw.Step();
              // Tap is false when no widget is found at the path, which keeps a misspelled path
              // from looking like a lost click.
              const bool tapped = t.finger.Tap("HUD/Horn");
              return tapped && t.clicks == std::vector<std::string>{"Horn"};
            },
            LogLevel::Error, "UI event handler on 'Horn' failed: boom"}),
    [](const testing::TestParamInfo<BadUiCase>& i) { return std::string(i.param.name); });

}  // namespace
