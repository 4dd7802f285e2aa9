#pragma once

#include "engine/math/Math.h"
#include "engine/physics/RaycastHit.h"
#include "engine/scene/Layers.h"

namespace engine {

// Queries and settings of the current world's physics.
namespace Physics {

// Every layer but "Ignore Raycast" (layer 2).
inline constexpr int DefaultRaycastLayers = ~(1 << 2);

// The nearest collider along the ray within maxDistance whose object's layer is in layerMask;
// trigger colliders only when queryTriggers. A ray that starts inside a collider does not hit
// that collider. A NaN origin, a zero or NaN direction or a length of 0 or less logs a warning
// and hits nothing.
bool Raycast(const Vec3& origin, const Vec3& direction, RaycastHit& hit,
             float maxDistance = INFINITY, int layerMask = DefaultRaycastLayers,
             bool queryTriggers = false);
bool Raycast(const Vec3& origin, const Vec3& direction, float maxDistance = INFINITY,
             int layerMask = DefaultRaycastLayers, bool queryTriggers = false);
Vec3 gravity();

}  // namespace Physics
}  // namespace engine
