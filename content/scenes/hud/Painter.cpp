/*
 * Composes pictures from signed distance functions and turns them into sprites. The shape
 * functions return closures, and the operations wrap such closures in new ones, so a shape costs
 * nothing until Painter::Fill evaluates it at each texel centre. Fills blend over a shared buffer
 * of premultiplied floats, so later calls lie on top of earlier ones. ToSprite converts that
 * buffer to straight-alpha bytes and leaves it unchanged.
 */
#include "content/scenes/hud/Painter.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

namespace content::art {

Shape Disc(Vec2 centre, float radius) {
  return [=](Vec2 p) { return glm::length(p - centre) - radius; };
}

// `radius` runs along the middle of the stroke: radius 10 and width 4 cover distances 8 to 12 from
// the centre.
Shape Ring(Vec2 centre, float radius, float width) {
  return [=](Vec2 p) { return std::abs(glm::length(p - centre) - radius) - width * 0.5f; };
}

Shape RoundRect(Vec2 centre, Vec2 half, float radius) {
  // A radius above the smaller half size is cut to it, so half {20, 5} with radius 8 becomes 5 and
  // gives a pill.
  radius = std::min({radius, half.x, half.y});
  return [=](Vec2 p) {
    // `q` is measured from the corner of the rectangle shrunk by the radius. The length term
    // counts outside that rectangle and the min term inside it. With half {10, 6} and radius 2, a
    // point 10 right of the centre has q = {2, -4}, giving 2 + 0 - 2 = 0, on the edge.
    const Vec2 q = glm::abs(p - centre) - half + Vec2(radius);
    return glm::length(glm::max(q, Vec2(0.0f))) + std::min(std::max(q.x, q.y), 0.0f) - radius;
  };
}

Shape Polygon(std::vector<Vec2> v) {
  return [v = std::move(v)](Vec2 p) {
    // Fewer than three points enclose nothing; the huge distance puts every texel outside, so Fill
    // paints none.
    if (v.size() < 3) return 1e9f;
    // `d` is the squared distance to the nearest edge so far, which leaves one square root for the
    // end.
    float d = glm::dot(p - v[0], p - v[0]);
    float s = 1.0f;
    // `j` trails `i` and starts at the last point, which closes the outline.
    for (size_t i = 0, j = v.size() - 1; i < v.size(); j = i, ++i) {
      const Vec2 e = v[j] - v[i], w = p - v[i];
      const Vec2 b = w - e * std::clamp(glm::dot(w, e) / glm::dot(e, e), 0.0f, 1.0f);
      d = std::min(d, glm::dot(b, b));
      // Crossings of a ray to the right decide inside or out.
      const bool c1 = p.y >= v[i].y, c2 = p.y<v[j].y, c3 = e.x * w.y> e.y * w.x;
      // Each crossing flips the sign, so an odd number leaves it negative, inside. Testing rising
      // and falling edges alike makes the winding irrelevant, and pairing >= with < keeps a corner
      // shared by two edges from counting twice.
      if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) s = -s;
    }
    return s * std::sqrt(d);
  };
}

Shape Segment(Vec2 a, Vec2 b, float width) {
  return [=](Vec2 p) {
    const Vec2 pa = p - a, ba = b - a;
    const float len = glm::dot(ba, ba);
    // `h` is the place along the stroke, 0 at `a` and 1 at `b`; clamping it rounds the ends. If
    // both points coincide, h stays 0 without a division by zero and the stroke is a disc.
    const float h = len > 0.0f ? std::clamp(glm::dot(pa, ba) / len, 0.0f, 1.0f) : 0.0f;
    return glm::length(pa - ba * h) - width * 0.5f;
  };
}

Shape Union(Shape a, Shape b) {
  return [a = std::move(a), b = std::move(b)](Vec2 p) { return std::min(a(p), b(p)); };
}

// Negating `b` turns it inside out, so max keeps what is in `a` and out of `b`. A point at -3 in
// `a` and -1 in `b` gives max(-3, 1) = 1, outside.
Shape Subtract(Shape a, Shape b) {
  return [a = std::move(a), b = std::move(b)](Vec2 p) { return std::max(a(p), -b(p)); };
}

Shape Intersect(Shape a, Shape b) {
  return [a = std::move(a), b = std::move(b)](Vec2 p) { return std::max(a(p), b(p)); };
}

Shape Grow(Shape a, float by) {
  return [a = std::move(a), by](Vec2 p) { return a(p) - by; };
}

Shape Moved(Shape a, Vec2 by) {
  // The point is shifted back instead of the shape forward, which has the same effect on any
  // closure.
  return [a = std::move(a), by](Vec2 p) { return a(p - by); };
}

Paint Vertical(Color bottom, Color top, float y0, float y1) {
  return [=](Vec2 p) {
    // Rows beyond y0 and y1 keep the end colours. Equal rows would divide by zero, so they give
    // `bottom` everywhere.
    const float t = y1 != y0 ? std::clamp((p.y - y0) / (y1 - y0), 0.0f, 1.0f) : 0.0f;
    return Color(bottom.r + (top.r - bottom.r) * t, bottom.g + (top.g - bottom.g) * t,
                 bottom.b + (top.b - bottom.b) * t, bottom.a + (top.a - bottom.a) * t);
  };
}

// A `k` above 1 lightens, with each channel stopping at 1: 0.6 scaled by 2 gives 1.
Color Shade(Color c, float k) {
  return {std::min(1.0f, c.r * k), std::min(1.0f, c.g * k), std::min(1.0f, c.b * k), c.a};
}

Color Alpha(Color c, float a) { return {c.r, c.g, c.b, a}; }

// Sizes below 1 become 1, so the buffer is never empty. It starts fully clear, and its size is
// computed from the members, which are declared before it and therefore already set.
Painter::Painter(int width, int height)
    : width_(std::max(1, width)),
      height_(std::max(1, height)),
      rgba_(static_cast<size_t>(width_) * height_ * 4, 0.0f) {}

void Painter::Fill(const Shape& shape, const Paint& paint, float soft) {
  // The floor avoids a division by zero, so a `soft` of 0 gives a hard edge.
  soft = std::max(soft, 1e-3f);
  for (int y = 0; y < height_; ++y) {
    for (int x = 0; x < width_; ++x) {
      const Vec2 p(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
      // The edge itself is half covered, and the fade lies evenly on both sides: with soft 8, a
      // texel 4 inside is full, and one 4 outside is empty.
      const float cover = std::clamp(0.5f - shape(p) / soft, 0.0f, 1.0f);
      if (cover <= 0.0f) continue;
      const Color c = paint(p);
      const float a = c.a * cover;
      float* t = &rgba_[(static_cast<size_t>(y) * width_ + x) * 4];
      // The paint goes over what is there, in premultiplied form. White at alpha 0.5 over opaque
      // black stores 0.5 in each colour and 0.5 + 1 * 0.5 = 1 in alpha.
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
    // The clamp comes before the cast, as a value outside 0 to 255 does not fit a byte; 0.5
    // becomes 127.5 and rounds to 128.
    return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
  };
  // Straight alpha for the drawer's blend. A clear texel takes the colour of its painted
  // neighbours, so filtering between them blends no black into the edge.
  for (int y = 0; y < height_; ++y) {
    for (int x = 0; x < width_; ++x) {
      const size_t i = (static_cast<size_t>(y) * width_ + x) * 4;
      float r = 0, g = 0, b = 0, a = rgba_[i + 3];
      if (a > 1e-4f) {
        // Dividing by alpha undoes the premultiplication: a stored 0.25 at alpha 0.5 is a colour
        // of 0.5.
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
            // Premultiplied colours are summed and later divided by the summed alpha, so stronger
            // neighbours count for more. Reading `rgba_` while writing `bytes` keeps filled-in
            // colours from spreading on to the next texel.
            r += rgba_[j];
            g += rgba_[j + 1];
            b += rgba_[j + 2];
            n += w;
          }
        }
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
  // If no sprite could be made, the caller receives the null pointer.
  if (sprite) sprite->border(border);
  return sprite;
}

}  // namespace content::art
