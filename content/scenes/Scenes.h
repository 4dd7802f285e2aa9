#pragma once

namespace content {

// Registers every scene builder under its scene name.
void RegisterScenes();

}  // namespace content
