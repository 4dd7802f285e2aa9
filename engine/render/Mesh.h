#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Bounds.h"
#include "engine/math/Math.h"

namespace engine {

// Triangle geometry in the object's own space: vertices with normals and texture coordinates,
// and indices, three a triangle, wound clockwise when seen from the front (outside), as in our
// left-handed frame; the GL drawer converts at the very end. The bounds follow the vertices
// whenever they are set.
class Mesh {
 public:
  explicit Mesh(std::string name = "Mesh") : name_(std::move(name)) {}

  const std::string& name() const { return name_; }
  void name(std::string value) { name_ = std::move(value); }

  const std::vector<Vec3>& vertices() const { return vertices_; }
  void vertices(std::vector<Vec3> v);
  const std::vector<Vec3>& normals() const { return normals_; }
  void normals(std::vector<Vec3> n) {
    normals_ = std::move(n);
    ++revision_;
  }
  const std::vector<Vec2>& uv() const { return uv_; }
  void uv(std::vector<Vec2> t) {
    uv_ = std::move(t);
    ++revision_;
  }
  const std::vector<uint32_t>& triangles() const { return triangles_; }
  // Refused with an error when the count is not a multiple of three or an index is out of range.
  bool triangles(std::vector<uint32_t> indices);

  const Bounds& bounds() const { return bounds_; }
  // Counts geometry changes, so a drawer knows when its uploaded copy is stale.
  uint64_t revision() const { return revision_; }
  void RecalculateBounds();

  // Primitive shapes centred on the origin: a box of the given size; a sphere of the given
  // radius; an upright cylinder (axis +Y); a quad in the XY plane facing -Z (towards a camera
  // that looks along +Z).
  static std::shared_ptr<Mesh> Box(const Vec3& size = Vector3::one);
  static std::shared_ptr<Mesh> Sphere(float radius = 0.5f, int longitudes = 24, int latitudes = 16);
  static std::shared_ptr<Mesh> Cylinder(float radius = 0.5f, float height = 2.0f, int sides = 24);
  static std::shared_ptr<Mesh> Quad(const Vec2& size = {1.0f, 1.0f});

 private:
  std::string name_;
  std::vector<Vec3> vertices_;
  std::vector<Vec3> normals_;
  std::vector<Vec2> uv_;
  std::vector<uint32_t> triangles_;
  Bounds bounds_;
  uint64_t revision_ = 0;
};

}  // namespace engine
