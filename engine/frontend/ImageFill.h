#pragma once

#include <vector>

#include "engine/math/Math.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"

namespace engine::gl {

// The part of a filled image that shows, as a convex polygon in the unit square of its
// rectangle ((0, 0) lower left), listed in drawing order so that a fan from the first point
// covers it. Horizontal and vertical fills cut a strip from the origin side (0 left / bottom,
// 1 right / top). Radial fills sweep from the origin (90: the corner, 0 lower left, then
// clockwise round the corners; 180: the middle of an edge, 0 bottom, 1 left, 2 top, 3 right;
// 360: the centre, starting towards 0 bottom, 1 right, 2 top, 3 left) through the amount's
// share of their angle, clockwise or not. Empty when nothing shows.
std::vector<Vec2> FillPolygon(Image::FillMethod method, int origin, bool clockwise, float amount);

// One cell of a nine-sliced image: where it lies in the unit square of the image's rectangle
// and which part of the sprite's rectangle (as fractions of it) it shows.
struct SliceCell {
  Rect unit;
  Rect uv;
};

// The cells of a sprite of `spritePixels` with `border` (left, bottom, right, top, in pixels)
// drawn sliced in a rectangle of `size` canvas units: the borders keep their size (a pixel is
// 100 / `pixelsPerUnit` canvas units), shrunk in proportion when the rectangle is too small to
// hold both, and the middle stretches. Cells of no area are left out; no border gives one cell.
std::vector<SliceCell> SliceCells(Vec2 size, Vec2 spritePixels, Vec4 border, float pixelsPerUnit);

}  // namespace engine::gl
