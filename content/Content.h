#pragma once

#include "game/state/GameConstants.h"

namespace content {

// Registers every scene builder, template and asset of the game with the engine. Safe to call
// more than once (later calls replace the same entries).
void RegisterAll();

// Name of the first scene the game loads.
inline constexpr const char* kBootScene = game::GameConstants::kFirstScene;

}  // namespace content
