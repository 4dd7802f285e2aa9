#pragma once

#include "engine/core/Component.h"
#include "engine/math/Math.h"
#include "engine/ui/GridLayoutGroup.h"

namespace game {

// Sizes the square cells of the grid layout on its object so that `rows` cells and their
// spacing fill the rectangle's padded width.
class GridScalar : public engine::Behaviour {
 public:
  float spacing = 10.0f;
  // Cells across one row.
  int rows = 6;
  int cols = 7;
  engine::RectOffset gridPadding;
  // Never moved on, so the cells are sized again every frame the rectangle has a size.
  engine::Vec2 lastSize{0.0f, 0.0f};

  void Start() override;
  void Update() override;

  // The side of a cell for a rectangle `width` wide, halves rounded to even.
  float CellSide(float width) const;
};

}  // namespace game
