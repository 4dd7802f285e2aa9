#pragma once

namespace content {

// Registers the "Pause" and "Settings" overlays.
void RegisterMenuScenes();

namespace menus {
void RegisterPauseScene();
void RegisterSettingsScene();
}  // namespace menus

}  // namespace content
