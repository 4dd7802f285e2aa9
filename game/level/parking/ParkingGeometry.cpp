/*
 * Stateless line and plane helpers for parking. Both intersection tests zero `out` first, so a
 * failed call never leaves an old point in it.
 */
#include "game/level/parking/ParkingGeometry.h"

#include <cmath>

namespace game {

bool LinePlaneIntersection(engine::Vec3& out, const engine::Vec3& linePoint,
                           const engine::Vec3& lineVec, const engine::Vec3& planeNormal,
                           const engine::Vec3& planePoint) {
  out = engine::Vec3(0.0f);
  const float denominator = glm::dot(lineVec, planeNormal);
  if (denominator == 0.0f) return false;
  // From height 10 along (0,-2,0) to the plane y = 0: -10 / -2 = 5 steps of `lineVec`.
  const float length = glm::dot(planePoint - linePoint, planeNormal) / denominator;
  out = linePoint + lineVec * length;
  return true;
}

engine::Vec3 SetVectorLength(const engine::Vec3& v, float size) {
  const float len = glm::length(v);
  if (len < 0.00001f) return engine::Vec3(0.0f);
  return v / len * size;
}

bool LineLineIntersection(engine::Vec3& out, const engine::Vec3& p1, const engine::Vec3& v1,
                          const engine::Vec3& p2, const engine::Vec3& v2) {
  out = engine::Vec3(0.0f);
  const engine::Vec3 v3 = p2 - p1;
  const engine::Vec3 cross12 = glm::cross(v1, v2);
  const engine::Vec3 cross32 = glm::cross(v3, v2);
  const float planar = glm::dot(v3, cross12);
  const float sq = glm::dot(cross12, cross12);
  // `planar` is zero for coplanar lines and `sq` for parallel ones; both grow with the lengths of
  // v1 and v2.
  if (std::fabs(planar) >= 0.0001f || sq <= 0.0001f) return false;
  out = p1 + v1 * (glm::dot(cross32, cross12) / sq);
  return true;
}

}  // namespace game
