#pragma once

#include "engine/physics/Collider.h"

namespace engine {

// A capsule around `center` along one axis of the object (0 X, 1 Y, 2 Z); `height` counts
// both caps, so a height below twice the radius makes a sphere.
class CapsuleCollider : public Collider {
 public:
  Vec3 center() const { return center_; }
  void center(const Vec3& v) {
    center_ = v;
    ShapeChanged();
  }
  float radius() const { return radius_; }
  void radius(float r) {
    radius_ = r;
    ShapeChanged();
  }
  float height() const { return height_; }
  void height(float h) {
    height_ = h;
    ShapeChanged();
  }
  int direction() const { return direction_; }
  void direction(int axis) {
    direction_ = axis < 0 || axis > 2 ? 1 : axis;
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
