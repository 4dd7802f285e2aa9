#include "engine/render/Mesh.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"

namespace engine {

void Mesh::vertices(std::vector<Vec3> v) {
  vertices_ = std::move(v);
  ++revision_;
  RecalculateBounds();
}

bool Mesh::triangles(std::vector<uint32_t> indices) {
  if (indices.size() % 3 != 0) {
    Log::Error("Mesh '{}': {} indices do not make whole triangles", name_, indices.size());
    return false;
  }
  for (uint32_t i : indices) {
    if (i >= vertices_.size()) {
      Log::Error("Mesh '{}': index {} is past the {} vertices", name_, i, vertices_.size());
      return false;
    }
  }
  triangles_ = std::move(indices);
  ++revision_;
  return true;
}

void Mesh::RecalculateBounds() {
  if (vertices_.empty()) {
    bounds_ = Bounds();
    return;
  }
  Vec3 mn = vertices_[0], mx = vertices_[0];
  for (const Vec3& p : vertices_) {
    mn = glm::min(mn, p);
    mx = glm::max(mx, p);
  }
  bounds_ = Bounds::FromMinMax(mn, mx);
}

namespace {

// Builds a mesh from flat lists; every primitive below goes through here.
struct Builder {
  std::vector<Vec3> v, n;
  std::vector<Vec2> t;
  std::vector<uint32_t> idx;

  uint32_t Add(const Vec3& p, const Vec3& normal, const Vec2& uv) {
    v.push_back(p);
    n.push_back(normal);
    t.push_back(uv);
    return static_cast<uint32_t>(v.size() - 1);
  }
  // A face seen from the front: top-left, top-right, bottom-right, bottom-left.
  void Quad(uint32_t tl, uint32_t tr, uint32_t br, uint32_t bl) {
    idx.insert(idx.end(), {tl, tr, br, tl, br, bl});
  }
  std::shared_ptr<Mesh> Make(std::string name) {
    auto m = std::make_shared<Mesh>(std::move(name));
    m->vertices(std::move(v));
    m->normals(std::move(n));
    m->uv(std::move(t));
    m->triangles(std::move(idx));
    return m;
  }
};

}  // namespace

std::shared_ptr<Mesh> Mesh::Box(const Vec3& size) {
  Builder b;
  const Vec3 h = size * 0.5f;
  // Each face by its outward normal and the up direction of a viewer facing it.
  const Vec3 normals[6] = {Vector3::forward, Vector3::back, Vector3::right,
                           Vector3::left,    Vector3::up,   Vector3::down};
  const Vec3 ups[6] = {Vector3::up, Vector3::up,      Vector3::up,
                       Vector3::up, Vector3::forward, Vector3::back};
  for (int f = 0; f < 6; ++f) {
    const Vec3 nrm = normals[f], up = ups[f];
    // In our left-handed frame the viewer's right is up x view direction (view = -normal).
    const Vec3 right = glm::cross(up, -nrm);
    auto corner = [&](float sx, float sy) { return (nrm + right * sx + up * sy) * h; };
    const uint32_t tl = b.Add(corner(-1, 1), nrm, {0, 1});
    const uint32_t tr = b.Add(corner(1, 1), nrm, {1, 1});
    const uint32_t br = b.Add(corner(1, -1), nrm, {1, 0});
    const uint32_t bl = b.Add(corner(-1, -1), nrm, {0, 0});
    b.Quad(tl, tr, br, bl);
  }
  return b.Make("Box");
}

std::shared_ptr<Mesh> Mesh::Sphere(float radius, int longitudes, int latitudes) {
  longitudes = std::max(3, longitudes);
  latitudes = std::max(2, latitudes);
  Builder b;
  // Rings from the top pole down; column `longitudes` repeats column 0 for the texture seam.
  for (int lat = 0; lat <= latitudes; ++lat) {
    const float polar = kPi * lat / latitudes;
    for (int lon = 0; lon <= longitudes; ++lon) {
      const float az = 2.0f * kPi * lon / longitudes;
      // Azimuth turns +Z towards -X, so columns run to the viewer's right seen from outside.
      const Vec3 dir{-std::sin(polar) * std::sin(az), std::cos(polar),
                     std::sin(polar) * std::cos(az)};
      b.Add(dir * radius, dir,
            {static_cast<float>(lon) / longitudes, 1.0f - static_cast<float>(lat) / latitudes});
    }
  }
  const uint32_t row = static_cast<uint32_t>(longitudes + 1);
  for (int lat = 0; lat < latitudes; ++lat) {
    for (int lon = 0; lon < longitudes; ++lon) {
      const uint32_t tl = lat * row + lon, tr = tl + 1, bl = tl + row, br = bl + 1;
      // Degenerate triangles at the poles are dropped.
      if (lat != 0) b.idx.insert(b.idx.end(), {tl, tr, br});
      if (lat != latitudes - 1) b.idx.insert(b.idx.end(), {tl, br, bl});
    }
  }
  return b.Make("Sphere");
}

std::shared_ptr<Mesh> Mesh::Cylinder(float radius, float height, int sides) {
  sides = std::max(3, sides);
  Builder b;
  const float hy = height * 0.5f;
  for (int i = 0; i <= sides; ++i) {
    const float az = 2.0f * kPi * i / sides;
    const Vec3 dir{-std::sin(az), 0.0f, std::cos(az)};
    const float u = static_cast<float>(i) / sides;
    b.Add(dir * radius + Vec3(0, hy, 0), dir, {u, 1});
    b.Add(dir * radius - Vec3(0, hy, 0), dir, {u, 0});
  }
  for (int i = 0; i < sides; ++i) {
    const uint32_t tl = 2 * i, bl = tl + 1, tr = tl + 2, br = tl + 3;
    b.Quad(tl, tr, br, bl);
  }
  // Caps as fans around a centre vertex.
  for (int cap = 0; cap < 2; ++cap) {
    const float y = cap == 0 ? hy : -hy;
    const Vec3 nrm = cap == 0 ? Vector3::up : Vector3::down;
    const uint32_t centre = b.Add({0, y, 0}, nrm, {0.5f, 0.5f});
    const uint32_t first = static_cast<uint32_t>(b.v.size());
    for (int i = 0; i <= sides; ++i) {
      const float az = 2.0f * kPi * i / sides;
      b.Add({-std::sin(az) * radius, y, std::cos(az) * radius}, nrm,
            {0.5f - 0.5f * std::sin(az), 0.5f + 0.5f * std::cos(az)});
    }
    for (int i = 0; i < sides; ++i) {
      const uint32_t a = first + i, c = first + i + 1;
      // Seen from above the azimuth runs anticlockwise; from below it runs the other way.
      if (cap == 0) {
        b.idx.insert(b.idx.end(), {centre, c, a});
      } else {
        b.idx.insert(b.idx.end(), {centre, a, c});
      }
    }
  }
  return b.Make("Cylinder");
}

std::shared_ptr<Mesh> Mesh::Quad(const Vec2& size) {
  Builder b;
  const Vec2 h = size * 0.5f;
  const uint32_t tl = b.Add({-h.x, h.y, 0}, Vector3::back, {0, 1});
  const uint32_t tr = b.Add({h.x, h.y, 0}, Vector3::back, {1, 1});
  const uint32_t br = b.Add({h.x, -h.y, 0}, Vector3::back, {1, 0});
  const uint32_t bl = b.Add({-h.x, -h.y, 0}, Vector3::back, {0, 0});
  b.Quad(tl, tr, br, bl);
  return b.Make("Quad");
}

}  // namespace engine
