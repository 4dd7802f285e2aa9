#pragma once

namespace content {

// The boot scene's start-up objects: the ad helper, the back key, the app-wide no-internet
// pop-up, the push switch and, last, the start-up controller that leaves for the title.
void BuildStartupObjects();

}  // namespace content
