#pragma once

#include "engine/core/World.h"
#include "engine/store/Store.h"

namespace engine {

// Saves the store when the application is paused and when it quits, so a player who leaves
// the game mid-level keeps what the game had written.
void SaveOnPauseAndQuit(World& world, Store& store);

}  // namespace engine
