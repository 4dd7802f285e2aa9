/*
 * Enables the animator on its own object once, at start; without one it only logs a warning.
 */
#include "game/level/props/PlayAnim.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace game {

void PlayAnim::Start() {
  if (auto* animator = gameObject().GetComponent<engine::Animator>()) {
    animator->enabled(true);
  } else {
    engine::Log::Warning("PlayAnim '{}': no animation controller to start", gameObject().name());
  }
}

}  // namespace game
