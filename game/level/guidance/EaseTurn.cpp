/*
 * Blends the local rotation from the one found on entering the state to localEuler, following the
 * state's normalized time; OnStateEnter has to record the start first.
 */
#include "game/level/guidance/EaseTurn.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/core/Transform.h"

namespace game {

void EaseTurn::OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& state,
                            int) {
  from_ = animator.transform().localRotation();
  Apply(animator, state.normalizedTime);
}

void EaseTurn::OnStateUpdate(engine::Animator& animator, const engine::AnimatorStateInfo& state,
                             int) {
  Apply(animator, state.normalizedTime);
}

void EaseTurn::Apply(engine::Animator& animator, float normalizedTime) const {
  // Time beyond 1 holds the final angle.
  const float t = std::clamp(normalizedTime, 0.0f, 1.0f);
  // Slow at both ends: 0.25 gives about 0.16, 0.5 gives 0.5, 0.75 gives about 0.84.
  const float eased = t * t * (3.0f - 2.0f * t);
  animator.transform().localRotation(
      engine::Quaternion::Slerp(from_, engine::Quaternion::Euler(localEuler), eased));
}

}  // namespace game
