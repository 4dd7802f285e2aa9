#include "game/level/props/AnimatedTextures.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

namespace game {

void AnimatedTextures::Update() {
  auto* renderer = gameObject().GetComponent<engine::Renderer>();
  if (!renderer) return;
  const float t = engine::Time::time();
  renderer->material()->mainTextureOffset(
      engine::Vec2(uvAnimationSpeedX * t, uvAnimationSpeedY * t));
}

}  // namespace game
