#pragma once

namespace content {

// Registers the "Pause" and "Settings" overlays.
void RegisterMenuScenes();

namespace menus {
void RegisterPauseScene();
void RegisterSettingsScene();
void RegisterStoreScene();
void RegisterGarageScene();
void RegisterOffersScene();
}  // namespace menus

}  // namespace content
