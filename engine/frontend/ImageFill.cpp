/*
 * Computes the outlines of filled images and the cells of sliced ones as plain numbers, without
 * touching GL. FillPolygon returns a strip directly for straight fills; for radial ones it takes a
 * centre and angles from RadialSweep, finds both ends of the outline with Exit, and adds the
 * square's corners that lie between them. SliceCells fits the borders first to the sprite and then
 * to the rectangle, and cuts both into a matching three by three grid.
 */
#include "engine/frontend/ImageFill.h"

#include <algorithm>
#include <cmath>

namespace engine::gl {

namespace {

constexpr float kTwoPi = 2.0f * kPi;

// Where a ray from a point inside (or on the edge of) the unit square leaves it.
Vec2 Exit(Vec2 from, float angle) {
  const Vec2 d{std::cos(angle), std::sin(angle)};
  float t = 1e9f;
  // Each test gives the distance to the side ahead on one axis, and the nearest side wins. Tiny
  // components are skipped: cos of a quarter turn is about -4e-8 in float, and from x = 0 it would
  // give t = 0 and leave the ray at its start.
  if (d.x > 1e-6f) t = std::min(t, (1.0f - from.x) / d.x);
  if (d.x < -1e-6f) t = std::min(t, -from.x / d.x);
  if (d.y > 1e-6f) t = std::min(t, (1.0f - from.y) / d.y);
  if (d.y < -1e-6f) t = std::min(t, -from.y / d.y);
  return glm::clamp(from + d * t, Vec2(0.0f), Vec2(1.0f));
}

// Centre, clockwise start angle and sweep of each radial method and origin.
struct Sweep {
  Vec2 centre;
  float startClockwise;  // radians, counter-clockwise from +X
  // The angle covered at amount 1, in radians.
  float total;
};

Sweep RadialSweep(Image::FillMethod method, int origin) {
  const float up = kPi * 0.5f, left = kPi, down = kPi * 1.5f, right = 0.0f;
  // Wraps any origin into 0 to 3, negative ones too: -1 becomes 3 and 5 becomes 1.
  origin = ((origin % 4) + 4) % 4;
  switch (method) {
    case Image::FillMethod::Radial90: {
      // The last value of each row is a size, not a direction: `up` stands there for a quarter
      // turn.
      const Sweep s[4] = {
          {{0, 0}, up, up}, {{0, 1}, right, up}, {{1, 1}, down, up}, {{1, 0}, left, up}};
      return s[origin];
    }
    case Image::FillMethod::Radial180: {
      const Sweep s[4] = {{{0.5f, 0}, left, kPi},
                          {{0, 0.5f}, up, kPi},
                          {{0.5f, 1}, right, kPi},
                          {{1, 0.5f}, down, kPi}};
      return s[origin];
    }
    default: {
      const float start[4] = {down, right, up, left};
      return {{0.5f, 0.5f}, start[origin], kTwoPi};
    }
  }
}

}  // namespace

std::vector<Vec2> FillPolygon(Image::FillMethod method, int origin, bool clockwise, float amount) {
  amount = Mathf::Clamp01(amount);
  if (amount <= 0.0f) return {};
  if (method == Image::FillMethod::Horizontal || method == Image::FillMethod::Vertical) {
    const bool fromEnd = origin == 1;
    // An amount of 0.3 from the end gives the strip from 0.7 to 1.
    const float a = fromEnd ? 1.0f - amount : 0.0f, b = fromEnd ? 1.0f : amount;
    if (method == Image::FillMethod::Horizontal) return {{a, 0}, {a, 1}, {b, 1}, {b, 0}};
    return {{0, a}, {0, b}, {1, b}, {1, a}};
  }
  const Sweep s = RadialSweep(method, origin);
  // Clockwise turns the angle down; the other way starts where the clockwise sweep would end.
  const float sign = clockwise ? -1.0f : 1.0f;
  // For a quarter from the lower left corner, clockwise starts at 90 degrees and falls to 0; the
  // other way starts at 0 and rises to 90.
  const float start = clockwise ? s.startClockwise : s.startClockwise - s.total;
  const float sweep = s.total * amount;

  // Corners strictly inside the swept angle, in sweep order, bend the outline.
  struct Bend {
    float at;
    Vec2 p;
  };
  std::vector<Bend> bends;
  for (const Vec2 corner : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)}) {
    const Vec2 d = corner - s.centre;
    // A corner that is itself the centre has no direction.
    if (glm::length(d) < 1e-6f) continue;
    // The angle from the start to the corner, measured in the direction of the sweep and brought
    // into 0 to a full turn.
    float at = std::fmod(sign * (std::atan2(d.y, d.x) - start), kTwoPi);
    if (at < 0.0f) at += kTwoPi;
    // Corners at either end are left out, since Exit supplies those points already.
    if (at > 1e-5f && at < sweep - 1e-5f) bends.push_back({at, corner});
  }
  std::sort(bends.begin(), bends.end(), [](const Bend& a, const Bend& b) { return a.at < b.at; });

  // Half of a clockwise full circle from the bottom gives the centre, (0.5, 0), the corners (0, 0)
  // and (0, 1) at 45 and 135 degrees, and then (0.5, 1).
  std::vector<Vec2> poly{s.centre, Exit(s.centre, start)};
  for (const Bend& b : bends) poly.push_back(b.p);
  poly.push_back(Exit(s.centre, start + sign * sweep));
  return poly;
}

std::vector<SliceCell> SliceCells(Vec2 size, Vec2 spritePixels, Vec4 border, float pixelsPerUnit) {
  if (size.x <= 0.0f || size.y <= 0.0f || spritePixels.x <= 0.0f || spritePixels.y <= 0.0f) {
    return {};
  }
  border = glm::max(border, Vec4(0.0f));
  // Borders wider than the sprite itself would read outside it.
  const float overX = border.x + border.z, overY = border.y + border.w;
  // Borders of 8 and 12 on a sprite 10 pixels wide become 4 and 6.
  if (overX > spritePixels.x) {
    border.x *= spritePixels.x / overX;
    border.z *= spritePixels.x / overX;
  }
  if (overY > spritePixels.y) {
    border.y *= spritePixels.y / overY;
    border.w *= spritePixels.y / overY;
  }
  const float units = pixelsPerUnit > 0.0f ? 100.0f / pixelsPerUnit : 1.0f;
  Vec4 edge = border * units;
  // Edges of 30 and 10 in a width of 20 are halved to 15 and 5, leaving no middle. `border` stays
  // as it was, so the same sprite pixels are shown, just smaller.
  const float fitX = edge.x + edge.z > size.x ? size.x / (edge.x + edge.z) : 1.0f;
  const float fitY = edge.y + edge.w > size.y ? size.y / (edge.y + edge.w) : 1.0f;
  edge.x *= fitX;
  edge.z *= fitX;
  edge.y *= fitY;
  edge.w *= fitY;
  const float xs[4] = {0.0f, edge.x / size.x, 1.0f - edge.z / size.x, 1.0f};
  const float ys[4] = {0.0f, edge.y / size.y, 1.0f - edge.w / size.y, 1.0f};
  const float us[4] = {0.0f, border.x / spritePixels.x, 1.0f - border.z / spritePixels.x, 1.0f};
  const float vs[4] = {0.0f, border.y / spritePixels.y, 1.0f - border.w / spritePixels.y, 1.0f};
  std::vector<SliceCell> cells;
  for (int row = 0; row < 3; ++row) {
    for (int col = 0; col < 3; ++col) {
      const float w = xs[col + 1] - xs[col], h = ys[row + 1] - ys[row];
      // This drops border cells of no width and the middle when the edges meet. Without borders
      // the centre cell alone remains, covering everything.
      if (w <= 1e-6f || h <= 1e-6f) continue;
      cells.push_back({{xs[col], ys[row], w, h},
                       {us[col], vs[row], us[col + 1] - us[col], vs[row + 1] - vs[row]}});
    }
  }
  return cells;
}

}  // namespace engine::gl
