#pragma once

#include "engine/core/Component.h"

namespace game {

// Starts its object's animation controller, which the scene leaves switched off.
class PlayAnim : public engine::Behaviour {
 public:
  void Start() override;
};

}  // namespace game
