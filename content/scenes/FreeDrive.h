#pragma once

#include <array>

#include "engine/math/Math.h"

namespace content {

// Where a free drive's car starts: one place for each spawn scene "FreeDrive_<Day|Night>_S<k>".
struct FreeDriveStart {
  engine::Vec3 pos;
  float yaw;
};
extern const std::array<FreeDriveStart, 4> kFreeDriveStarts;

// The free-drive scenes: the spawn scenes with the level controller, "Tunnel", "StarSpawn" and
// "ITS_FreeDrive".
void RegisterFreeDriveScenes();

}  // namespace content
