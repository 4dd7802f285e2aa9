#pragma once

#include "engine/math/Math.h"

namespace engine {

// An axis-aligned box given by its centre and half size (extents never negative).
struct Bounds {
  Vec3 center{0.0f};
  Vec3 extents{0.0f};

  Bounds() = default;
  Bounds(const Vec3& c, const Vec3& size) : center(c), extents(glm::abs(size) * 0.5f) {}
  static Bounds FromMinMax(const Vec3& mn, const Vec3& mx) {
    return Bounds((mn + mx) * 0.5f, mx - mn);
  }

  bool operator==(const Bounds&) const = default;
  Vec3 size() const { return extents * 2.0f; }
  void size(const Vec3& s) { extents = glm::abs(s) * 0.5f; }
  Vec3 min() const { return center - extents; }
  Vec3 max() const { return center + extents; }
  void SetMinMax(const Vec3& mn, const Vec3& mx) { *this = FromMinMax(mn, mx); }

  // Grows to hold the point or the other box.
  void Encapsulate(const Vec3& p) { SetMinMax(glm::min(min(), p), glm::max(max(), p)); }
  void Encapsulate(const Bounds& b) {
    SetMinMax(glm::min(min(), b.min()), glm::max(max(), b.max()));
  }
  void Expand(float amount) { extents += Vec3(amount * 0.5f); }
  bool Contains(const Vec3& p) const {
    const Vec3 mn = min(), mx = max();
    return p.x >= mn.x && p.x <= mx.x && p.y >= mn.y && p.y <= mx.y && p.z >= mn.z && p.z <= mx.z;
  }
  bool Intersects(const Bounds& b) const {
    const Vec3 d = glm::abs(center - b.center), e = extents + b.extents;
    return d.x <= e.x && d.y <= e.y && d.z <= e.z;
  }
  // The eight corners, lower face first.
  void Corners(Vec3 out[8]) const {
    const Vec3 mn = min(), mx = max();
    for (int i = 0; i < 8; ++i) {
      out[i] = {(i & 1) ? mx.x : mn.x, (i & 4) ? mx.y : mn.y, (i & 2) ? mx.z : mn.z};
    }
  }
  // The axis-aligned box around this box carried by a matrix (a renderer's world bounds).
  Bounds Transformed(const Mat4& m) const {
    Vec3 c[8];
    Corners(c);
    Vec3 p = Vec3(m * Vec4(c[0], 1.0f));
    Bounds out(p, Vec3(0.0f));
    for (int i = 1; i < 8; ++i) out.Encapsulate(Vec3(m * Vec4(c[i], 1.0f)));
    return out;
  }
};

}  // namespace engine
