#pragma once

namespace content {

// The chapter hub "ChapterLevelSelect", the "Loading" overlay and the hub's tab template.
void RegisterHubScenes();

}  // namespace content
