#pragma once

#include "engine/core/Component.h"

namespace game {

// Scrolls its renderer's main texture at a steady speed (water, conveyor belts, screens).
class AnimatedTextures : public engine::Behaviour {
 public:
  float uvAnimationSpeedX = 1.0f;
  float uvAnimationSpeedY = 1.0f;

  void Update() override;
};

}  // namespace game
