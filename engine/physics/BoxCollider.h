#pragma once

#include "engine/physics/Collider.h"

namespace engine {

// A box of `size` around `center`, both in the object's own space. A size needs every axis
// above 0.
class BoxCollider : public Collider {
 public:
  Vec3 center() const { return center_; }
  void center(const Vec3& v) {
    if (!Finite("center", v)) return;
    center_ = v;
    ShapeChanged();
  }
  Vec3 size() const { return size_; }
  void size(const Vec3& v) {
    if (!Size("size", v)) return;
    size_ = v;
    ShapeChanged();
  }

  ColliderShape Shape() const override {
    ColliderShape s;
    s.kind = ColliderShape::Kind::Box;
    s.center = center_;
    s.size = size_;
    return s;
  }

 private:
  Vec3 center_{0.0f};
  Vec3 size_{1.0f};
};

}  // namespace engine
