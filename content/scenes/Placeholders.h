#pragma once

namespace content {

// Stand-ins for the screens the game has no content for (the end screen "GameOver", the garage
// "Garage", the coin store "Store"): each says what it is and leads back. Registered only while no
// real builder holds the name.
void RegisterPlaceholderScenes();

}  // namespace content
