#pragma once

namespace content {

// Registers every scene builder, template and asset of the game with the engine. Safe to call
// more than once (later calls replace the same entries).
void RegisterAll();

// Name of the first scene the game loads.
inline constexpr const char* kBootScene = "Boot";

}  // namespace content
