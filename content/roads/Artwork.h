#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/math/Math.h"

namespace engine {
class Material;
class Mesh;
class Texture;
}  // namespace engine

// Materials and meshes in code for the city's art, made once and shared by every copy that looks
// alike (its pictures are painted with content/kit/Painter.h).
namespace content::art {

// A material showing `texture` in white light, and a plain coloured one.
std::shared_ptr<engine::Material> Textured(const std::string& name,
                                           std::shared_ptr<engine::Texture> texture);
std::shared_ptr<engine::Material> Plain(const std::string& name, const engine::Color& color);

// Flat faces for a mesh. A face is given by its corners as a viewer in front of it sees them and
// turned to face `normal` whatever their order.
class MeshBuilder {
 public:
  // A four-cornered face, corners a, b, c, d in order round it, a texture coordinate for each.
  void Quad(const engine::Vec3& a, const engine::Vec3& b, const engine::Vec3& c,
            const engine::Vec3& d, const engine::Vec3& normal, const engine::Vec2& ta,
            const engine::Vec2& tb, const engine::Vec2& tc, const engine::Vec2& td);
  void Triangle(const engine::Vec3& a, const engine::Vec3& b, const engine::Vec3& c,
                const engine::Vec3& normal, const engine::Vec2& ta, const engine::Vec2& tb,
                const engine::Vec2& tc);
  // A rectangle on a plane: centre, its right and up half-axes, the texture rectangle.
  void Panel(const engine::Vec3& centre, const engine::Vec3& halfRight, const engine::Vec3& halfUp,
             const engine::Vec2& uvMin, const engine::Vec2& uvMax);
  bool empty() const { return indices_.empty(); }
  std::shared_ptr<engine::Mesh> Make(const std::string& name);

 private:
  uint32_t Add(const engine::Vec3& p, const engine::Vec3& n, const engine::Vec2& uv);

  std::vector<engine::Vec3> vertices_, normals_;
  std::vector<engine::Vec2> uv_;
  std::vector<uint32_t> indices_;
};

}  // namespace content::art
