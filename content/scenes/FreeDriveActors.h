#pragma once

#include "engine/math/Math.h"

namespace engine {
class Transform;
}

namespace content {

// Where the free drive's scripted road users are.
namespace actors {
// The spline AI car's loop round the houses between the avenue, the market street and the cross
// street: up the avenue's northbound lane, east along the cross street, south over the open
// ground at this x, west along the market street.
inline constexpr float kLoopEastX = 40.0f;
// The waypoint AI car waits in the second city's market street, nose to the harbour road.
inline constexpr engine::Vec3 kWaitingCar{205.0f, 0.0f, -16.5f};
// The crossing pedestrian's zebra across the harbour road.
inline constexpr float kZebraZ = 30.0f;
// The physics walker's square, in the gap between the houses east of the avenue.
inline constexpr engine::Vec3 kSquareCentre{21.0f, 0.0f, 22.0f};
inline constexpr float kSquareHalf = 3.5f;
}  // namespace actors

// The free drive's scripted road users, under `root`: the spline AI car, the waypoint AI car
// waiting for the player, the crossing pedestrian at its zebra, the waypoint walkers on the
// avenue's pavements and the physics walker on its square.
void FreeDriveActors(engine::Transform& root);

}  // namespace content
