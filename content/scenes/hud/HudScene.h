#pragma once

namespace content {

// Registers the in-level overlay "HUD" and the pictures it and the level load by name.
void RegisterHudScene();

}  // namespace content
