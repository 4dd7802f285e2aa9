/*
 * Sets the texture offset from the total running time instead of adding to it each frame, so the
 * scroll speed does not depend on frame rate.
 */
#include "game/level/props/AnimatedTextures.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

namespace game {

void AnimatedTextures::Start() { renderer_ = gameObject().GetComponent<engine::Renderer>(); }

void AnimatedTextures::Update() {
  if (!renderer_) return;
  const float t = engine::Time::time();
  renderer_->material()->mainTextureOffset(
      engine::Vec2(uvAnimationSpeedX * t, uvAnimationSpeedY * t));
}

}  // namespace game
