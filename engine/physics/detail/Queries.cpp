#include <algorithm>
#include <cmath>

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/detail/Impl.h"

// Ray casts against the colliders: static solids and each solid of a body on its own (the
// proxies), triggers when asked.

namespace engine::physics_detail {

namespace {
// Far enough for any scene while keeping the hit fraction precise.
constexpr float kLongestRay = 100000.0f;

// Exact ray tests for boxes and spheres. The library's convex ray casts miss or drift on large
// boxes (a city ground), which a wheel cannot afford. Returns false when the shape is another
// kind; otherwise `fraction` < 0 means no hit. A ray that starts inside hits nothing.
bool ExactRay(const btCollisionObject& obj, const btVector3& from, const btVector3& to,
              btScalar& fraction, btVector3& normal) {
  const btCollisionShape* shape = obj.getCollisionShape();
  const btTransform& tr = obj.getWorldTransform();
  fraction = -1;
  if (shape->getShapeType() == BOX_SHAPE_PROXYTYPE) {
    const btVector3 half = static_cast<const btBoxShape*>(shape)->getHalfExtentsWithMargin();
    const btVector3 o = tr.invXform(from);
    const btVector3 d = tr.getBasis().transpose() * (to - from);
    btScalar enter = -BT_LARGE_FLOAT, exit = BT_LARGE_FLOAT;
    int axis = -1;
    for (int i = 0; i < 3; ++i) {
      if (std::fabs(d[i]) < 1e-12f) {
        if (std::fabs(o[i]) > half[i]) return true;
        continue;
      }
      btScalar t0 = (-half[i] - o[i]) / d[i], t1 = (half[i] - o[i]) / d[i];
      if (t0 > t1) std::swap(t0, t1);
      if (t0 > enter) {
        enter = t0;
        axis = i;
      }
      exit = std::min(exit, t1);
    }
    if (axis < 0 || enter > exit || enter < 0 || enter > 1) return true;
    btVector3 n(0, 0, 0);
    n[axis] = d[axis] > 0 ? -1 : 1;
    fraction = enter;
    normal = tr.getBasis() * n;
    return true;
  }
  if (shape->getShapeType() == SPHERE_SHAPE_PROXYTYPE) {
    const btScalar r = static_cast<const btSphereShape*>(shape)->getRadius();
    const btVector3 o = from - tr.getOrigin(), d = to - from;
    const btScalar a = d.dot(d), b = o.dot(d), c = o.dot(o) - r * r;
    if (c <= 0 || a <= 0) return true;  // inside, or no ray
    const btScalar disc = b * b - a * c;
    if (disc < 0) return true;
    const btScalar t = (-b - std::sqrt(disc)) / a;
    if (t < 0 || t > 1) return true;
    fraction = t;
    normal = (o + d * t).normalized();
    return true;
  }
  return false;
}

struct RayQuery : btCollisionWorld::RayResultCallback {
  struct Hit {
    const btCollisionObject* object;
    btScalar fraction;
    btVector3 normal;
  };

  RayQuery(int layers, const BodyRec* skip) : layerMask(layers), exclude(skip) {}

  bool needsCollision(btBroadphaseProxy* proxy) const override {
    if (!RayResultCallback::needsCollision(proxy)) return false;
    const auto* obj = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    const auto* tag = static_cast<const ObjectTag*>(obj->getUserPointer());
    if (!tag || !tag->collider) return false;
    if (exclude && tag->body == exclude) return false;
    const int layer = tag->collider->collider->gameObject().layer();
    if (layer < 0 || layer > 31 || (layerMask & (1 << layer)) == 0) return false;
    btScalar fraction;
    btVector3 normal(0, 0, 0);
    if (!ExactRay(*obj, from, to, fraction, normal)) return true;  // the library tests it
    if (fraction >= 0) Record(obj, fraction, normal);
    return false;
  }

  void Record(const btCollisionObject* obj, btScalar fraction, const btVector3& n) const {
    if (!found || fraction < best.fraction) best = Hit{obj, fraction, n};
    found = true;
  }

  btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorld) override {
    const btVector3 n =
        normalInWorld ? r.m_hitNormalLocal
                      : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
    // A ray that starts inside a shape reports it at the very start; such a shape is not hit.
    if (r.m_hitFraction <= 0.0f) return m_closestHitFraction;
    m_collisionObject = r.m_collisionObject;
    Record(r.m_collisionObject, r.m_hitFraction, n);
    m_closestHitFraction = best.fraction;
    return m_closestHitFraction;
  }

  int layerMask;
  const BodyRec* exclude;
  btVector3 from{0, 0, 0}, to{0, 0, 0};
  // The nearest so far; a ray cast allocates nothing.
  mutable Hit best{};
  mutable bool found = false;
};

bool Prepare(const Vec3& origin, const Vec3& dir, float maxDistance, Vec3& unit, float& length) {
  const float len = glm::length(dir);
  if (!(len > 1e-12f) || !std::isfinite(len) || !(maxDistance > 0.0f) ||
      !Vector3::IsFinite(origin)) {
    Log::Warning(
        "Ray cast from ({}, {}, {}) along ({}, {}, {}) over {} hits nothing: it needs a "
        "finite origin, a non-zero finite direction and a length above 0",
        origin.x, origin.y, origin.z, dir.x, dir.y, dir.z, maxDistance);
    return false;
  }
  unit = dir / len;
  length = std::min(maxDistance, kLongestRay);
  return true;
}

void Fill(const RayQuery::Hit& h, const Vec3& origin, const Vec3& unit, float length,
          RaycastHit& out) {
  const auto* tag = static_cast<const ObjectTag*>(h.object->getUserPointer());
  out.distance = h.fraction * length;
  out.point = origin + unit * out.distance;
  out.normal = Vector3::Normalize(FromBt(h.normal));
  out.collider = tag->collider->collider;
}

void SetGroups(RayQuery& q, bool queryTriggers) {
  // The library's default convex ray test drifts by centimetres on large boxes (a city ground);
  // the GJK cast stays exact.
  q.m_flags = btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest;
  q.m_collisionFilterGroup = ~0;
  q.m_collisionFilterMask = Groups::kStaticSolid | Groups::kProxy;
  if (queryTriggers) q.m_collisionFilterMask |= Groups::kBodyTrigger | Groups::kStaticTrigger;
}

// Runs the ray from `origin` to `end` against the solids (and the triggers when asked).
void Cast(btCollisionWorld& world, RayQuery& q, const Vec3& origin, const Vec3& end,
          bool queryTriggers) {
  SetGroups(q, queryTriggers);
  q.from = ToBt(origin);
  q.to = ToBt(end);
  world.rayTest(q.from, q.to, q);
}
}  // namespace

bool Impl::Raycast(const Vec3& origin, const Vec3& dir, float maxDistance, int layerMask,
                   bool queryTriggers, const BodyRec* exclude, RaycastHit* hit) {
  Vec3 unit;
  float length;
  if (!Prepare(origin, dir, maxDistance, unit, length)) return false;
  RayQuery q(layerMask, exclude);
  Cast(world, q, origin, origin + unit * length, queryTriggers);
  if (!q.found) return false;
  if (hit) Fill(q.best, origin, unit, length, *hit);
  return true;
}

}  // namespace engine::physics_detail
