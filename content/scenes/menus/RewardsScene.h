#pragma once

#include "content/scenes/hud/HudWidgets.h"

namespace engine {
class Button;
class Transform;
}  // namespace engine

namespace content::menus {

// Registers the free-gift overlay "Rewards".
void RegisterRewardsScene();

// The free-gift button of the other screens' bars: a gift, the countdown while the next gift is
// not due and a marker once it is; a tap opens the overlay.
engine::Button* GiftButton(engine::Transform* parent, const hud::Place& at);

}  // namespace content::menus
