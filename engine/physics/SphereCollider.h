#pragma once

#include "engine/physics/Collider.h"

namespace engine {

// A sphere around `center`; the largest axis of the object's scale scales the radius, which
// must be above 0.
class SphereCollider : public Collider {
 public:
  Vec3 center() const { return center_; }
  void center(const Vec3& v) {
    if (!Finite("center", v)) return;
    center_ = v;
    ShapeChanged();
  }
  float radius() const { return radius_; }
  void radius(float r) {
    if (!Length("radius", r, false)) return;
    radius_ = r;
    ShapeChanged();
  }

  ColliderShape Shape() const override {
    ColliderShape s;
    s.kind = ColliderShape::Kind::Sphere;
    s.center = center_;
    s.radius = radius_;
    return s;
  }

 private:
  Vec3 center_{0.0f};
  float radius_ = 0.5f;
};

}  // namespace engine
