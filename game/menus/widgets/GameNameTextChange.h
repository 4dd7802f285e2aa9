#pragma once

#include "engine/core/Component.h"

namespace game {

// Writes the game's name wherever its text says "GAME_NAME".
class GameNameTextChange : public engine::Behaviour {
 public:
  void Awake() override;
};

}  // namespace game
