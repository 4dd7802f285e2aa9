#pragma once

#include <memory>
#include <string>

#include "engine/math/Math.h"

namespace engine {
class Sprite;
}

// The pictures of the menu screens: flat colours named like the picture they stand for, and a
// few drawn shapes where a colour alone could not say it (a padlock, a tick, a progress ring).
namespace content::menus {

// Colours the menu screens share.
inline const engine::Color kScreen(0.07f, 0.09f, 0.14f);
inline const engine::Color kBar(0.04f, 0.05f, 0.09f);
inline const engine::Color kDim(0.0f, 0.0f, 0.0f, 0.7f);
inline const engine::Color kInk(0.95f, 0.96f, 1.0f);

// The picture of that name (made once per run); a grey one for a name it does not know.
std::shared_ptr<engine::Sprite> MenuSprite(const std::string& name);

}  // namespace content::menus
