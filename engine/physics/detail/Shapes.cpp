/*
 * Turns collider descriptions into Bullet shapes and gives each role its collision filter bits.
 * GroupOf says what an object is and MaskOf what it may meet, and the two have to change together.
 * BuildShape bakes the scale into the geometry and returns a holder with the shape and a volume; a
 * holder without a shape means nothing could be built.
 */
#include <BulletCollision/CollisionShapes/btBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btConvexHullShape.h>
#include <BulletCollision/CollisionShapes/btTriangleMesh.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/physics/detail/Impl.h"

namespace engine::physics_detail {

int GroupOf(Role role, bool kinematic) {
  switch (role) {
    case Role::Body: return kinematic ? Groups::kKinematic : Groups::kDynamic;
    case Role::StaticSolid: return Groups::kStaticSolid;
    case Role::Proxy: return Groups::kProxy;
    case Role::BodyTrigger: return Groups::kBodyTrigger;
    case Role::StaticTrigger: return Groups::kStaticTrigger;
  }
  return 0;
}

// Bullet's default filter pairs two objects only when each one's group is in the other's mask, so
// every entry needs its mirror: StaticSolid lists kBodyTrigger and BodyTrigger lists kStaticSolid.
// Dropping either side stops the pair.
int MaskOf(Role role, bool kinematic) {
  using namespace Groups;
  switch (role) {
    // Kinematic bodies push dynamic ones only; triggers see them through their proxies.
    case Role::Body: return kinematic ? kDynamic : (kDynamic | kKinematic | kStaticSolid);
    case Role::StaticSolid: return kDynamic | kBodyTrigger;
    case Role::Proxy: return kBodyTrigger | kStaticTrigger;
    case Role::BodyTrigger: return kProxy | kStaticSolid | kBodyTrigger | kStaticTrigger;
    case Role::StaticTrigger: return kProxy | kBodyTrigger;
  }
  return 0;
}

namespace {
// Floor for half extents, radii and the sides of a mesh's box, so a zero size or scale still gives
// a positive volume.
constexpr float kMinExtent = 1e-4f;

float MaxAbs(float a, float b) { return std::max(std::fabs(a), std::fabs(b)); }
}  // namespace

ShapeHolder BuildShape(const ColliderShape& s, const Vec3& scale, bool onBody, std::string* why) {
  ShapeHolder h;
  const Vec3 sc = glm::abs(scale);
  switch (s.kind) {
    case ColliderShape::Kind::Box: {
      const Vec3 half = glm::max(glm::abs(s.size * sc) * 0.5f, Vec3(kMinExtent));
      h.shape = std::make_unique<btBoxShape>(ToBt(half));
      h.volume = 8.0f * half.x * half.y * half.z;
      break;
    }
    case ColliderShape::Kind::Sphere: {
      const float r = std::max(std::fabs(s.radius) * std::max({sc.x, sc.y, sc.z}), kMinExtent);
      h.shape = std::make_unique<btSphereShape>(r);
      h.volume = 4.0f / 3.0f * kPi * r * r * r;
      break;
    }
    case ColliderShape::Kind::Capsule: {
      const int axis = s.direction < 0 || s.direction > 2 ? 1 : s.direction;
      const float across = axis == 0   ? MaxAbs(sc.y, sc.z)
                           : axis == 1 ? MaxAbs(sc.x, sc.z)
                                       : MaxAbs(sc.x, sc.y);
      const float r = std::max(std::fabs(s.radius) * across, kMinExtent);
      const float length = std::fabs(s.height) * sc[axis];
      // The height includes both caps, while Bullet takes the distance between the cap centres. At
      // scale 1 with radius 0.5, height 2 gives a cylinder of 1, and height 0.8 gives 0, which is
      // a sphere.
      const float cylinder = std::max(0.0f, length - 2.0f * r);
      if (axis == 0) {
        h.shape = std::make_unique<btCapsuleShapeX>(r, cylinder);
      } else if (axis == 1) {
        h.shape = std::make_unique<btCapsuleShape>(r, cylinder);
      } else {
        h.shape = std::make_unique<btCapsuleShapeZ>(r, cylinder);
      }
      h.volume = kPi * r * r * (cylinder + 4.0f / 3.0f * r);
      break;
    }
    case ColliderShape::Kind::Mesh: {
      if (!s.mesh) return h;  // not given yet: nothing to say
      if (s.mesh->triangles.size() < 3 || s.mesh->vertices.empty()) {
        if (why) *why = "its mesh has no triangles";
        return h;
      }
      const auto& v = s.mesh->vertices;
      const auto& t = s.mesh->triangles;
      if (t.size() % 3 != 0 ||
          std::any_of(t.begin(), t.end(), [&](uint32_t i) { return i >= v.size(); })) {
        if (why) *why = "its triangle indices do not fit its vertices";
        return h;
      }
      Vec3 lo(INFINITY), hi(-INFINITY);
      for (const Vec3& p : v) {
        lo = glm::min(lo, p * scale);
        hi = glm::max(hi, p * scale);
      }
      const Vec3 extent = hi - lo;
      // This is the volume of the bounding box, not of the mesh: a flat 10 by 10 mesh counts as 10
      // x 10 x 0.0001 = 0.01.
      h.volume = std::max(extent.x, kMinExtent) * std::max(extent.y, kMinExtent) *
                 std::max(extent.z, kMinExtent);
      // Bullet's BVH triangle mesh is meant for objects that do not move, so on a body even a
      // concave mesh becomes its convex hull, hollows filled in.
      if (s.convex || onBody) {
        auto hull = std::make_unique<btConvexHullShape>();
        for (const Vec3& p : v) hull->addPoint(ToBt(p * scale), false);
        hull->recalcLocalAabb();
        hull->setMargin(0.01f);
        h.shape = std::move(hull);
      } else {
        h.triangles = std::make_unique<btTriangleMesh>(true, false);
        for (size_t i = 0; i + 2 < t.size(); i += 3) {
          h.triangles->addTriangle(ToBt(v[t[i]] * scale), ToBt(v[t[i + 1]] * scale),
                                   ToBt(v[t[i + 2]] * scale), true);
        }
        // The shape keeps a raw pointer to the triangles, so the holder carries both and the
        // triangles must outlive the shape.
        h.shape = std::make_unique<btBvhTriangleMeshShape>(h.triangles.get(), true);
      }
      break;
    }
  }
  return h;
}

}  // namespace engine::physics_detail
