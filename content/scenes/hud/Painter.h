#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Math.h"

namespace engine {
class Sprite;
}

// Antialiased drawing into a texture for the UI's generated pictures. Shapes are signed
// distance functions in texels (negative inside); a texel is covered in proportion to how far
// inside it lies, so edges come out smooth at any size. Positions count texels from the lower
// left corner, rows upwards, texel centres at +0.5.
namespace content::art {

using engine::Color;
using engine::Vec2;

// A shape: the signed distance from a point to its edge, in texels.
using Shape = std::function<float(Vec2)>;
// A colour that may change over the picture (a gradient).
using Paint = std::function<Color(Vec2)>;

Shape Disc(Vec2 centre, float radius);
Shape Ring(Vec2 centre, float radius, float width);
// A rectangle round `centre` with half sizes `half`, its corners rounded by `radius`.
Shape RoundRect(Vec2 centre, Vec2 half, float radius);
// A polygon (either winding, convex or not).
Shape Polygon(std::vector<Vec2> points);
// A stroke from `a` to `b` with round ends.
Shape Segment(Vec2 a, Vec2 b, float width);
// Shape operations: both, the first without the second, the common part, grown by `by`.
Shape Union(Shape a, Shape b);
Shape Subtract(Shape a, Shape b);
Shape Intersect(Shape a, Shape b);
Shape Grow(Shape a, float by);
Shape Moved(Shape a, Vec2 by);

// A vertical gradient from `bottom` at row y0 to `top` at row y1.
Paint Vertical(Color bottom, Color top, float y0, float y1);
// `c` with its colour scaled by `k` (alpha kept).
Color Shade(Color c, float k);
// `c` with alpha `a`.
Color Alpha(Color c, float a);

class Painter {
 public:
  Painter(int width, int height);

  int width() const { return width_; }
  int height() const { return height_; }
  Vec2 centre() const { return {width_ * 0.5f, height_ * 0.5f}; }

  // Lays `paint` over the texels inside `shape`; `soft` texels of blur widen the edge (shadows
  // and glows).
  void Fill(const Shape& shape, const Paint& paint, float soft = 1.0f);
  void Fill(const Shape& shape, Color color, float soft = 1.0f);

  // The picture as a sprite named `name`, with a nine-slice border (left, bottom, right, top)
  // for pictures that stretch.
  std::shared_ptr<engine::Sprite> ToSprite(const std::string& name,
                                           engine::Vec4 border = engine::Vec4(0.0f)) const;

 private:
  int width_, height_;
  // Premultiplied RGBA.
  std::vector<float> rgba_;
};

}  // namespace content::art
