#pragma once

#include <string>

#include "engine/math/Math.h"

namespace engine {
class GameObject;
}

namespace content {

// The second city part east of the first: the harbour road runs north along x = kHarbourRoadX
// and the first city's cross street and market street run on into it.
inline constexpr float kHarbourRoadX = 230.0f;
inline constexpr float kCrossStreetZ = 100.0f;
inline constexpr float kHarbourRoadSouthZ = -130.0f;
inline constexpr float kHarbourRoadNorthZ = 130.0f;

// Registers "City2_Day" and "City2_Night".
void RegisterFreeDriveCities();

// What the city scenes add by night: lit windows and lamps glow, and each lamp lights the
// street round it.
namespace night {

// The moon, a dim blue light in place of the default sun.
void Moon();
// A lamp post with a glowing head and a point light at a point on the pavement.
void StreetLamp(const std::string& name, const engine::Vec3& foot);

}  // namespace night

}  // namespace content
