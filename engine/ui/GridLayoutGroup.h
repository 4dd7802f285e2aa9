#pragma once

#include "engine/core/Component.h"
#include "engine/math/Math.h"
#include "engine/ui/TextAnchor.h"

namespace engine {

// Padding inside a layout group's rectangle, in canvas units.
struct RectOffset {
  int left = 0, right = 0, top = 0, bottom = 0;
  bool operator==(const RectOffset&) const = default;
};

// Lays its active children out in a grid of equal cells: rows filled from the start corner,
// as many columns as fit the width (or a fixed count of columns or rows), the whole grid
// aligned in the padded rectangle. Children take the cell size. The UI pass arranges the grid
// every frame, so a changed cell size or a new child shows at the next frame.
class GridLayoutGroup : public Behaviour {
 public:
  enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
  enum class Axis { Horizontal, Vertical };
  enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

  Vec2 cellSize() const { return cellSize_; }
  void cellSize(Vec2 v) { cellSize_ = v; }
  Vec2 spacing() const { return spacing_; }
  void spacing(Vec2 v) { spacing_ = v; }
  const RectOffset& padding() const { return padding_; }
  void padding(const RectOffset& p) { padding_ = p; }
  Corner startCorner() const { return startCorner_; }
  void startCorner(Corner c) { startCorner_ = c; }
  Axis startAxis() const { return startAxis_; }
  void startAxis(Axis a) { startAxis_ = a; }
  TextAnchor childAlignment() const { return childAlignment_; }
  void childAlignment(TextAnchor a) { childAlignment_ = a; }
  Constraint constraint() const { return constraint_; }
  void constraint(Constraint c) { constraint_ = c; }
  int constraintCount() const { return constraintCount_; }
  void constraintCount(int n) { constraintCount_ = n < 1 ? 1 : n; }

  // Places the children now.
  void Arrange();

 private:
  Vec2 cellSize_{100.0f, 100.0f};
  Vec2 spacing_{0.0f, 0.0f};
  RectOffset padding_;
  Corner startCorner_ = Corner::UpperLeft;
  Axis startAxis_ = Axis::Horizontal;
  TextAnchor childAlignment_ = TextAnchor::UpperLeft;
  Constraint constraint_ = Constraint::Flexible;
  int constraintCount_ = 2;
};

}  // namespace engine
