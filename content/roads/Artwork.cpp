#include "content/roads/Artwork.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"

namespace content::art {

using engine::Color;
using engine::Vec2;
using engine::Vec3;

std::shared_ptr<engine::Material> Textured(const std::string& name,
                                           std::shared_ptr<engine::Texture> texture) {
  auto material = std::make_shared<engine::Material>(name);
  material->mainTexture(std::move(texture));
  return material;
}

std::shared_ptr<engine::Material> Plain(const std::string& name, const Color& color) {
  auto material = std::make_shared<engine::Material>(name);
  material->color(color);
  return material;
}

uint32_t MeshBuilder::Add(const Vec3& p, const Vec3& n, const Vec2& uv) {
  vertices_.push_back(p);
  normals_.push_back(n);
  uv_.push_back(uv);
  return static_cast<uint32_t>(vertices_.size() - 1);
}

void MeshBuilder::Triangle(const Vec3& a, const Vec3& b, const Vec3& c, const Vec3& normal,
                           const Vec2& ta, const Vec2& tb, const Vec2& tc) {
  const uint32_t ia = Add(a, normal, ta), ib = Add(b, normal, tb), ic = Add(c, normal, tc);
  // Our meshes wind so that the cross product of the first two edges points outwards.
  if (glm::dot(glm::cross(b - a, c - a), normal) >= 0.0f) {
    indices_.insert(indices_.end(), {ia, ib, ic});
  } else {
    indices_.insert(indices_.end(), {ia, ic, ib});
  }
}

void MeshBuilder::Quad(const Vec3& a, const Vec3& b, const Vec3& c, const Vec3& d,
                       const Vec3& normal, const Vec2& ta, const Vec2& tb, const Vec2& tc,
                       const Vec2& td) {
  const uint32_t ia = Add(a, normal, ta), ib = Add(b, normal, tb), ic = Add(c, normal, tc),
                 id = Add(d, normal, td);
  if (glm::dot(glm::cross(b - a, c - a), normal) >= 0.0f) {
    indices_.insert(indices_.end(), {ia, ib, ic, ia, ic, id});
  } else {
    indices_.insert(indices_.end(), {ia, ic, ib, ia, id, ic});
  }
}

void MeshBuilder::Panel(const Vec3& centre, const Vec3& halfRight, const Vec3& halfUp,
                        const Vec2& uvMin, const Vec2& uvMax) {
  // The normal faces the viewer who sees `halfRight` to the right: in our left-handed frame
  // that is up x right.
  const Vec3 normal = glm::normalize(glm::cross(halfUp, halfRight));
  Quad(centre - halfRight - halfUp, centre + halfRight - halfUp, centre + halfRight + halfUp,
       centre - halfRight + halfUp, normal, uvMin, {uvMax.x, uvMin.y}, uvMax, {uvMin.x, uvMax.y});
}

std::shared_ptr<engine::Mesh> MeshBuilder::Make(const std::string& name) {
  auto mesh = std::make_shared<engine::Mesh>(name);
  mesh->vertices(std::move(vertices_));
  mesh->normals(std::move(normals_));
  mesh->uv(std::move(uv_));
  mesh->triangles(std::move(indices_));
  vertices_.clear();
  normals_.clear();
  uv_.clear();
  indices_.clear();
  return mesh;
}

}  // namespace content::art
