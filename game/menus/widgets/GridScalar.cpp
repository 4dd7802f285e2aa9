/*
 * Keeps a grid's cells square and fitted to the object's width. Start applies the spacing and
 * reads the padding that CellSide later subtracts; Update passes the result to the grid.
 */
#include "game/menus/widgets/GridScalar.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/RectTransform.h"

namespace game {

namespace {

// Halves go to the even neighbour: 2.5 gives 2 * round(1.25) = 2, and 3.5 gives 2 * round(1.75) =
// 4.
float RoundHalfToEven(float x) {
  const float r = std::round(x);
  if (std::fabs(x - std::trunc(x)) == 0.5f) return 2.0f * std::round(x / 2.0f);
  return r;
}

}  // namespace

void GridScalar::Start() {
  auto* grid = gameObject().GetComponent<engine::GridLayoutGroup>();
  if (!grid) {
    engine::Log::Warning("GridScalar on '{}': no grid layout to size", gameObject().name());
    return;
  }
  grid->spacing({spacing, spacing});
  gridPadding = grid->padding();
}

float GridScalar::CellSide(float width) const {
  // With 6 cells, spacing 10 and no padding, a width of 485 leaves 435, or 72.5 a cell, rounded to
  // 72.
  const float n = static_cast<float>(rows);
  const float free = width - static_cast<float>(gridPadding.left) -
                     static_cast<float>(gridPadding.right) - spacing * (n - 1.0f);
  return RoundHalfToEven(free / n);
}

void GridScalar::Update() {
  auto* grid = gameObject().GetComponent<engine::GridLayoutGroup>();
  const auto* rect = gameObject().GetComponent<engine::RectTransform>();
  if (!grid || !rect) return;
  // CellSide divides by rows; disabling the component also keeps the warning from repeating every
  // frame.
  if (rows < 1) {
    engine::Log::Warning("GridScalar on '{}': {} cells a row; the cell size is left alone",
                         gameObject().name(), rows);
    enabled(false);
    return;
  }
  const engine::Rect r = rect->rect();
  if (engine::Vec2(r.width, r.height) == lastSize) return;
  const float side = CellSide(r.width);
  grid->cellSize({side, side});
}

}  // namespace game
