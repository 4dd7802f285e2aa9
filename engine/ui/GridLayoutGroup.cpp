/*
 * Computes a cell grid from the rectangle's inner size and writes each child's anchors, size and
 * position. Arrange collects the active children that have a RectTransform, settles columns and
 * rows, aligns the block within the padding, then places cells by child index. Nothing is kept
 * between calls, and without a rectangle or children nothing is written.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void GridLayoutGroup::Arrange() {
  const RectTransform* self = GetComponent<RectTransform>();
  if (!self) return;
  std::vector<RectTransform*> children;
  for (Transform* t : transform().children()) {
    if (!t->gameObject().activeSelf()) continue;
    if (RectTransform* rt = t->gameObject().GetComponent<RectTransform>()) children.push_back(rt);
  }
  const int n = static_cast<int>(children.size());
  if (n == 0) return;

  const Rect r = self->rect();
  const Vec2 step = cellSize_ + spacing_;
  const float innerW = r.width - static_cast<float>(padding_.left + padding_.right);
  const float innerH = r.height - static_cast<float>(padding_.top + padding_.bottom);
  int cols = 1, rows = 1;
  if (constraint_ == Constraint::FixedColumnCount) {
    cols = std::min(constraintCount_, n);
    // Rounds up so a partly filled last row counts: 7 children in 3 columns give (7 + 2) / 3 = 3
    // rows.
    rows = (n + cols - 1) / cols;
  } else if (constraint_ == Constraint::FixedRowCount) {
    rows = std::min(constraintCount_, n);
    cols = (n + rows - 1) / rows;
  } else {
    // As many as fit, never fewer than one; the small slack keeps exact fits from rounding off.
    const auto fit = [](float space, float cell, float gap) {
      // One gap is added because n cells have only n - 1 gaps: space 320, cell 100 and gap 10 give
      // 330 / 110 = 3. A zero step would divide by zero, hence the early 1.
      return cell + gap <= 0.0f
                 ? 1
                 : std::max(1, static_cast<int>((space + gap + 0.001f) / (cell + gap)));
    };
    if (startAxis_ == Axis::Horizontal) {
      cols = std::min(fit(innerW, cellSize_.x, spacing_.x), n);
      rows = (n + cols - 1) / cols;
    } else {
      rows = std::min(fit(innerH, cellSize_.y, spacing_.y), n);
      cols = (n + rows - 1) / rows;
    }
  }

  const Vec2 used(cols * cellSize_.x + (cols - 1) * spacing_.x,
                  rows * cellSize_.y + (rows - 1) * spacing_.y);
  const float startX = padding_.left + (innerW - used.x) * AnchorFractionX(childAlignment_);
  // Y runs down from the top here, so the vertical fraction is flipped.
  const float startY = padding_.top + (innerH - used.y) * (1.0f - AnchorFractionY(childAlignment_));
  const bool fromRight = startCorner_ == Corner::UpperRight || startCorner_ == Corner::LowerRight;
  const bool fromBottom = startCorner_ == Corner::LowerLeft || startCorner_ == Corner::LowerRight;

  for (int i = 0; i < n; ++i) {
    int col = startAxis_ == Axis::Horizontal ? i % cols : i / rows;
    int row = startAxis_ == Axis::Horizontal ? i / cols : i % rows;
    if (fromRight) col = cols - 1 - col;
    if (fromBottom) row = rows - 1 - row;
    // Cells are placed from the upper left corner of the rectangle, y growing downwards.
    const float x = startX + col * step.x;
    const float y = startY + row * step.y;
    RectTransform* c = children[static_cast<size_t>(i)];
    const Vec2 pivot = c->pivot();
    c->anchors({0.0f, 1.0f});
    c->sizeDelta(cellSize_);
    // Moves from the cell's corner to its pivot: a 100 by 100 cell at (0, 0) with pivot (0.5, 0.5)
    // lands at (50, -50).
    c->anchoredPosition({x + cellSize_.x * pivot.x, -(y + cellSize_.y * (1.0f - pivot.y))});
  }
}

}  // namespace engine
