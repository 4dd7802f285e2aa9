/*
 * Checks the dropdown, the input field, the scroll view and the recycling list through the same
 * routes a player uses: taps, drags and scripted typing. Each fixture builds one widget on its own
 * canvas, attaches listeners that log into vectors, and steps one frame before the test starts.
 * Scripted input takes effect in the Step that follows it, so tests queue keys first and then
 * step. The list test puts its view on top of the scroll fixture's objects.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RecyclingListView.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "tests/ui/UiFixture.h"

using namespace engine;
using testing::ElementsAre;

namespace {

struct DropdownTest : UiTest {
  Dropdown* dropdown = nullptr;
  Text* caption = nullptr;
  std::vector<int> changes;

  // The listener is attached after the options are added, so the log holds only changes made by
  // the test itself.
  void SetUp() override {
    Canvas* c = MakeCanvas("Feedback");
    RectTransform* r = Rect("Gender", &c->transform(), {0.5f, 0.5f}, {0, 200}, {300, 40});
    r->gameObject().AddComponent<Image>();
    dropdown = r->gameObject().AddComponent<Dropdown>();
    caption = CreateUiObject("Label", &r->transform())->AddComponent<Text>();
    dropdown->captionText(caption);
    dropdown->AddOptions({"<CHOOSE>", "Girl", "Boy"});
    dropdown->onValueChanged().Subscribe([this](int v) { changes.push_back(v); });
    tw.Step();
  }
};

TEST_F(DropdownTest, PickingAnOptionFromTheOpenListSetsTheValue) {
  EXPECT_EQ(caption->text(), "<CHOOSE>");
  finger.Tap("Feedback/Gender");
  ASSERT_TRUE(dropdown->IsExpanded());
  // Items are numbered from zero like the values, so Item 2 is "Boy".
  finger.Tap("Feedback/Gender/Dropdown List/Item 2");
  EXPECT_FALSE(dropdown->IsExpanded());
  EXPECT_EQ(dropdown->value(), 2);
  EXPECT_EQ(caption->text(), "Boy");
  EXPECT_THAT(changes, ElementsAre(2));
  // The dropdown counts as closed right after the tap, but the list object is looked for only
  // after one more frame.
  tw.Step();
  EXPECT_EQ(GameObject::Find("Feedback/Gender/Dropdown List"), nullptr);
}

TEST_F(DropdownTest, ATapBesideTheOpenListClosesItAndKeepsTheValue) {
  finger.Tap("Feedback/Gender");
  // This point is near the lower left corner of the screen, well away from both the dropdown and
  // its list.
  finger.TapAt({20, 20});
  EXPECT_FALSE(dropdown->IsExpanded());
  EXPECT_EQ(dropdown->value(), 0);
  EXPECT_TRUE(changes.empty());
}

TEST_F(DropdownTest, TheValueStaysWithinTheOptions) {
  dropdown->value(7);
  EXPECT_EQ(dropdown->value(), 2);
  dropdown->value(-1);
  EXPECT_EQ(dropdown->value(), 0);
  // Listeners hear the clamped values, not the 7 and -1 that were passed in.
  EXPECT_THAT(changes, ElementsAre(2, 0));
}

struct InputFieldTest : UiTest {
  InputField* field = nullptr;
  Text* shown = nullptr;
  Text* placeholder = nullptr;
  std::vector<std::string> changed, ended;

  // The text and the placeholder are separate objects: one shows what was typed, the other is
  // enabled only while the field is empty.
  void SetUp() override {
    Canvas* c = MakeCanvas("Profile");
    RectTransform* r = Rect("Name", &c->transform(), {0.5f, 0.5f}, {0, 0}, {300, 40});
    r->gameObject().AddComponent<Image>();
    field = r->gameObject().AddComponent<InputField>();
    shown = CreateUiObject("Text", &r->transform())->AddComponent<Text>();
    placeholder = CreateUiObject("Placeholder", &r->transform())->AddComponent<Text>();
    field->textComponent(shown);
    field->placeholder(placeholder);
    field->onValueChanged().Subscribe([this](const std::string& s) { changed.push_back(s); });
    field->onEndEdit().Subscribe([this](const std::string& s) { ended.push_back(s); });
    tw.Step();
  }
};

TEST_F(InputFieldTest, TypingEditsTheTextAndReturnEndsTheEdit) {
  finger.Tap("Profile/Name");
  ASSERT_TRUE(field->isFocused());
  Input::Script().TypeText("Sam");
  tw.Step();
  Input::Script().TapKey(KeyCode::Backspace);
  tw.Step(2);
  Input::Script().TapKey(KeyCode::Return);
  tw.Step(2);
  // Text typed within one frame arrives as a single change, so "Sam" is one entry rather than
  // three. Return adds no change of its own; it reports the final text once and drops the focus.
  EXPECT_THAT(changed, ElementsAre("Sam", "Sa"));
  EXPECT_THAT(ended, ElementsAre("Sa"));
  EXPECT_FALSE(field->isFocused());
  EXPECT_EQ(shown->text(), "Sa");
  EXPECT_FALSE(placeholder->enabled());
}

TEST_F(InputFieldTest, TypingNeedsFocusAndATapElsewhereEndsTheEdit) {
  // Nothing has focus yet, so this text is lost. It is not kept for later either: the edit that
  // follows ends with just "Jo".
  Input::Script().TypeText("ignored");
  tw.Step();
  EXPECT_EQ(field->text(), "");
  EXPECT_TRUE(placeholder->enabled());

  finger.Tap("Profile/Name");
  Input::Script().TypeText("Jo");
  tw.Step();
  finger.TapAt({10, 10});
  EXPECT_THAT(ended, ElementsAre("Jo"));
  EXPECT_FALSE(field->isFocused());
}

TEST_F(InputFieldTest, TheCharacterLimitCountsCharactersNotBytes) {
  field->characterLimit(3);
  finger.Tap("Profile/Name");
  // In UTF-8 the ë takes two bytes, so "Zoë" is three characters but four bytes. A limit counted
  // in bytes would cut the ë in half.
  Input::Script().TypeText("Zoë-Ann");
  tw.Step();
  EXPECT_EQ(field->text(), "Zoë");
}

// A vertical list: a 200 high viewport over 1000 of content.
struct ScrollTest : UiTest {
  ScrollRect* scroll = nullptr;
  RectTransform* content = nullptr;

  void SetUp() override {
    Canvas* c = MakeCanvas("Garage");
    RectTransform* view = Rect("List", &c->transform(), {0.5f, 0.5f}, {0, 0}, {300, 200});
    view->gameObject().AddComponent<Image>();
    content = Rect("Content", &view->transform(), {0.5f, 1}, {0, 0}, {300, 1000});
    // Anchor and pivot are both at the top edge, so the content's y is 0 at the top of the list
    // and equals the distance scrolled, up to 1000 - 200 = 800.
    content->pivot({0.5f, 1});
    scroll = view->gameObject().AddComponent<ScrollRect>();
    scroll->content(content);
    scroll->horizontal = false;
    scroll->inertia = false;
    tw.Step();
  }
};

TEST_F(ScrollTest, ClampedContentFollowsTheFingerAndStopsAtItsEnd) {
  scroll->movementType = ScrollRect::MovementType::Clamped;
  finger.PressAt(ScreenCentre());
  // The 30 sideways is ignored because horizontal scrolling is off. The normalized position is 1
  // at the top and 0 at the bottom, so 300 of 800 leaves 0.625.
  finger.DragBy({30, 300}, 3);
  EXPECT_EQ(content->anchoredPosition(), Vec2(0, 300));
  EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1.0f - 300.0f / 800.0f, 1e-4f);
  // 300 + 1000 would overshoot, so the content stops at 800.
  finger.DragBy({0, 1000}, 4);
  EXPECT_EQ(content->anchoredPosition(), Vec2(0, 800));
  finger.Release();
  EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.0f, 1e-4f);
}

TEST_F(ScrollTest, ElasticContentSpringsBackAfterAPullPastItsEdge) {
  finger.PressAt(ScreenCentre());
  finger.DragBy({0, -150}, 3);
  const float pulled = content->anchoredPosition().y;
  EXPECT_LT(pulled, 0.0f);
  // Past the edge the content resists, so it moves less than the finger's 150. The spring back
  // after the release works even though the fixture turns inertia off.
  EXPECT_GT(pulled, -150.0f);
  finger.Release();
  tw.StepSeconds(2.0f);
  EXPECT_NEAR(content->anchoredPosition().y, 0.0f, 1.0f);
}

TEST_F(ScrollTest, RecyclingListKeepsAFewCellsBoundToTheRowsInView) {
  auto* list = scroll->gameObject().AddComponent<RecyclingListView>();
  list->cellExtent = 50;
  std::vector<int> bound;
  list->Initialize(
      100, [](Transform* parent) { return CreateUiObject("Cell", parent); },
      [&bound](GameObject&, int row) { bound.push_back(row); });
  // The view holds 200 / 50 = 4 rows, and two spare cells make six, however many of the 100 rows
  // exist. Initialize binds them at once, without a Step, and sizes the content to 100 * 50 =
  // 5000.
  EXPECT_EQ(list->cells().size(), 6u);
  EXPECT_THAT(bound, ElementsAre(0, 1, 2, 3, 4, 5));
  EXPECT_EQ(content->sizeDelta().y, 5000.0f);

  bound.clear();
  scroll->ScrollBy({0, 500});
  tw.Step();
  // Rows 9 to 14 cover the view from 500 to 700 with a row to spare at each end.
  std::vector<int> rows;
  // Cells are reused, so their order in the list need not be the row order; hence the sort.
  for (GameObject* cell : list->cells()) rows.push_back(list->RowOf(*cell));
  std::sort(rows.begin(), rows.end());
  EXPECT_THAT(rows, ElementsAre(9, 10, 11, 12, 13, 14));
  // Rows 0 to 5 and 9 to 14 do not overlap, so each cell had to be bound again.
  EXPECT_EQ(bound.size(), 6u);
  for (GameObject* cell : list->cells()) {
    const int row = list->RowOf(*cell);
    // Rows hang down from the top of the content, so row 9 sits at -450.
    EXPECT_EQ(cell->GetComponent<RectTransform>()->anchoredPosition().y, -50.0f * row);
  }

  bound.clear();
  scroll->ScrollBy({0, 50});
  tw.Step();
  // At 550 the rows are 10 to 15. Five are already bound and stay untouched; only the cell that
  // left row 9 is bound again.
  EXPECT_THAT(bound, ElementsAre(15));
}

}  // namespace
