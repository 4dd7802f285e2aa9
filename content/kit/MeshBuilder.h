#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Math.h"

namespace engine {
class Mesh;
class Texture;
}  // namespace engine

// Meshes put together face by face for the generated art, built once and shared by every copy
// that looks alike. Several colours of one low-poly part share a mesh through a small palette
// texture: each face samples the middle of one cell, so a whole part is one draw.
namespace content::art {

// One point of a prism's side profile: z along the length, y up, and the half width there.
struct Section {
  float z = 0.0f, y = 0.0f, halfWidth = 0.0f;
};

// A planar four-cornered face, its corners named by (u, v): p00 lower rear or left, p10 along
// u, p01 along v, p11 opposite; a patch of it is given in those fractions.
struct Face {
  engine::Vec3 p00, p10, p01, p11;
  engine::Vec3 At(float u, float v) const;
};

// A face is given by its corners and turned to face its outward side whatever their order. Faces
// take one of two forms: flat-shaded ones, each triangle its own corners with the normal of its
// plane and the current palette cell; and textured ones, a texture coordinate for each corner,
// the corners shared by the face's triangles and `normal` as given.
class MeshBuilder {
 public:
  // Vertices are stored relative to `origin`: the position of the object that draws them.
  explicit MeshBuilder(const engine::Vec3& origin = engine::Vec3(0.0f)) : origin_(origin) {}

  // The texture coordinate the flat-shaded faces that follow use (a palette cell).
  void Uv(const engine::Vec2& uv) { uv_ = uv; }

  // One flat triangle; its winding is turned so that it faces along `outward`. A triangle
  // without area is left out.
  void Triangle(engine::Vec3 a, engine::Vec3 b, engine::Vec3 c, const engine::Vec3& outward);
  void TriangleUv(engine::Vec3 a, engine::Vec2 ua, engine::Vec3 b, engine::Vec2 ub, engine::Vec3 c,
                  engine::Vec2 uc, const engine::Vec3& outward);
  // Corners in order round the quad.
  void Quad(const engine::Vec3& a, const engine::Vec3& b, const engine::Vec3& c,
            const engine::Vec3& d, const engine::Vec3& outward);
  // A convex side profile extruded both ways along x, each point at its own half width.
  void Prism(const std::vector<Section>& profile, float xShift = 0.0f);
  void Block(const engine::Vec3& centre, const engine::Vec3& size);
  // The part [u0, u1] x [v0, v1] of a face, lifted `lift` along its outward side.
  void Patch(const Face& face, float u0, float u1, float v0, float v1, const engine::Vec3& outward,
             float lift = 0.012f);

  // Textured faces: a four-cornered one, corners a, b, c, d in order round it, and a triangle.
  void Quad(const engine::Vec3& a, const engine::Vec3& b, const engine::Vec3& c,
            const engine::Vec3& d, const engine::Vec3& normal, const engine::Vec2& ta,
            const engine::Vec2& tb, const engine::Vec2& tc, const engine::Vec2& td);
  void Triangle(const engine::Vec3& a, const engine::Vec3& b, const engine::Vec3& c,
                const engine::Vec3& normal, const engine::Vec2& ta, const engine::Vec2& tb,
                const engine::Vec2& tc);
  // A textured rectangle on a plane: centre, its right and up half-axes, the texture rectangle;
  // it faces the viewer who sees `halfRight` to the right and `halfUp` up.
  void Panel(const engine::Vec3& centre, const engine::Vec3& halfRight, const engine::Vec3& halfUp,
             const engine::Vec2& uvMin, const engine::Vec2& uvMax);

  bool empty() const { return idx_.empty(); }
  size_t triangleCount() const { return idx_.size() / 3; }
  std::shared_ptr<engine::Mesh> Make(const std::string& name) const;

 private:
  uint32_t Add(const engine::Vec3& p, const engine::Vec3& n, const engine::Vec2& uv);

  engine::Vec3 origin_;
  engine::Vec2 uv_{0.5f, 0.5f};
  std::vector<engine::Vec3> pos_, nrm_;
  std::vector<engine::Vec2> uvs_;
  std::vector<uint32_t> idx_;
};

// A palette of up to 16 colours, 4 x 4 cells; CellUv(i) is the middle of cell i.
std::shared_ptr<engine::Texture> PaletteTexture(const std::string& name,
                                                const std::vector<engine::Color>& colours);
engine::Vec2 CellUv(int cell);

}  // namespace content::art
