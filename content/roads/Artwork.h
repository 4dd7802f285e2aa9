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

// Drawing in code for the city's art: a picture painted shape by shape into a texture, and a
// mesh put together face by face. Both are made once and shared by every copy that looks alike.
namespace content::art {

// A picture in unit coordinates: (0, 0) its lower left corner, (1, 1) its upper right. Shapes
// are drawn with soft edges one pixel wide, each over what is there.
class Picture {
 public:
  Picture(int width, int height, const engine::Color& background);

  void Rect(const engine::Vec2& min, const engine::Vec2& max, const engine::Color& color);
  // A convex polygon, its corners in either order.
  void Polygon(const std::vector<engine::Vec2>& corners, const engine::Color& color);
  // A regular polygon with `sides` round `centre`, a corner at the top (or a side, `sideUp`).
  void Regular(const engine::Vec2& centre, float radius, int sides, const engine::Color& color,
               bool sideUp = false);
  void Disc(const engine::Vec2& centre, float radius, const engine::Color& color);
  // A line `width` wide from `a` to `b`, round at its ends.
  void Line(const engine::Vec2& a, const engine::Vec2& b, float width, const engine::Color& color);
  // Block capitals and digits (the digits and A, I, N, O, P, S, T) centred on `centre`, `height`
  // tall; another character leaves a space.
  void Text(const std::string& text, const engine::Vec2& centre, float height,
            const engine::Color& color);

  // The finished texture.
  std::shared_ptr<engine::Texture> Texture(const std::string& name) const;

 private:
  // Blends `color` in where `distance` (in unit coordinates, negative inside) says the shape is.
  template <typename Distance>
  void Shade(const engine::Vec2& min, const engine::Vec2& max, const engine::Color& color,
             Distance distance);

  int width_, height_;
  std::vector<engine::Color> pixels_;
};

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
