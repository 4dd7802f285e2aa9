/*
 * Paints small images on the CPU from shapes, which are functions giving a signed distance:
 * negative inside, zero on the outline, positive outside. Shapes combine by taking minima and
 * maxima of those distances, and both canvases turn the distance at a pixel's centre into
 * coverage, which smooths the edges. Painter works in pixels and stores colour multiplied by alpha
 * until ToSprite divides it out. Picture works in fractions of its width and height and stores
 * plain colour. On both, later calls paint over earlier ones.
 */
#include "content/kit/Painter.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

namespace content::art {

namespace {

using Polyline = std::vector<Vec2>;

// An arc of the ellipse round (cx, cy) from angle a0 to a1 (degrees, counter-clockwise when a1 is
// larger), as a polyline.
Polyline Arc(float cx, float cy, float rx, float ry, float a0, float a1) {
  Polyline out;
  // One piece for every 15 degrees, at least two: a full circle gets 24, the sweep from 160 to -35
  // gets 13. The loop adds both ends, so there is one point more than pieces.
  const int steps = std::max(2, static_cast<int>(std::abs(a1 - a0) / 15.0f));
  for (int i = 0; i <= steps; ++i) {
    const float a = glm::radians(a0 + (a1 - a0) * static_cast<float>(i) / steps);
    out.push_back({cx + rx * std::cos(a), cy + ry * std::sin(a)});
  }
  return out;
}

// The added points carry on the same stroke, so a straight piece joins the arc's last point to the
// first of them.
Polyline Then(Polyline line, std::initializer_list<Vec2> more) {
  line.insert(line.end(), more.begin(), more.end());
  return line;
}

Polyline Before(std::initializer_list<Vec2> first, const Polyline& line) {
  Polyline out(first);
  out.insert(out.end(), line.begin(), line.end());
  return out;
}

// The strokes of a character in its box, x and y from 0 to 1.
std::vector<Polyline> Glyph(char c) {
  switch (c) {
    case '0':
    case 'O': return {Arc(0.5f, 0.5f, 0.5f, 0.5f, 0, 360)};
    case '1': return {{{0.2f, 0.78f}, {0.6f, 1.0f}, {0.6f, 0.0f}}};
    case '2': return {Then(Arc(0.5f, 0.7f, 0.48f, 0.3f, 160, -35), {{0.0f, 0.0f}, {1.0f, 0.0f}})};
    case '3':
      return {Arc(0.5f, 0.76f, 0.44f, 0.24f, 150, -90), Arc(0.5f, 0.27f, 0.5f, 0.27f, 90, -150)};
    case '4': return {{{0.72f, 0.0f}, {0.72f, 1.0f}, {0.0f, 0.3f}, {1.0f, 0.3f}}};
    case '5':
      return {Before({{0.95f, 1.0f}, {0.12f, 1.0f}, {0.06f, 0.56f}},
                     Arc(0.48f, 0.33f, 0.5f, 0.33f, 135, -150))};
    case 'S':
      return {Arc(0.5f, 0.75f, 0.48f, 0.25f, 20, 270), Arc(0.5f, 0.25f, 0.5f, 0.25f, 90, -160)};
    case '6': return {Arc(0.5f, 0.3f, 0.5f, 0.3f, 0, 360), Arc(0.62f, 0.3f, 0.62f, 0.7f, 180, 80)};
    case '7': return {{{0.0f, 1.0f}, {1.0f, 1.0f}, {0.35f, 0.0f}}};
    case '8': return {Arc(0.5f, 0.77f, 0.4f, 0.23f, 0, 360), Arc(0.5f, 0.28f, 0.5f, 0.28f, 0, 360)};
    // A 9 is the 6 turned half round its box: (0.62, 1.0) becomes (0.38, 0.0).
    case '9': {
      std::vector<Polyline> six = Glyph('6');
      for (Polyline& line : six) {
        for (Vec2& p : line) p = Vec2(1.0f) - p;
      }
      return six;
    }
    case 'A': return {{{0.0f, 0.0f}, {0.5f, 1.0f}, {1.0f, 0.0f}}, {{0.22f, 0.38f}, {0.78f, 0.38f}}};
    case 'I': return {{{0.5f, 0.0f}, {0.5f, 1.0f}}};
    case 'N': return {{{0.05f, 0.0f}, {0.05f, 1.0f}, {0.95f, 0.0f}, {0.95f, 1.0f}}};
    case 'P':
      return {Then(Before({{0.05f, 0.0f}, {0.05f, 1.0f}, {0.5f, 1.0f}},
                          Arc(0.5f, 0.72f, 0.45f, 0.28f, 90, -90)),
                   {{0.05f, 0.44f}})};
    case 'T': return {{{0.0f, 1.0f}, {1.0f, 1.0f}}, {{0.5f, 1.0f}, {0.5f, 0.0f}}};
    // No strokes, but Text still advances by a full character, so a space or an unknown character
    // leaves a blank.
    default: return {};
  }
}

}  // namespace

Shape Disc(Vec2 centre, float radius) {
  return [=](Vec2 p) { return glm::length(p - centre) - radius; };
}

// `radius` runs to the middle of the band: radius 10 and width 4 cover from 8 to 12.
Shape Ring(Vec2 centre, float radius, float width) {
  return [=](Vec2 p) { return std::abs(glm::length(p - centre) - radius) - width * 0.5f; };
}

Shape RoundRect(Vec2 centre, Vec2 half, float radius) {
  // A radius beyond the shorter half side would turn the straight sides inside out, so it stops
  // there and gives a capsule or a disc.
  radius = std::min({radius, half.x, half.y});
  return [=](Vec2 p) {
    // Folds all four corners into one, measured from the centre of its rounding. With half (10, 5)
    // and radius 2, the offset (10, 0) gives q = (2, -3) and a distance of 2 + 0 - 2 = 0, on the
    // edge.
    const Vec2 q = glm::abs(p - centre) - half + Vec2(radius);
    return glm::length(glm::max(q, Vec2(0.0f))) + std::min(std::max(q.x, q.y), 0.0f) - radius;
  };
}

// Takes concave outlines too, with the corners in either direction. Fewer than three corners give
// a huge distance, so nothing is painted.
Shape Polygon(std::vector<Vec2> v) {
  return [v = std::move(v)](Vec2 p) {
    if (v.size() < 3) return 1e9f;
    float d = glm::dot(p - v[0], p - v[0]);
    float s = 1.0f;
    // j trails i and starts at the last corner, so the closing edge is included.
    for (size_t i = 0, j = v.size() - 1; i < v.size(); j = i, ++i) {
      const Vec2 e = v[j] - v[i], w = p - v[i];
      const Vec2 b = w - e * std::clamp(glm::dot(w, e) / glm::dot(e, e), 0.0f, 1.0f);
      // Distances stay squared until the end, which leaves one square root per point.
      d = std::min(d, glm::dot(b, b));
      // Crossings of a ray to the right decide inside or out.
      const bool c1 = p.y >= v[i].y, c2 = p.y<v[j].y, c3 = e.x * w.y> e.y * w.x;
      // Each crossing flips the sign, so an odd number means inside. Testing >= at one end and <
      // at the other counts a corner level with the point once, not twice.
      if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) s = -s;
    }
    return s * std::sqrt(d);
  };
}

// Exact inside and beside a side, but short past a corner: 3 and 4 beyond it gives 4, not 5. Grown
// or softened boxes therefore keep square corners.
Shape Box(Vec2 min, Vec2 max) {
  return [=](Vec2 p) { return std::max({min.x - p.x, p.x - max.x, min.y - p.y, p.y - max.y}); };
}

// The corners must form a convex outline, since the result is the overlap of the half planes
// behind the edges. Their direction does not matter.
Shape ConvexPolygon(std::vector<Vec2> corners) {
  if (corners.size() < 3) return [](Vec2) { return 1e9f; };
  float area = 0.0f;
  for (size_t i = 0; i < corners.size(); ++i) {
    const Vec2& a = corners[i];
    const Vec2& b = corners[(i + 1) % corners.size()];
    area += a.x * b.y - b.x * a.y;
  }
  // The sum is twice the signed area, positive when counter-clockwise. For (0,0), (1,0), (1,1) it
  // is 1, and the first edge (1,0) gets the normal (0,-1), away from the triangle.
  const float turn = area > 0.0f ? 1.0f : -1.0f;
  // Each edge as a corner and its outward normal: outwards is to the right of an edge of a
  // counter-clockwise polygon.
  std::vector<std::pair<Vec2, Vec2>> edges;
  for (size_t i = 0; i < corners.size(); ++i) {
    const Vec2& a = corners[i];
    const Vec2 e = glm::normalize(corners[(i + 1) % corners.size()] - a);
    edges.emplace_back(a, Vec2(e.y, -e.x) * turn);
  }
  return [edges = std::move(edges)](Vec2 p) {
    float d = -1e9f;
    for (const auto& [a, out] : edges) d = std::max(d, glm::dot(p - a, out));
    return d;
  };
}

Shape Segment(Vec2 a, Vec2 b, float width) {
  return [=](Vec2 p) {
    const Vec2 pa = p - a, ba = b - a;
    const float len = glm::dot(ba, ba);
    // Clamping to the ends makes them round. When a and b coincide, h stays 0 and the shape is a
    // disc `width` across.
    const float h = len > 0.0f ? std::clamp(glm::dot(pa, ba) / len, 0.0f, 1.0f) : 0.0f;
    return glm::length(pa - ba * h) - width * 0.5f;
  };
}

Shape Union(Shape a, Shape b) {
  return [a = std::move(a), b = std::move(b)](Vec2 p) { return std::min(a(p), b(p)); };
}

// Negating b's distance swaps its inside and outside, so what remains is in a and not in b.
Shape Subtract(Shape a, Shape b) {
  return [a = std::move(a), b = std::move(b)](Vec2 p) { return std::max(a(p), -b(p)); };
}

Shape Intersect(Shape a, Shape b) {
  return [a = std::move(a), b = std::move(b)](Vec2 p) { return std::max(a(p), b(p)); };
}

// Moves the outline out by `by`, or in when it is negative.
Shape Grow(Shape a, float by) {
  return [a = std::move(a), by](Vec2 p) { return a(p) - by; };
}

Shape Moved(Shape a, Vec2 by) {
  // Moving the shape forwards means sampling it backwards.
  return [a = std::move(a), by](Vec2 p) { return a(p - by); };
}

Paint Vertical(Color bottom, Color top, float y0, float y1) {
  return [=](Vec2 p) {
    // Beyond y0 and y1 the end colours continue. Equal limits would divide by zero, so they give
    // the bottom colour everywhere.
    const float t = y1 != y0 ? std::clamp((p.y - y0) / (y1 - y0), 0.0f, 1.0f) : 0.0f;
    return Color(bottom.r + (top.r - bottom.r) * t, bottom.g + (top.g - bottom.g) * t,
                 bottom.b + (top.b - bottom.b) * t, bottom.a + (top.a - bottom.a) * t);
  };
}

Color Shade(Color c, float k) {
  return {std::min(1.0f, c.r * k), std::min(1.0f, c.g * k), std::min(1.0f, c.b * k), c.a};
}

Color Alpha(Color c, float a) { return {c.r, c.g, c.b, a}; }

// The buffer starts fully clear. Its size uses the clamped width_ and height_, so both members
// must be declared before rgba_.
Painter::Painter(int width, int height)
    : width_(std::max(1, width)),
      height_(std::max(1, height)),
      rgba_(static_cast<size_t>(width_) * height_ * 4, 0.0f) {}

void Painter::Fill(const Shape& shape, const Paint& paint, float soft) {
  soft = std::max(soft, 1e-3f);
  for (int y = 0; y < height_; ++y) {
    for (int x = 0; x < width_; ++x) {
      const Vec2 p(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
      // `soft` is the width of the edge ramp, centred on the outline. With soft = 2, a point on
      // the outline gets 0.5, one half a pixel inside 0.75, and one a pixel outside 0.
      const float cover = std::clamp(0.5f - shape(p) / soft, 0.0f, 1.0f);
      if (cover <= 0.0f) continue;
      const Color c = paint(p);
      const float a = c.a * cover;
      float* t = &rgba_[(static_cast<size_t>(y) * width_ + x) * 4];
      // Both sides of this blend are multiplied by alpha: the new colour here, the old one when it
      // was stored. Dropping the factor on either would break the division in ToSprite.
      t[0] = c.r * a + t[0] * (1.0f - a);
      t[1] = c.g * a + t[1] * (1.0f - a);
      t[2] = c.b * a + t[2] * (1.0f - a);
      t[3] = a + t[3] * (1.0f - a);
    }
  }
}

void Painter::Fill(const Shape& shape, Color color, float soft) {
  Fill(
      shape, [color](Vec2) { return color; }, soft);
}

std::shared_ptr<engine::Sprite> Painter::ToSprite(const std::string& name,
                                                  engine::Vec4 border) const {
  auto texture = std::make_shared<engine::Texture>(width_, height_, name);
  std::vector<uint8_t> bytes(rgba_.size());
  const auto byte = [](float v) {
    return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
  };
  // Straight alpha for the drawer's blend. A clear texel takes the colour of its painted
  // neighbours, so filtering between them blends no black into the edge.
  for (int y = 0; y < height_; ++y) {
    for (int x = 0; x < width_; ++x) {
      const size_t i = (static_cast<size_t>(y) * width_ + x) * 4;
      float r = 0, g = 0, b = 0, a = rgba_[i + 3];
      // Undoes the multiplication by alpha; the threshold keeps near-zero alpha out of the
      // division.
      if (a > 1e-4f) {
        r = rgba_[i] / a;
        g = rgba_[i + 1] / a;
        b = rgba_[i + 2] / a;
      } else {
        float n = 0.0f;
        for (int dy = -1; dy <= 1; ++dy) {
          for (int dx = -1; dx <= 1; ++dx) {
            const int nx = x + dx, ny = y + dy;
            if (nx < 0 || ny < 0 || nx >= width_ || ny >= height_) continue;
            const size_t j = (static_cast<size_t>(ny) * width_ + nx) * 4;
            const float w = rgba_[j + 3];
            r += rgba_[j];
            g += rgba_[j + 1];
            b += rgba_[j + 2];
            n += w;
          }
        }
        // The sums are already weighted by alpha, so dividing by the total alpha gives a weighted
        // mean in which solid neighbours count most. With no painted neighbour the texel stays
        // black.
        if (n > 1e-4f) r /= n, g /= n, b /= n;
        a = 0.0f;
      }
      bytes[i] = byte(r);
      bytes[i + 1] = byte(g);
      bytes[i + 2] = byte(b);
      bytes[i + 3] = byte(a);
    }
  }
  texture->SetPixels(width_, height_, std::move(bytes));
  auto sprite = engine::Sprite::Create(texture);
  if (sprite) sprite->border(border);
  return sprite;
}

Picture::Picture(int width, int height, const Color& background)
    : width_(std::max(1, width)),
      height_(std::max(1, height)),
      pixels_(static_cast<size_t>(width_) * height_, background) {}

void Picture::Cover(const Vec2& min, const Vec2& max, const Color& color, const Shape& shape) {
  // One pixel along the longer side, in the unit coordinates the shape is measured in. On a
  // picture that isn't square, shapes stretch with it.
  const float pixel = 1.0f / static_cast<float>(std::max(width_, height_));
  // The bounds only limit the loop; `shape` decides what is painted. The extra pixel on each side
  // leaves room for the soft edge: 0.25 to 0.5 on a width of 64 scans columns 15 to 33. Bounds
  // wholly off the picture leave an empty range.
  const int x0 = std::max(0, static_cast<int>(std::floor(min.x * width_)) - 1);
  const int x1 = std::min(width_ - 1, static_cast<int>(std::ceil(max.x * width_)) + 1);
  const int y0 = std::max(0, static_cast<int>(std::floor(min.y * height_)) - 1);
  const int y1 = std::min(height_ - 1, static_cast<int>(std::ceil(max.y * height_)) + 1);
  for (int y = y0; y <= y1; ++y) {
    for (int x = x0; x <= x1; ++x) {
      const Vec2 p((x + 0.5f) / width_, (y + 0.5f) / height_);
      const float cover = std::clamp(0.5f - shape(p) / pixel, 0.0f, 1.0f) * color.a;
      if (cover <= 0.0f) continue;
      Color& px = pixels_[static_cast<size_t>(y) * width_ + x];
      // Moves the stored colour towards the new one by the coverage, and alpha towards 1, so an
      // opaque background stays opaque.
      px = Color(px.r + (color.r - px.r) * cover, px.g + (color.g - px.g) * cover,
                 px.b + (color.b - px.b) * cover, px.a + (1.0f - px.a) * cover);
    }
  }
}

void Picture::Rect(const Vec2& min, const Vec2& max, const Color& color) {
  Cover(min, max, color, Box(min, max));
}

// For convex outlines only, as it paints through ConvexPolygon.
void Picture::Polygon(const std::vector<Vec2>& corners, const Color& color) {
  if (corners.size() < 3) return;
  Vec2 lo = corners[0], hi = corners[0];
  for (const Vec2& c : corners) {
    lo = glm::min(lo, c);
    hi = glm::max(hi, c);
  }
  Cover(lo, hi, color, ConvexPolygon(corners));
}

void Picture::Regular(const Vec2& centre, float radius, int sides, const Color& color,
                      bool sideUp) {
  sides = std::max(3, sides);
  std::vector<Vec2> corners;
  const float step = 360.0f / static_cast<float>(sides);
  // The first corner points along +y. `sideUp` turns the figure by half a step: eight sides start
  // at 112.5 degrees, so a flat side is centred on 90.
  const float start = 90.0f + (sideUp ? step * 0.5f : 0.0f);
  for (int i = 0; i < sides; ++i) {
    const float a = glm::radians(start + step * static_cast<float>(i));
    corners.push_back(centre + radius * Vec2(std::cos(a), std::sin(a)));
  }
  Polygon(corners, color);
}

void Picture::Disc(const Vec2& centre, float radius, const Color& color) {
  // The qualifier is needed, as plain Disc would find this member function.
  Cover(centre - Vec2(radius), centre + Vec2(radius), color, art::Disc(centre, radius));
}

void Picture::Line(const Vec2& a, const Vec2& b, float width, const Color& color) {
  const float r = width * 0.5f;
  // Not Segment: its sums in another order move an edge pixel of the signs' lettering.
  Cover(glm::min(a, b) - Vec2(r), glm::max(a, b) + Vec2(r), color, [a, b, r](Vec2 p) {
    const Vec2 ab = b - a;
    const float len2 = glm::dot(ab, ab);
    const float t = len2 > 0.0f ? std::clamp(glm::dot(p - a, ab) / len2, 0.0f, 1.0f) : 0.0f;
    return glm::length(p - (a + ab * t)) - r;
  });
}

void Picture::Text(const std::string& text, const Vec2& centre, float height, const Color& color) {
  const float w = 0.6f * height, gap = 0.2f * height, stroke = 0.16f * height;
  const float advance = w + gap;
  // The last character has no gap after it. Two characters of height 1 take 0.8 + 0.8 - 0.2 = 1.4,
  // so the text starts 0.7 left of the centre.
  const float total = advance * static_cast<float>(text.size()) - gap;
  for (size_t i = 0; i < text.size(); ++i) {
    const Vec2 corner(centre.x - total * 0.5f + advance * static_cast<float>(i),
                      centre.y - height * 0.5f);
    // Maps the glyph's unit box to the picture, inset by half a stroke so that the thick lines
    // stay within the character's width and height.
    const auto place = [&](const Vec2& g) {
      return corner +
             Vec2(stroke * 0.5f + g.x * (w - stroke), stroke * 0.5f + g.y * (height - stroke));
    };
    for (const Polyline& line : Glyph(text[i])) {
      // Writing k + 1 < size, not k < size - 1, keeps an empty line from wrapping round the
      // unsigned count.
      for (size_t k = 0; k + 1 < line.size(); ++k) {
        Line(place(line[k]), place(line[k + 1]), stroke, color);
      }
    }
  }
}

std::shared_ptr<engine::Texture> Picture::Texture(const std::string& name) const {
  auto texture = std::make_shared<engine::Texture>(width_, height_, name);
  std::vector<uint8_t> rgba(pixels_.size() * 4);
  const auto byte = [](float v) {
    // Rounds to the nearest step, so 0.5 becomes 128, and clamps first because a value out of
    // range would wrap in the byte.
    return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
  };
  for (size_t i = 0; i < pixels_.size(); ++i) {
    rgba[i * 4 + 0] = byte(pixels_[i].r);
    rgba[i * 4 + 1] = byte(pixels_[i].g);
    rgba[i * 4 + 2] = byte(pixels_[i].b);
    rgba[i * 4 + 3] = byte(pixels_[i].a);
  }
  texture->SetPixels(width_, height_, std::move(rgba));
  return texture;
}

}  // namespace content::art
