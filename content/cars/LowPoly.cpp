/*
 * Gathers flat-shaded triangles into parallel position, normal and uv arrays, then hands them to
 * an engine mesh in Make. Every shape method ends in TriangleUv, the one place that drops slivers,
 * settles the winding and subtracts the origin. Uv colours only the faces added after it, so it is
 * called before the shape it is meant for. PaletteTexture and CellUv number their cells alike, so
 * colour i of the list is what CellUv(i) samples.
 */
#include "content/cars/LowPoly.h"

#include <map>

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"

namespace content::lowpoly {

using engine::Vec2;
using engine::Vec3;

// Blends along u on the bottom and top edges, then along v between the two. Fractions outside 0 to
// 1 are not clamped and land beyond the face.
Vec3 Face::At(float u, float v) const {
  const Vec3 bottom = p00 + (p10 - p00) * u;
  const Vec3 top = p01 + (p11 - p01) * u;
  return bottom + (top - bottom) * v;
}

void MeshBuilder::TriangleUv(Vec3 a, Vec2 ua, Vec3 b, Vec2 ub, Vec3 c, Vec2 uc,
                             const Vec3& outward) {
  // Our meshes face the side where cross(b - a, c - a) points (see engine::Mesh::Box).
  Vec3 n = glm::cross(b - a, c - a);
  const float len = glm::length(n);
  // The length is twice the area; a collapsed triangle has no direction to face, and dividing by
  // it below would spoil the normal.
  if (len < 1e-9f) return;
  // Swapping two corners reverses the winding, and their uvs must move with them. Only the sign of
  // the dot product counts, so `outward` may be rough and of any length.
  if (glm::dot(n, outward) < 0.0f) {
    std::swap(b, c);
    std::swap(ub, uc);
    n = -n;
  }
  n /= len;
  const auto first = static_cast<uint32_t>(pos_.size());
  for (const auto& [p, t] : {std::pair{a, ua}, std::pair{b, ub}, std::pair{c, uc}}) {
    // Vertices are never shared between triangles: each keeps its own face normal, which gives the
    // flat look.
    pos_.push_back(p - origin_);
    nrm_.push_back(n);
    uvs_.push_back(t);
  }
  idx_.insert(idx_.end(), {first, first + 1, first + 2});
}

void MeshBuilder::Triangle(Vec3 a, Vec3 b, Vec3 c, const Vec3& outward) {
  TriangleUv(a, uv_, b, uv_, c, uv_, outward);
}

void MeshBuilder::Quad(const Vec3& a, const Vec3& b, const Vec3& c, const Vec3& d,
                       const Vec3& outward) {
  Triangle(a, b, c, outward);
  Triangle(a, c, d, outward);
}

void MeshBuilder::Prism(const std::vector<Section>& profile, float xShift) {
  const size_t n = profile.size();
  if (n < 3) return;
  float cy = 0.0f, cz = 0.0f;
  for (const Section& s : profile) {
    cy += s.y;
    cz += s.z;
  }
  cy /= static_cast<float>(n);
  cz /= static_cast<float>(n);
  auto at = [&](size_t i, float side) {
    const Section& s = profile[i % n];
    return Vec3(xShift + side * s.halfWidth, s.y, s.z);
  };
  for (float side : {1.0f, -1.0f}) {
    // A fan from point 0 fills the side, which works only for a convex profile: 6 points give 4
    // triangles a side.
    for (size_t i = 1; i + 1 < n; ++i)
      Triangle(at(0, side), at(i, side), at(i + 1, side), Vec3(side, 0.0f, 0.0f));
  }
  for (size_t i = 0; i < n; ++i) {
    const Section& a = profile[i];
    const Section& b = profile[(i + 1) % n];
    // From the mean of the points to the middle of this edge, which points outwards on a convex
    // profile.
    const Vec3 out(0.0f, (a.y + b.y) * 0.5f - cy, (a.z + b.z) * 0.5f - cz);
    Quad(at(i, 1.0f), at(i + 1, 1.0f), at(i + 1, -1.0f), at(i, -1.0f), out);
  }
}

void MeshBuilder::Block(const Vec3& centre, const Vec3& size) {
  const Vec3 h = size * 0.5f;
  auto c = [&](float x, float y, float z) { return centre + Vec3(x * h.x, y * h.y, z * h.z); };
  Quad(c(1, -1, -1), c(1, 1, -1), c(1, 1, 1), c(1, -1, 1), {1, 0, 0});
  Quad(c(-1, -1, -1), c(-1, 1, -1), c(-1, 1, 1), c(-1, -1, 1), {-1, 0, 0});
  Quad(c(-1, 1, -1), c(1, 1, -1), c(1, 1, 1), c(-1, 1, 1), {0, 1, 0});
  Quad(c(-1, -1, -1), c(1, -1, -1), c(1, -1, 1), c(-1, -1, 1), {0, -1, 0});
  Quad(c(-1, -1, 1), c(1, -1, 1), c(1, 1, 1), c(-1, 1, 1), {0, 0, 1});
  Quad(c(-1, -1, -1), c(1, -1, -1), c(1, 1, -1), c(-1, 1, -1), {0, 0, -1});
}

void MeshBuilder::Patch(const Face& face, float u0, float u1, float v0, float v1,
                        const Vec3& outward, float lift) {
  Vec3 n = glm::cross(face.p10 - face.p00, face.p01 - face.p00);
  if (glm::length(n) < 1e-9f) return;
  n = glm::normalize(n);
  if (glm::dot(n, outward) < 0.0f) n = -n;
  // The lift keeps the patch out of the face's own plane, where the two would fight over depth.
  const Vec3 up = n * lift;
  Quad(face.At(u0, v0) + up, face.At(u1, v0) + up, face.At(u1, v1) + up, face.At(u0, v1) + up, n);
}

std::shared_ptr<engine::Mesh> MeshBuilder::Make(const std::string& name) const {
  auto mesh = std::make_shared<engine::Mesh>(name);
  mesh->vertices(pos_);
  mesh->normals(nrm_);
  mesh->uv(uvs_);
  mesh->triangles(idx_);
  return mesh;
}

std::shared_ptr<engine::Texture> PaletteTexture(const std::string& name,
                                                const std::vector<engine::Color>& colours) {
  auto texture = std::make_shared<engine::Texture>(4, 4, name);
  for (int i = 0; i < 16; ++i) {
    // Cells past the end of the list turn white; colours past the sixteenth are ignored.
    engine::Color c = i < static_cast<int>(colours.size()) ? colours[static_cast<size_t>(i)]
                                                           : engine::Color::White();
    c.a = 1.0f;  // an opaque palette keeps the parts in the opaque pass
    texture->SetPixel(i % 4, i / 4, c);
  }
  return texture;
}

Vec2 CellUv(int cell) {
  // Half a cell is added to hit the middle: cell 5 is column 1, row 1, so (0.375, 0.375).
  return {(static_cast<float>(cell % 4) + 0.5f) / 4.0f,
          (static_cast<float>(cell / 4) + 0.5f) / 4.0f};
}

std::shared_ptr<engine::Material> SharedPaint(const std::string& name, const engine::Color& c) {
  static std::map<std::string, std::shared_ptr<engine::Material>> made;
  // A later call with the same name gets the first material, whatever colour it passes.
  auto& m = made[name];
  if (!m) {
    m = std::make_shared<engine::Material>(name);
    m->color(c);
  }
  return m;
}

}  // namespace content::lowpoly
