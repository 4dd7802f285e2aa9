#pragma once

namespace content {

// The overlay "Loading", loaded additively over the screen a level or free drive starts from.
void RegisterLoadingScene();

}  // namespace content
