#pragma once

#include <vector>

#include "engine/math/Math.h"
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

}  // namespace engine::gl
