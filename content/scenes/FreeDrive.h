#pragma once

#include <array>

#include "engine/math/Math.h"

namespace game {
class StarSpawner;
}

namespace content {

// Where a free drive's car starts: one place for each spawn scene "FreeDrive_<Day|Night>_S<k>".
struct FreeDriveStart {
  engine::Vec3 pos;
  float yaw;
};
extern const std::array<FreeDriveStart, 4> kFreeDriveStarts;

// The star spawner riding the car, with the star template: the "StarSpawn" scene without its
// spawn points.
game::StarSpawner* StarSpawnerRig();

// The free-drive scenes: the spawn scenes with the level controller, "Tunnel", "StarSpawn" and
// "ITS_FreeDrive".
void RegisterFreeDriveScenes();

}  // namespace content
