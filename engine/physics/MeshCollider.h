#pragma once

#include <memory>

#include "engine/physics/Collider.h"

namespace engine {

// A collider made of triangles. Static colliders use the triangles as they are; on a rigid
// body (which needs a closed solid) the mesh's convex hull stands in, as it does when `convex`
// is set. Without a mesh it judges nothing.
class MeshCollider : public Collider {
 public:
  const std::shared_ptr<const CollisionMesh>& sharedMesh() const { return mesh_; }
  void sharedMesh(std::shared_ptr<const CollisionMesh> mesh) {
    mesh_ = std::move(mesh);
    ShapeChanged();
  }
  // Copies the arrays of a drawn mesh (vertices, three indices a triangle).
  void SetMesh(std::vector<Vec3> vertices, std::vector<uint32_t> triangles) {
    sharedMesh(std::make_shared<const CollisionMesh>(
        CollisionMesh{std::move(vertices), std::move(triangles)}));
  }
  bool convex() const { return convex_; }
  void convex(bool value) {
    convex_ = value;
    ShapeChanged();
  }

  ColliderShape Shape() const override {
    ColliderShape s;
    s.kind = ColliderShape::Kind::Mesh;
    s.mesh = mesh_;
    s.convex = convex_;
    return s;
  }

 private:
  std::shared_ptr<const CollisionMesh> mesh_;
  bool convex_ = false;
};

}  // namespace engine
