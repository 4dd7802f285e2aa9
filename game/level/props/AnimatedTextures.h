#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Renderer;
}

namespace game {

// Scrolls its renderer's main texture at a steady speed (water, conveyor belts, screens).
class AnimatedTextures : public engine::Behaviour {
 public:
  float uvAnimationSpeedX = 1.0f;
  float uvAnimationSpeedY = 1.0f;

  void Start() override;
  void Update() override;

 private:
  engine::Ref<engine::Renderer> renderer_;
};

}  // namespace game
