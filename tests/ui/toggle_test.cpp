/*
 * Checks that a toggle group keeps one of its toggles on and that every change is reported once.
 * The fixture's Build makes a row of tabs in one group and logs their reports as text, in order,
 * so tests compare both what fired and in which sequence. Toggles are switched from code and by
 * finger taps, and a last test ties a toggle to its check mark.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "tests/ui/UiFixture.h"

using namespace engine;
using testing::ElementsAre;

namespace {

struct ToggleGroupTest : UiTest {
  ToggleGroup* group = nullptr;
  std::vector<Toggle*> tabs;
  std::vector<std::string> changes;

  // The initial state is set silently and before the listener is attached, so with firstOn the log
  // is empty when Build returns. Without it the group turns on the first tab itself, and that
  // change is logged.
  void Build(int count, bool firstOn) {
    Canvas* c = MakeCanvas("Hub");
    group = c->gameObject().AddComponent<ToggleGroup>();
    for (int i = 0; i < count; ++i) {
      RectTransform* r = Rect("Tab" + std::to_string(i), &c->transform(), {0.5f, 0.5f},
                              {-300.0f + 200.0f * i, 0}, {150, 60});
      r->gameObject().AddComponent<Image>();
      auto* t = r->gameObject().AddComponent<Toggle>();
      t->SetIsOnWithoutNotify(firstOn && i == 0);
      t->group(group);
      t->onValueChanged().Subscribe([this, i](bool on) {
        changes.push_back("Tab" + std::to_string(i) + (on ? " on" : " off"));
      });
      tabs.push_back(t);
    }
    tw.Step();
  }
};

TEST_F(ToggleGroupTest, TurningOneOnTurnsTheOtherOffAndFiresEachChangeOnce) {
  Build(3, true);
  tabs[2]->isOn(true);
  // The old tab reports off before the new one reports on.
  EXPECT_THAT(changes, ElementsAre("Tab0 off", "Tab2 on"));
  EXPECT_FALSE(tabs[0]->isOn());
  EXPECT_FALSE(tabs[1]->isOn());
  EXPECT_TRUE(tabs[2]->isOn());
  EXPECT_EQ(group->GetFirstActiveToggle(), tabs[2]);
}

TEST_F(ToggleGroupTest, SettingTheCurrentValueAgainFiresNothing) {
  Build(3, true);
  tabs[0]->isOn(true);
  tabs[1]->isOn(false);
  EXPECT_TRUE(changes.empty());
}

TEST_F(ToggleGroupTest, TheOnlyToggleOnCannotBeSwitchedOffUnlessTheGroupAllowsIt) {
  Build(2, true);
  // The group refuses this call: the toggle stays on and nothing is reported. Once switching off
  // is allowed, the same call goes through.
  tabs[0]->isOn(false);
  EXPECT_TRUE(tabs[0]->isOn());
  EXPECT_TRUE(changes.empty());

  group->allowSwitchOff(true);
  tabs[0]->isOn(false);
  EXPECT_THAT(changes, ElementsAre("Tab0 off"));
  EXPECT_FALSE(group->AnyTogglesOn());
}

TEST_F(ToggleGroupTest, AClickSwitchesTabsAndAClickOnTheTabThatIsOnChangesNothing) {
  Build(3, true);
  finger.Tap("Hub/Tab1");
  // A click flips a toggle, so this second tap asks the tab to go off, which the group refuses as
  // it would leave none on.
  finger.Tap("Hub/Tab1");
  EXPECT_THAT(changes, ElementsAre("Tab0 off", "Tab1 on"));
}

TEST_F(ToggleGroupTest, GroupStartingWithNoneOnSwitchesItsFirstOn) {
  Build(3, false);
  EXPECT_TRUE(tabs[0]->isOn());
  EXPECT_THAT(changes, ElementsAre("Tab0 on"));
}

TEST_F(ToggleGroupTest, AllOffIsAlwaysPossibleFromCode) {
  Build(3, true);
  // This gets past the rule that one stays on without changing allowSwitchOff. Only the tab that
  // was on reports, since the others do not change.
  group->SetAllTogglesOff();
  EXPECT_FALSE(group->AnyTogglesOn());
  EXPECT_THAT(changes, ElementsAre("Tab0 off"));
  EXPECT_FALSE(group->allowSwitchOff());
}

TEST_F(UiTest, ACheckMarkShowsTheValue) {
  Canvas* c = MakeCanvas("UI");
  RectTransform* r = Rect("Flip", &c->transform(), {0.5f, 0.5f}, {0, 0}, {50, 50});
  auto* t = r->gameObject().AddComponent<Toggle>();
  Image* mark = CreateUiObject("Checkmark", &r->transform())->AddComponent<Image>();
  t->graphic(mark);
  // The mark is hidden by an alpha of 0, and the colour follows the toggle at once, with no Step
  // between.
  EXPECT_EQ(mark->DrawColor().a, 0.0f);
  t->isOn(true);
  EXPECT_EQ(mark->DrawColor().a, 1.0f);
}

}  // namespace
