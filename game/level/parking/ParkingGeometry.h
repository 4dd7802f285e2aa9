#pragma once

#include "engine/math/Math.h"

namespace game {

// Where the line through `linePoint` along `lineVec` meets the plane through `planePoint` with
// normal `planeNormal`; false (and `out` zero) when the line runs parallel to the plane.
bool LinePlaneIntersection(engine::Vec3& out, const engine::Vec3& linePoint,
                           const engine::Vec3& lineVec, const engine::Vec3& planeNormal,
                           const engine::Vec3& planePoint);

// The vector normalised and scaled to `size`; zero for a vector shorter than 0.00001.
engine::Vec3 SetVectorLength(const engine::Vec3& v, float size);

// Where two coplanar lines cross (within 0.0001); false when they are parallel or skew.
bool LineLineIntersection(engine::Vec3& out, const engine::Vec3& p1, const engine::Vec3& v1,
                          const engine::Vec3& p2, const engine::Vec3& v2);

}  // namespace game
