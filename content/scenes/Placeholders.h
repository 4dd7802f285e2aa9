#pragma once

namespace content {

// Stand-ins for the screens the game has no content for (the results screen "InterimScreen", the
// garage "Garage"): each says what it is and leads back. Registered only while no real builder
// holds the name.
void RegisterPlaceholderScenes();

// The results stand-in's objects: "LEVEL COMPLETE", the stars and coins won, a button back to
// the first level and one to the hub.
void BuildInterimScreen();

}  // namespace content
