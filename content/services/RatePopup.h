#pragma once

namespace content {

// The rate-us pop-up "RatePopupBlue": five stars, send, not now and never, over a dimmed screen
// that stops touches.
void RegisterRatePopup();

}  // namespace content
