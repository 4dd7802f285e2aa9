/*
 * Draws signs and markings in memory and builds the meshes to show them on. Picture keeps a grid
 * of colours over a 0 to 1 square, y upwards; its shapes describe themselves as a signed distance
 * and Shade turns that into soft-edged paint, later shapes covering earlier ones. Texture then
 * converts the grid to bytes. MeshBuilder gathers vertices and indices until Make hands them to a
 * mesh and empties the builder.
 */
#include "content/roads/Artwork.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"

namespace content::art {

namespace {

using engine::Color;
using engine::Vec2;
using engine::Vec3;

float SegmentDistance(const Vec2& p, const Vec2& a, const Vec2& b) {
  const Vec2 ab = b - a;
  const float len2 = glm::dot(ab, ab);
  // The clamp keeps the nearest point on the segment: from (0,0) to (1,0), a point at (2,0) gives
  // t 2, cut to 1, and distance 1. Two equal ends would divide by zero, so t is 0 and the result
  // is the distance to that point.
  const float t = len2 > 0.0f ? std::clamp(glm::dot(p - a, ab) / len2, 0.0f, 1.0f) : 0.0f;
  return glm::length(p - (a + ab * t));
}

using Polyline = std::vector<Vec2>;

// An arc of the ellipse round (cx, cy) from angle a0 to a1 (degrees, counter-clockwise when a1 is
// larger), as a polyline.
Polyline Arc(float cx, float cy, float rx, float ry, float a0, float a1) {
  Polyline out;
  // One piece for each full 15 degrees and at least two: a whole circle gets 24 pieces and 25
  // points, the last one closing it.
  const int steps = std::max(2, static_cast<int>(std::abs(a1 - a0) / 15.0f));
  for (int i = 0; i <= steps; ++i) {
    const float a = glm::radians(a0 + (a1 - a0) * static_cast<float>(i) / steps);
    out.push_back({cx + rx * std::cos(a), cy + ry * std::sin(a)});
  }
  return out;
}

// Appends points to an arc so that both are drawn as one stroke, the new points joined to the
// arc's end.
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
  // Each inner list is one unbroken stroke, with y 0 at the foot of the character and 1 at its
  // top.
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
    // The tail starts at (0, 0.3), the left edge of the bowl, so the two strokes meet.
    case '6': return {Arc(0.5f, 0.3f, 0.5f, 0.3f, 0, 360), Arc(0.62f, 0.3f, 0.62f, 0.7f, 180, 80)};
    case '7': return {{{0.0f, 1.0f}, {1.0f, 1.0f}, {0.35f, 0.0f}}};
    case '8': return {Arc(0.5f, 0.77f, 0.4f, 0.23f, 0, 360), Arc(0.5f, 0.28f, 0.5f, 0.28f, 0, 360)};
    case '9': {
      std::vector<Polyline> six = Glyph('6');
      for (Polyline& line : six) {
        // A 9 is the 6 turned by half a circle about the box's middle: (0, 0.3) becomes (1, 0.7).
        // Changing the 6 therefore changes the 9.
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
    // A character without strokes draws nothing, but Text still advances past it, so a space works
    // as a blank.
    default: return {};
  }
}

}  // namespace

// Sizes below 1 become 1, so there is at least one pixel. The pixel array is sized from width_ and
// height_, which must therefore be declared before it in the class.
Picture::Picture(int width, int height, const Color& background)
    : width_(std::max(1, width)),
      height_(std::max(1, height)),
      pixels_(static_cast<size_t>(width_) * height_, background) {}

// `distance` gives a point's distance to the shape's edge in picture units, negative inside; `min`
// and `max` need only enclose the shape and limit the pixels tested.
template <typename Distance>
void Picture::Shade(const Vec2& min, const Vec2& max, const Color& color, Distance distance) {
  const float pixel = 1.0f / static_cast<float>(std::max(width_, height_));
  // The box grows by a pixel on each side to leave room for the soft edge, then is cut to the
  // picture so that a shape reaching beyond it cannot index outside the array.
  const int x0 = std::max(0, static_cast<int>(std::floor(min.x * width_)) - 1);
  const int x1 = std::min(width_ - 1, static_cast<int>(std::ceil(max.x * width_)) + 1);
  const int y0 = std::max(0, static_cast<int>(std::floor(min.y * height_)) - 1);
  const int y1 = std::min(height_ - 1, static_cast<int>(std::ceil(max.y * height_)) + 1);
  for (int y = y0; y <= y1; ++y) {
    for (int x = x0; x <= x1; ++x) {
      const Vec2 p((x + 0.5f) / width_, (y + 0.5f) / height_);
      // Coverage falls from 1 to 0 over one pixel across the edge: half a pixel inside gives 1,
      // the edge itself 0.5, half a pixel outside 0.
      const float cover = std::clamp(0.5f - distance(p) / pixel, 0.0f, 1.0f) * color.a;
      if (cover <= 0.0f) continue;
      Color& px = pixels_[static_cast<size_t>(y) * width_ + x];
      // The colour moves towards the paint by the coverage, so 0.2 under paint of 1.0 at 0.5
      // becomes 0.6. Alpha fills up instead, so painting on a transparent background makes it
      // opaque where covered.
      px = Color(px.r + (color.r - px.r) * cover, px.g + (color.g - px.g) * cover,
                 px.b + (color.b - px.b) * cover, px.a + (1.0f - px.a) * cover);
    }
  }
}

void Picture::Rect(const Vec2& min, const Vec2& max, const Color& color) {
  Shade(min, max, color, [&](const Vec2& p) {
    // The largest of the four side distances is negative only when the point is inside all four
    // sides.
    return std::max({min.x - p.x, p.x - max.x, min.y - p.y, p.y - max.y});
  });
}

// Fills convex shapes only, since a point counts as inside when it is behind every edge. Corners
// may run either way round, but neighbours must differ because each edge is normalised.
void Picture::Polygon(const std::vector<Vec2>& corners, const Color& color) {
  if (corners.size() < 3) return;
  Vec2 lo = corners[0], hi = corners[0];
  float area = 0.0f;
  for (size_t i = 0; i < corners.size(); ++i) {
    const Vec2& a = corners[i];
    const Vec2& b = corners[(i + 1) % corners.size()];
    // Sums to twice the signed area, positive for counter-clockwise corners: (0,0), (1,0), (0,1)
    // gives 1. Its sign makes the edge normals point outwards; here the edge along x gets (0,-1).
    area += a.x * b.y - b.x * a.y;
    lo = glm::min(lo, a);
    hi = glm::max(hi, a);
  }
  const float turn = area > 0.0f ? 1.0f : -1.0f;
  Shade(lo, hi, color, [&](const Vec2& p) {
    float d = -1e9f;
    for (size_t i = 0; i < corners.size(); ++i) {
      const Vec2& a = corners[i];
      const Vec2& b = corners[(i + 1) % corners.size()];
      const Vec2 e = glm::normalize(b - a);
      // Outwards is to the right of an edge of a counter-clockwise polygon.
      const Vec2 out = Vec2(e.y, -e.x) * turn;
      d = std::max(d, glm::dot(p - a, out));
    }
    return d;
  });
}

void Picture::Regular(const Vec2& centre, float radius, int sides, const Color& color,
                      bool sideUp) {
  sides = std::max(3, sides);
  std::vector<Vec2> corners;
  const float step = 360.0f / static_cast<float>(sides);
  // The first corner points straight up, and half a step more puts a side there. An octagon steps
  // by 45 degrees and starts at 112.5, so its last corner is at 67.5 and the top side lies between
  // them.
  const float start = 90.0f + (sideUp ? step * 0.5f : 0.0f);
  for (int i = 0; i < sides; ++i) {
    const float a = glm::radians(start + step * static_cast<float>(i));
    corners.push_back(centre + radius * Vec2(std::cos(a), std::sin(a)));
  }
  Polygon(corners, color);
}

void Picture::Disc(const Vec2& centre, float radius, const Color& color) {
  Shade(centre - Vec2(radius), centre + Vec2(radius), color,
        [&](const Vec2& p) { return glm::length(p - centre) - radius; });
}

// Measuring from the segment gives round ends, which fill the joints when Text draws a stroke
// piece by piece. Equal ends draw a disc.
void Picture::Line(const Vec2& a, const Vec2& b, float width, const Color& color) {
  const float r = width * 0.5f;
  Shade(glm::min(a, b) - Vec2(r), glm::max(a, b) + Vec2(r), color,
        [&](const Vec2& p) { return SegmentDistance(p, a, b) - r; });
}

void Picture::Text(const std::string& text, const Vec2& centre, float height, const Color& color) {
  const float w = 0.6f * height, gap = 0.2f * height, stroke = 0.16f * height;
  const float advance = w + gap;
  // The last character has no gap after it: four characters take 4 x 0.8 - 0.2 = 3 heights, so the
  // text starts 1.5 heights left of the centre.
  const float total = advance * static_cast<float>(text.size()) - gap;
  for (size_t i = 0; i < text.size(); ++i) {
    const Vec2 corner(centre.x - total * 0.5f + advance * static_cast<float>(i),
                      centre.y - height * 0.5f);
    const auto place = [&](const Vec2& g) {
      // The glyph box is shrunk by half a stroke on each side, so the thickness of the lines stays
      // within the character's width and height.
      return corner +
             Vec2(stroke * 0.5f + g.x * (w - stroke), stroke * 0.5f + g.y * (height - stroke));
    };
    for (const Polyline& line : Glyph(text[i])) {
      // Written as k + 1 < size because size - 1 would wrap round on an empty line.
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
    // Clamps before rounding, as a value above 1 would not fit the byte; 0.5 becomes 128.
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

std::shared_ptr<engine::Material> Textured(const std::string& name,
                                           std::shared_ptr<engine::Texture> texture) {
  auto material = std::make_shared<engine::Material>(name);
  material->mainTexture(std::move(texture));
  return material;
}

std::shared_ptr<engine::Material> Plain(const std::string& name, const Color& color) {
  auto material = std::make_shared<engine::Material>(name);
  material->color(color);
  return material;
}

// The three arrays grow together, so one index serves for position, normal and texture point.
// Corners are not shared between faces, which lets each face keep its own normal and texture
// points.
uint32_t MeshBuilder::Add(const Vec3& p, const Vec3& n, const Vec2& uv) {
  vertices_.push_back(p);
  normals_.push_back(n);
  uv_.push_back(uv);
  return static_cast<uint32_t>(vertices_.size() - 1);
}

void MeshBuilder::Triangle(const Vec3& a, const Vec3& b, const Vec3& c, const Vec3& normal,
                           const Vec2& ta, const Vec2& tb, const Vec2& tc) {
  const uint32_t ia = Add(a, normal, ta), ib = Add(b, normal, tb), ic = Add(c, normal, tc);
  // Our meshes wind so that the cross product of the first two edges points outwards.
  if (glm::dot(glm::cross(b - a, c - a), normal) >= 0.0f) {
    indices_.insert(indices_.end(), {ia, ib, ic});
  } else {
    // Swapping the last two indices turns the winding round while every vertex keeps its own
    // texture point.
    indices_.insert(indices_.end(), {ia, ic, ib});
  }
}

// The corners must follow the outline in order, since the quad is split along the diagonal from a
// to c. Only the first triangle is checked against the normal, so the four should lie in one
// plane. In an empty builder the indices are 0 1 2 0 2 3, or 0 2 1 0 3 2 when flipped.
void MeshBuilder::Quad(const Vec3& a, const Vec3& b, const Vec3& c, const Vec3& d,
                       const Vec3& normal, const Vec2& ta, const Vec2& tb, const Vec2& tc,
                       const Vec2& td) {
  const uint32_t ia = Add(a, normal, ta), ib = Add(b, normal, tb), ic = Add(c, normal, tc),
                 id = Add(d, normal, td);
  if (glm::dot(glm::cross(b - a, c - a), normal) >= 0.0f) {
    indices_.insert(indices_.end(), {ia, ib, ic, ia, ic, id});
  } else {
    indices_.insert(indices_.end(), {ia, ic, ib, ia, id, ic});
  }
}

void MeshBuilder::Panel(const Vec3& centre, const Vec3& halfRight, const Vec3& halfUp,
                        const Vec2& uvMin, const Vec2& uvMax) {
  // The normal faces the viewer who sees `halfRight` to the right: in our left-handed frame
  // that is up x right.
  const Vec3 normal = glm::normalize(glm::cross(halfUp, halfRight));
  Quad(centre - halfRight - halfUp, centre + halfRight - halfUp, centre + halfRight + halfUp,
       centre - halfRight + halfUp, normal, uvMin, {uvMax.x, uvMin.y}, uvMax, {uvMin.x, uvMax.y});
}

std::shared_ptr<engine::Mesh> MeshBuilder::Make(const std::string& name) {
  auto mesh = std::make_shared<engine::Mesh>(name);
  mesh->vertices(std::move(vertices_));
  mesh->normals(std::move(normals_));
  mesh->uv(std::move(uv_));
  mesh->triangles(std::move(indices_));
  // A moved-from vector holds unspecified contents, so each is cleared; the next mesh then starts
  // again from index 0.
  vertices_.clear();
  normals_.clear();
  uv_.clear();
  indices_.clear();
  return mesh;
}

}  // namespace content::art
