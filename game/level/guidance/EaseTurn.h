#pragma once

#include "engine/anim/StateMachineBehaviour.h"
#include "engine/math/Math.h"

namespace game {

// Turns the animated object to a local rotation over one pass of its state, eased in and out.
// Our clips carry no curves, so this is what swings a barrier arm or a gate leaf: the content
// attaches one to each state with the angles it wants, and the state's clip length sets the
// time the turn takes. A state entered mid-turn starts from wherever the object stands.
class EaseTurn : public engine::StateMachineBehaviour {
 public:
  engine::Vec3 localEuler{0.0f};

  void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& state,
                    int layer) override;
  void OnStateUpdate(engine::Animator& animator, const engine::AnimatorStateInfo& state,
                     int layer) override;

 private:
  void Apply(engine::Animator& animator, float normalizedTime) const;
  engine::Quat from_{1.0f, 0.0f, 0.0f, 0.0f};
};

}  // namespace game
