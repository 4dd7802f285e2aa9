#pragma once

#include "engine/core/Component.h"

namespace game {

// A marker of which kind of screen a scene is; nothing reads it.
class SceneMode : public engine::Behaviour {
 public:
  enum class Scenes { MAIN_MENU, CAR_SELECT, MODE_SELECT, FREE };
};

}  // namespace game
