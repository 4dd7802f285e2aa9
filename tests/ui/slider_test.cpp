/*
 * Checks how a slider stores, limits and reports its value, both when code sets it and when a
 * finger drags along the track. The fixture builds a slider 400 wide in the middle of the screen
 * with a fill image, and tests collect reports in a shared list by subscribing when they want to
 * start listening. A separate parameterized suite covers clamping and rounding on a bare slider
 * without graphics.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/ui/Slider.h"
#include "tests/ui/UiFixture.h"

using namespace engine;
using testing::ElementsAre;

namespace {

struct SliderTest : UiTest {
  Slider* slider = nullptr;
  RectTransform* fill = nullptr;
  std::vector<float> heard;

  void SetUp() override {
    Canvas* c = MakeCanvas("Pause");
    RectTransform* r = Rect("Sensitivity", &c->transform(), {0.5f, 0.5f}, {0, 0}, {400, 40});
    slider = r->gameObject().AddComponent<Slider>();
    RectTransform* area = Rect("Fill Area", &r->transform(), {0, 0}, {0, 0}, {0, 0});
    // Anchors from (0, 0) to (1, 1) with zero size make the area cover the whole track, so the
    // fill's anchors are fractions of the track.
    area->anchorMax({1, 1});
    fill = Rect("Fill", &area->transform(), {0, 0}, {0, 0}, {0, 0});
    fill->gameObject().AddComponent<Image>();
    slider->fillRect(fill);
    r->gameObject().AddComponent<Image>();
    tw.Step();
  }
};

// The pause overlay's order: drop every listener, set the initial value, then listen.
TEST_F(SliderTest, RemovingAllListenersThenAddingOneHearsOnlyLaterChanges) {
  int old = 0;
  slider->onValueChanged().Subscribe([&](float) { ++old; });
  slider->maxValue(11);
  slider->wholeNumbers(true);
  // Drops whatever the two range setters may have reported, so the count covers only what follows
  // the Clear.
  old = 0;

  slider->onValueChanged().Clear();
  slider->value(3);
  slider->onValueChanged().Subscribe([this](float v) { heard.push_back(v); });
  slider->value(5);
  EXPECT_EQ(old, 0);
  EXPECT_THAT(heard, ElementsAre(5.0f));
}

TEST_F(SliderTest, SettingTheValueSilentlyMovesItWithoutAReport) {
  slider->onValueChanged().Subscribe([this](float v) { heard.push_back(v); });
  slider->SetValueWithoutNotify(0.25f);
  EXPECT_FLOAT_EQ(slider->value(), 0.25f);
  // The fill shows the value through its right anchor, which is the value's fraction of the range.
  EXPECT_FLOAT_EQ(fill->anchorMax().x, 0.25f);
  // Setting the value it already holds is no change, so even the notifying setter stays quiet.
  slider->value(0.25f);
  EXPECT_TRUE(heard.empty());
}

struct ValueCase {
  float min, max;
  bool whole;
  float set;
  float expected;
};

class SliderRange : public testing::TestWithParam<ValueCase> {
 protected:
  testing_support::TestWorld tw;
};

TEST_P(SliderRange, ValueIsKeptInRangeAndWholeWhenAsked) {
  const ValueCase& c = GetParam();
  GameObject* go = CreateUiObject("Slider", &GameObject::Create("UI")->transform());
  auto* s = go->AddComponent<Slider>();
  // The maximum goes first, so in the last case the minimum of 2 is set when the maximum is
  // already 6 and the range is not inverted.
  s->maxValue(c.max);
  s->minValue(c.min);
  s->wholeNumbers(c.whole);
  s->value(c.set);
  EXPECT_FLOAT_EQ(s->value(), c.expected);
}

// Whole numbers round to the nearest, 3.6 to 4 and 2.4 to 2. In the last case 0 lies below the
// range and ends at its minimum of 2.
INSTANTIATE_TEST_SUITE_P(Cases, SliderRange,
                         testing::Values(ValueCase{0, 1, false, 1.5f, 1.0f},
                                         ValueCase{0, 1, false, -2.0f, 0.0f},
                                         ValueCase{0, 11, true, 3.6f, 4.0f},
                                         ValueCase{0, 11, true, 2.4f, 2.0f},
                                         ValueCase{2, 6, false, 0.0f, 2.0f}));

TEST_F(SliderTest, ShrinkingTheRangeReportsTheClampedValue) {
  slider->maxValue(6);
  slider->value(5);
  slider->onValueChanged().Subscribe([this](float v) { heard.push_back(v); });
  // The value 5 no longer fits, so it drops to 3, and listeners hear this although nobody set the
  // value directly.
  slider->maxValue(3);
  EXPECT_THAT(heard, ElementsAre(3.0f));
}

TEST_F(SliderTest, DraggingAlongTheTrackSetsTheValue) {
  slider->onValueChanged().Subscribe([this](float v) { heard.push_back(v); });
  const Vec2 centre = ScreenCentre();
  // The track starts 200 left of the centre, so this press lands 100 of 400 along it. The next
  // move adds 2 / 400 = 0.005, and the last ends 200 past the right end and is clamped to 1.
  finger.PressAt(centre + Vec2(-100, 0));
  EXPECT_FLOAT_EQ(slider->value(), 0.25f);
  // No drag threshold for a slider: the first small move already counts.
  finger.DragBy({2, 0});
  EXPECT_FLOAT_EQ(slider->value(), 0.255f);
  finger.DragTo(centre + Vec2(400, 0));
  finger.Release();
  EXPECT_FLOAT_EQ(slider->value(), 1.0f);
  // One report each for the press, the small move and the long one; the release adds none.
  EXPECT_EQ(heard.size(), 3u);

  slider->interactable(false);
  // A tap here would set 0.5 if the slider still took input.
  finger.TapAt(centre);
  EXPECT_FLOAT_EQ(slider->value(), 1.0f);
}

}  // namespace
