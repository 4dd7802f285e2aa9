#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Math.h"

namespace engine {
class Sprite;
class Texture;
}  // namespace engine

// Antialiased drawing into textures for the generated pictures. Shapes are signed distance
// functions (negative inside); a texel is covered in proportion to how far inside it lies, so
// edges come out smooth at any size. A Painter measures in texels from the lower left corner,
// rows upwards, texel centres at +0.5; a Picture in fractions of its size.
namespace content::art {

using engine::Color;
using engine::Vec2;

// A shape: the signed distance from a point to its edge, in the units of the picture.
using Shape = std::function<float(Vec2)>;
// A colour that may change over the picture (a gradient).
using Paint = std::function<Color(Vec2)>;

Shape Disc(Vec2 centre, float radius);
Shape Ring(Vec2 centre, float radius, float width);
// A rectangle round `centre` with half sizes `half`, its corners rounded by `radius`.
Shape RoundRect(Vec2 centre, Vec2 half, float radius);
// A polygon (either winding, convex or not).
Shape Polygon(std::vector<Vec2> points);
// Shapes with sharp corners: outside, the distance to the farthest edge line rather than to the
// corner, so a corner texel stays as square as the shape.
Shape Box(Vec2 min, Vec2 max);
// A convex polygon, its corners in either order.
Shape ConvexPolygon(std::vector<Vec2> corners);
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

// A picture in unit coordinates: (0, 0) its lower left corner, (1, 1) its upper right. Shapes are
// drawn with soft edges one pixel wide, each over what is there.
class Picture {
 public:
  Picture(int width, int height, const Color& background);

  void Rect(const Vec2& min, const Vec2& max, const Color& color);
  // A convex polygon, its corners in either order.
  void Polygon(const std::vector<Vec2>& corners, const Color& color);
  // A regular polygon with `sides` round `centre`, a corner at the top (or a side, `sideUp`).
  void Regular(const Vec2& centre, float radius, int sides, const Color& color,
               bool sideUp = false);
  void Disc(const Vec2& centre, float radius, const Color& color);
  // A line `width` wide from `a` to `b`, round at its ends.
  void Line(const Vec2& a, const Vec2& b, float width, const Color& color);
  // Block capitals and digits (the digits and A, I, N, O, P, S, T) centred on `centre`, `height`
  // tall; another character leaves a space.
  void Text(const std::string& text, const Vec2& centre, float height, const Color& color);

  // The finished texture.
  std::shared_ptr<engine::Texture> Texture(const std::string& name) const;

 private:
  // Blends `color` in over the pixels of [min, max] (and one round it) that `shape` covers.
  void Cover(const Vec2& min, const Vec2& max, const Color& color, const Shape& shape);

  int width_, height_;
  std::vector<Color> pixels_;
};

}  // namespace content::art
