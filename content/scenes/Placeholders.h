#pragma once

namespace content {

// A stand-in for the screen the game has no content for, the garage "Garage": it says what it is
// and leads back. Registered only while no real builder holds the name.
void RegisterPlaceholderScenes();

}  // namespace content
