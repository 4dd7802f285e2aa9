#pragma once

namespace content {

// The splash's layer: above every screen, below the app-wide no-internet pop-up.
inline constexpr int kSplashSortingOrder = 90;

// The boot scene's start-up objects: the ad helper, the catalogue loader, the ad-break pop-up,
// the splash, the back key, the app-wide no-internet pop-up, the push switch and, last, the
// start-up controller that leaves for the title.
void BuildStartupObjects();

}  // namespace content
