#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Math.h"

namespace engine {
class Material;
class Mesh;
class Texture;
}  // namespace engine

// Flat-shaded low-poly meshes for the cars and people, built once and shared by every copy.
// Several colours of one part share a mesh through a small palette texture: each face samples
// the middle of one cell, so a whole part is one draw.
namespace content::lowpoly {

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

class MeshBuilder {
 public:
  // Vertices are stored relative to `origin`: the position of the object that draws them.
  explicit MeshBuilder(const engine::Vec3& origin = engine::Vec3(0.0f)) : origin_(origin) {}

  // The texture coordinate the faces that follow use (a palette cell).
  void Uv(const engine::Vec2& uv) { uv_ = uv; }

  // One flat triangle; its winding is turned so that it faces along `outward`.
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

  size_t triangleCount() const { return idx_.size() / 3; }
  std::shared_ptr<engine::Mesh> Make(const std::string& name) const;

 private:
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

// One shared plain material per name (its colour is set when it is first made).
std::shared_ptr<engine::Material> SharedPaint(const std::string& name, const engine::Color& c);

}  // namespace content::lowpoly
