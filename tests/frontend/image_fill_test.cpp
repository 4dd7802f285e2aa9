/*
 * Checks the polygon that FillPolygon yields for a partly filled image, in a unit square with y
 * pointing up. Area tells whether the amount is right and Centroid whether the shown part lies on
 * the right side, since equal shares from different origins have equal areas. A table covers
 * methods, origins and directions, and a second test walks the radial methods from empty to full.
 */
#include <gtest/gtest.h>

#include "engine/frontend/ImageFill.h"

namespace frontend_test {
namespace {

using engine::Image;
using engine::Vec2;
using engine::gl::FillPolygon;

// Shoelace formula: the cross products of neighbouring corners add up to twice the signed area.
// The modulo closes the outline, the absolute value accepts either winding, and an empty polygon
// gives 0.
float Area(const std::vector<Vec2>& p) {
  float a = 0.0f;
  for (size_t i = 0; i < p.size(); ++i) {
    const Vec2 u = p[i], v = p[(i + 1) % p.size()];
    a += u.x * v.y - v.x * u.y;
  }
  return std::fabs(a) * 0.5f;
}

// Splits the polygon into a fan of triangles around p[0] and averages their centres weighted by
// area. The weights are unsigned, so the fan must not fold over itself, which holds for convex
// shapes.
Vec2 Centroid(const std::vector<Vec2>& p) {
  Vec2 c(0.0f);
  float total = 0.0f;
  // Written as i + 1 < size because size - 2 would wrap round for an empty polygon.
  for (size_t i = 1; i + 1 < p.size(); ++i) {
    const float a = Area({p[0], p[i], p[i + 1]});
    c += (p[0] + p[i] + p[i + 1]) / 3.0f * a;
    total += a;
  }
  // With no area there is nothing to divide by, and the zero vector is returned.
  return total > 0.0f ? c / total : c;
}

TEST(ImageFillTest, TheShownPartHasTheAmountsShareAndStartsAtTheOrigin) {
  using M = Image::FillMethod;
  // One fill and its expected shape. For example, a horizontal fill of 0.3 from origin 1 covers x
  // from 0.7 to 1, so its centroid is at x = 0.85.
  struct Case {
    M method;
    int origin;
    bool clockwise;
    float amount;
    float area;
    Vec2 centroid;  // where the shown part lies
  };
  const Case cases[] = {
      {M::Horizontal, 0, true, 0.3f, 0.3f, {0.15f, 0.5f}},
      {M::Horizontal, 1, true, 0.3f, 0.3f, {0.85f, 0.5f}},
      {M::Vertical, 0, true, 0.5f, 0.5f, {0.5f, 0.25f}},
      {M::Vertical, 1, false, 0.25f, 0.25f, {0.5f, 0.875f}},
      // A quarter turn from the bottom of the centre: clockwise sweeps the lower left quarter.
      {M::Radial360, 0, true, 0.25f, 0.25f, {0.25f, 0.25f}},
      {M::Radial360, 0, false, 0.25f, 0.25f, {0.75f, 0.25f}},
      {M::Radial360, 2, true, 0.5f, 0.5f, {0.75f, 0.5f}},
      {M::Radial360, 3, true, 1.0f, 1.0f, {0.5f, 0.5f}},
      // Half of a corner's quarter turn is the triangle on one side of the diagonal.
      {M::Radial90, 0, true, 0.5f, 0.5f, {1.0f / 3, 2.0f / 3}},
      {M::Radial90, 0, false, 0.5f, 0.5f, {2.0f / 3, 1.0f / 3}},
      {M::Radial90, 2, true, 1.0f, 1.0f, {0.5f, 0.5f}},
      {M::Radial180, 0, true, 0.5f, 0.5f, {0.25f, 0.5f}},
      {M::Radial180, 1, true, 0.5f, 0.5f, {0.5f, 0.75f}},
      {M::Radial180, 2, false, 1.0f, 1.0f, {0.5f, 0.5f}},
  };
  for (const Case& c : cases) {
    // Names the case in any failure, as the loop would otherwise hide which row it came from.
    SCOPED_TRACE(testing::Message() << "method " << static_cast<int>(c.method) << " origin "
                                    << c.origin << " cw " << c.clockwise << " amount " << c.amount);
    const std::vector<Vec2> p = FillPolygon(c.method, c.origin, c.clockwise, c.amount);
    EXPECT_NEAR(Area(p), c.area, 1e-4f);
    const Vec2 centroid = Centroid(p);
    EXPECT_NEAR(centroid.x, c.centroid.x, 1e-3f);
    EXPECT_NEAR(centroid.y, c.centroid.y, 1e-3f);
    // Every corner must stay inside the unit square, apart from rounding.
    for (Vec2 v : p) {
      EXPECT_GE(v.x, -1e-5f);
      EXPECT_LE(v.x, 1 + 1e-5f);
      EXPECT_GE(v.y, -1e-5f);
      EXPECT_LE(v.y, 1 + 1e-5f);
    }
  }
}

TEST(ImageFillTest, RadialFillsGrowSteadilyAndNothingShowsAtZero) {
  using M = Image::FillMethod;
  for (M m : {M::Radial90, M::Radial180, M::Radial360}) {
    SCOPED_TRACE(static_cast<int>(m));
    EXPECT_TRUE(FillPolygon(m, 0, true, 0.0f).empty());
    float last = 0.0f;
    // Starts at 1 because the comparison is strict and the previous area is 0. Each step adds
    // 0.05, and the last, 20 / 20, must fill the whole square.
    for (int i = 1; i <= 20; ++i) {
      const float a = Area(FillPolygon(m, 1, true, i / 20.0f));
      EXPECT_GT(a, last);
      last = a;
    }
    EXPECT_NEAR(last, 1.0f, 1e-4f);
  }
}

}  // namespace
}  // namespace frontend_test
