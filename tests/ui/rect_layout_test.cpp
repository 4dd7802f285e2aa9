/*
 * Checks where the UI layout puts rectangles on the screen, from canvas scaling through anchors,
 * pivots and scale to grid cells. Two parameterized suites run one body over a table of worked
 * numbers, while the later tests build on the shared UI fixture. Screen size is set through the
 * static Screen class, so a test that depends on a certain size sets it itself or reads it back.
 * Corners and the scale factor are read straight after a change in several places, whereas plain
 * Transform reads and grid placement are checked only after a Step has run the frame.
 */
#include <gtest/gtest.h>

#include <array>

#include "engine/ui/GridLayoutGroup.h"
#include "tests/ui/UiFixture.h"

using namespace engine;

namespace {

// Position and size are in canvas units and get multiplied by the scale factor, while the expected
// corners are in screen pixels with y growing upwards.
struct CornerCase {
  const char* name;
  Vec2 anchorMin, anchorMax, pivot, position, size;
  Vec3 scale;
  // Lower left and upper right corners on a 1600 x 1200 screen (scale factor 2) and on a
  // 400 x 1200 one (factor 1).
  std::array<Vec2, 2> wide, tall;
};
// GoogleTest finds this by argument-dependent lookup, so a failing case is printed by its name
// instead of as raw bytes.
void PrintTo(const CornerCase& c, std::ostream* os) { *os << c.name; }

class CornerTest : public testing::TestWithParam<CornerCase> {
 protected:
  testing_support::TestWorld tw;
};

// Reference 800 x 600 matched half by width, half by height: the factor is the geometric mean
// of the two ratios, 2 on 1600 x 1200 and 1 on 400 x 1200.
TEST_P(CornerTest, AnchorsAndPivotGiveTheWorldCornersAtBothScreenSizes) {
  // Only the resolution changes between the two checks. The rectangle keeps the same inputs, so
  // the second set of corners has to come from a fresh layout.
  const CornerCase& c = GetParam();
  Screen::SetResolution(1600, 1200);
  GameObject* root = GameObject::Create("HUD");
  Canvas* canvas = root->AddComponent<Canvas>();
  canvas->referenceResolution({800, 600});
  canvas->matchWidthOrHeight(0.5f);
  GameObject* go = CreateUiObject("Control", &root->transform());
  auto* rt = go->GetComponent<RectTransform>();
  rt->anchorMin(c.anchorMin);
  rt->anchorMax(c.anchorMax);
  rt->pivot(c.pivot);
  rt->anchoredPosition(c.position);
  rt->sizeDelta(c.size);
  go->transform().localScale(c.scale);

  // Corners run from the lower left through the upper left and upper right to the lower right, so
  // indices 0 and 2 are opposite and fix the other two.
  auto check = [&](const std::array<Vec2, 2>& want, float factor) {
    EXPECT_FLOAT_EQ(canvas->scaleFactor(), factor);
    const auto w = rt->GetWorldCorners();
    EXPECT_NEAR(w[0].x, want[0].x, 1e-3f);
    EXPECT_NEAR(w[0].y, want[0].y, 1e-3f);
    EXPECT_NEAR(w[2].x, want[1].x, 1e-3f);
    EXPECT_NEAR(w[2].y, want[1].y, 1e-3f);
    // Upper left and lower right complete the rectangle.
    EXPECT_NEAR(w[1].x, want[0].x, 1e-3f);
    EXPECT_NEAR(w[1].y, want[1].y, 1e-3f);
    EXPECT_NEAR(w[3].x, want[1].x, 1e-3f);
    EXPECT_NEAR(w[3].y, want[0].y, 1e-3f);
  };
  // No Step has run yet, so the corners and the scale factor must be right on demand, before any
  // frame.
  check(c.wide, 2.0f);

  Screen::SetResolution(400, 1200);
  tw.Step();
  check(c.tall, 1.0f);
  // The UI pass has moved the Transform too, so plain transform reads agree.
  const Vec2 pivotPoint = c.tall[0] + (c.tall[1] - c.tall[0]) * c.pivot;
  // The Transform sits at the pivot, not at the centre. For UpperLeftPivotCorner the pivot (0, 1)
  // picks (50, 1032) out of the corners (50, 992) and (110, 1032).
  EXPECT_NEAR(go->transform().position().x, pivotPoint.x, 1e-3f);
  EXPECT_NEAR(go->transform().position().y, pivotPoint.y, 1e-3f);
}

// Each edge is the anchor point plus the scaled position, spread around the pivot by the scaled
// size. LowerRightCorner at factor 2: (1600, 0) plus 2 * (-137, 137) gives (1326, 274), and half
// of 200 on each side gives 1226 to 1426 and 174 to 374. With stretched anchors the size is added
// to the anchored span, so -20 leaves 1600 - 40 = 1560 pixels of width. The scaled case is 50 * 2
// * 2 = 200 pixels wide around (200, 200).
INSTANTIATE_TEST_SUITE_P(
    Cases, CornerTest,
    testing::Values(CornerCase{"LowerRightCorner",
                               {1, 0},
                               {1, 0},
                               {0.5f, 0.5f},
                               {-137, 137},
                               {100, 100},
                               {1, 1, 1},
                               {{{1226, 174}, {1426, 374}}},
                               {{{213, 87}, {313, 187}}}},
                    CornerCase{"StretchedWithMargins",
                               {0, 0},
                               {1, 1},
                               {0.5f, 0.5f},
                               {0, 0},
                               {-20, -40},
                               {1, 1, 1},
                               {{{20, 40}, {1580, 1160}}},
                               {{{10, 20}, {390, 1180}}}},
                    CornerCase{"UpperLeftPivotCorner",
                               {0, 1},
                               {0, 1},
                               {0, 1},
                               {50, -168},
                               {60, 40},
                               {1, 1, 1},
                               {{{100, 784}, {220, 864}}},
                               {{{50, 992}, {110, 1032}}}},
                    CornerCase{"WideBandBottomPivot",
                               {0, 0.5f},
                               {1, 0.5f},
                               {0.5f, 0},
                               {0, 10},
                               {0, 50},
                               {1, 1, 1},
                               {{{0, 620}, {1600, 720}}},
                               {{{0, 610}, {400, 660}}}},
                    // A zero z scale, as the steering wheel's layout sets, leaves x and y alone.
                    CornerCase{"ScaledAboutItsPivot",
                               {0, 0},
                               {0, 0},
                               {0.5f, 0.5f},
                               {100, 100},
                               {50, 50},
                               {2, 2, 0},
                               {{{100, 100}, {300, 300}}},
                               {{{50, 50}, {150, 150}}}}),
    [](const testing::TestParamInfo<CornerCase>& i) { return std::string(i.param.name); });

// A match of 0 follows the width ratio alone and 1 the height ratio alone; values between them
// blend the two.
struct ScaleCase {
  Vec2 screen;
  float match;
  float expected;
};

class ScaleFactorTest : public testing::TestWithParam<ScaleCase> {
 protected:
  testing_support::TestWorld tw;
};

TEST_P(ScaleFactorTest, BlendsWidthAndHeightRatios) {
  const ScaleCase& c = GetParam();
  Screen::SetResolution(static_cast<int>(c.screen.x), static_cast<int>(c.screen.y));
  Canvas* canvas = GameObject::Create("UI")->AddComponent<Canvas>();
  canvas->referenceResolution({1280, 720});
  canvas->matchWidthOrHeight(c.match);
  EXPECT_NEAR(canvas->scaleFactor(), c.expected, 1e-4f);
}

// The factor is widthRatio^(1 - match) * heightRatio^match. At 1920 x 1440 the ratios are 1.5 and
// 2, so a match of 0.5 gives sqrt(3). At 2560 x 360 a plain average would give 1.25 instead of 1.
// When both ratios are 2, the match makes no difference.
INSTANTIATE_TEST_SUITE_P(
    Cases, ScaleFactorTest,
    testing::Values(ScaleCase{{1280, 720}, 0.5f, 1.0f}, ScaleCase{{2560, 720}, 0.0f, 2.0f},
                    ScaleCase{{2560, 720}, 1.0f, 1.0f}, ScaleCase{{2560, 1440}, 0.3f, 2.0f},
                    // sqrt(2 * 0.5): the mean of the logs.
                    ScaleCase{{2560, 360}, 0.5f, 1.0f}, ScaleCase{{1920, 1440}, 0.5f, 1.7320508f}));

// The anchor is the lower left corner of the screen, so anchored and world positions are the same
// numbers here. After the resize the layout runs again and must start from (300, 200), not from
// the (10, 10) given at creation.
TEST_F(UiTest, AMovedTransformIsTakenOverAsTheAnchoredPosition) {
  Canvas* canvas = MakeCanvas("UI");
  RectTransform* marker = Rect("Marker", &canvas->transform(), {0, 0}, {10, 10}, {20, 20});
  // Game code moves UI objects by world (screen) position, as a picker marker follows a touch.
  marker->transform().position({300, 200, 0});
  EXPECT_EQ(marker->anchoredPosition(), Vec2(300, 200));
  Screen::SetResolution(640, 480);
  tw.Step();
  EXPECT_EQ(marker->WorldCenter(), Vec2(300, 200));
}

TEST_F(UiTest, GridPlacesCellsInRowsFromTheUpperLeft) {
  Canvas* canvas = MakeCanvas("UI");
  RectTransform* panel = Rect("Grid", &canvas->transform(), {0, 1}, {0, 0}, {330, 400});
  // With anchor and pivot both at the upper left and a zero position, the panel's upper left
  // corner is that of the screen.
  panel->pivot({0, 1});
  auto* grid = panel->gameObject().AddComponent<GridLayoutGroup>();
  grid->cellSize({100, 50});
  grid->spacing({10, 20});
  grid->padding({5, 5, 8, 0});
  std::vector<RectTransform*> cells;
  // The cells start with no size of their own, so the 100 x 50 measured below can only come from
  // the grid.
  for (int i = 0; i < 5; ++i) cells.push_back(Rect("Cell", &panel->transform(), {}, {}, {}));
  // The inactive fifth cell has no entry in the expected list, and the loop below runs over that
  // list, so it is never measured.
  cells[4]->gameObject().SetActive(false);
  tw.Step();

  // 330 - 10 of padding fits three cells of 100 with two gaps of 10.
  const float top = static_cast<float>(Screen::height());
  // Columns start at the left padding of 5 and advance by 100 + 10. The first row's lower edge is
  // 8 of top padding plus 50 of cell below the top, which is 58; the next row is 50 + 20 further
  // down, at 128.
  const std::vector<Vec2> lowerLeft = {
      {5, top - 58}, {115, top - 58}, {225, top - 58}, {5, top - 128}};
  for (size_t i = 0; i < lowerLeft.size(); ++i) {
    const auto c = cells[i]->GetWorldCorners();
    EXPECT_NEAR(c[0].x, lowerLeft[i].x, 1e-3f) << i;
    EXPECT_NEAR(c[0].y, lowerLeft[i].y, 1e-3f) << i;
    EXPECT_NEAR(c[2].x - c[0].x, 100, 1e-3f);
    EXPECT_NEAR(c[2].y - c[0].y, 50, 1e-3f);
  }
}

}  // namespace
