#pragma once

#include <functional>
#include <string>

#include "content/scenes/hud/HudWidgets.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

// The store's pieces that other screens carry: the coin label and the profile panel.
namespace content::menus {

// A coin label (game::CoinBalance): the coin and the balance on a dark plate; with
// `opensStore` a tap opens the store above the screen.
engine::GameObject* CoinLabel(const std::string& name, engine::Transform* parent,
                              const hud::Place& at, bool opensStore);

// The profile panel over the whole of `canvas`, hidden until shown: the name field, the game's
// progress and the counters (game::ProfileUI), with a button that hides it again.
engine::GameObject* ProfilePanel(engine::Transform* canvas);

}  // namespace content::menus
