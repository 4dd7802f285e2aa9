#pragma once

#include <string>

#include "engine/math/Math.h"

namespace engine {
class GameObject;
}

// Road signs with their judges: the sign the player sees, the paint on the road and the
// trigger volumes that judge the drive, placed as one.
namespace content::roads {

// Where a stop or yield line crosses a lane, and what comes with it.
struct StopLine {
  // The middle of the line, on the lane's centre.
  engine::Vec3 at;
  // The direction the cars it is for travel, in degrees: 0 is north (+z).
  float heading = 0.0f;
  float laneWidth = 6.0f;
  // A trigger beyond the line: a car coming in from there is not paid for stopping until it
  // has left the sign.
  bool wrongWayEntry = false;
  // Running the sign ends the level; such a sign pays nothing for stopping.
  bool instantLoss = false;
};

// Depth of the judging zone before the line: the front of a car that stops at the line is in
// it. The stopper lies across the lane just beyond the line, inside the zone.
inline constexpr float kStopZoneDepth = 3.5f;
inline constexpr float kStopperDepth = 1.0f;

// A stop sign (a red octagon reading STOP) on a post at the right of the lane, a solid white
// line across the lane, and its judges: the car that comes to a full stop at the line is paid
// once.
engine::GameObject* StopSign(const std::string& name, const StopLine& line);
// A yield sign (a red-rimmed triangle, point down) and a dashed line: the car that slows to
// 40 on the HUD at the line is paid once.
engine::GameObject* YieldSign(const std::string& name, const StopLine& line);

// A speed-limit zone along a lane from `from` (where the plate stands) to `to`: a car in it
// faster than `limit` on the HUD pays the road-sign penalty, once each pass. The plate is round
// and white with a red rim and the limit on it.
engine::GameObject* SpeedLimitZone(const std::string& name, const engine::Vec3& from,
                                   const engine::Vec3& to, int limit, float laneWidth = 6.0f);

// A minimum-speed zone from `from` to `to`: a car in it slower than the level's minimum speed
// loses a life, once per level. Its blue round plate shows `shownLimit`, which should be the
// level controller's `minSpeedLimit`.
engine::GameObject* MinimumSpeedZone(const std::string& name, const engine::Vec3& from,
                                     const engine::Vec3& to, int shownLimit,
                                     float laneWidth = 6.0f);

}  // namespace content::roads
