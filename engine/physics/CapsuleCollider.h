#pragma once

#include "engine/physics/Collider.h"

namespace engine {

// A capsule around `center` along one axis of the object (0 X, 1 Y, 2 Z); `height` counts
// both caps, so a height below twice the radius makes a sphere. The radius must be above 0, the
// height at least 0; another axis number keeps the old axis.
class CapsuleCollider : public Collider {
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
  float height() const { return height_; }
  void height(float h) {
    if (!Length("height", h, true)) return;
    height_ = h;
    ShapeChanged();
  }
  int direction() const { return direction_; }
  void direction(int axis) {
    if (!Axis(axis)) return;
    direction_ = axis;
    ShapeChanged();
  }

  ColliderShape Shape() const override {
    ColliderShape s;
    s.kind = ColliderShape::Kind::Capsule;
    s.center = center_;
    s.radius = radius_;
    s.height = height_;
    s.direction = direction_;
    return s;
  }

 private:
  Vec3 center_{0.0f};
  float radius_ = 0.5f;
  float height_ = 2.0f;
  int direction_ = 1;
};

}  // namespace engine
