#pragma once

#include "engine/math/Math.h"

namespace engine {

// A half-line from an origin along a unit direction (a zero direction stays zero).
struct Ray {
  Vec3 origin{0.0f};
  Vec3 direction{0.0f, 0.0f, 1.0f};

  Ray() = default;
  Ray(const Vec3& o, const Vec3& d) : origin(o), direction(Vector3::Normalize(d)) {}
  Vec3 GetPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace engine
