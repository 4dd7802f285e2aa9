#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/math/Math.h"

namespace engine {

// Triangles for a mesh collider, in the collider object's own space: three indices a triangle.
// Content builds these from the same primitive meshes it draws.
struct CollisionMesh {
  std::vector<Vec3> vertices;
  std::vector<uint32_t> triangles;
};

// What a collider is made of, in its object's own space (before the object's scale). The
// physics layer turns this into the library's shape.
struct ColliderShape {
  enum class Kind { Box, Sphere, Capsule, Mesh };
  Kind kind = Kind::Box;
  Vec3 center{0.0f};
  Vec3 size{1.0f};      // box
  float radius = 0.5f;  // sphere, capsule
  float height = 2.0f;  // capsule, caps included
  int direction = 1;    // capsule axis: 0 X, 1 Y, 2 Z
  std::shared_ptr<const CollisionMesh> mesh;
  bool convex = false;  // mesh: use its convex hull (always so on a moving body)
};

}  // namespace engine
