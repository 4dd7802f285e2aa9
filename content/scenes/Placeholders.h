#pragma once

namespace content {

// Stand-ins for screens whose content comes later (the end screen "GameOver", the garage, the
// coin store), registered only while no real builder holds the name.
void RegisterPlaceholderScenes();

}  // namespace content
