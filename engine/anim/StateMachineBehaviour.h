#pragma once

namespace engine {

class Animator;
struct AnimatorStateInfo;

// Code attached to a state of an animation controller. Each animator gets its own instances,
// made from the controller's factories when it binds the controller. In one animation pass a
// state's behaviours get at most one call: OnStateEnter on the pass the state is entered,
// OnStateUpdate on every later pass while it is active (also while it blends in or out), and
// OnStateExit on the pass it is left.
class StateMachineBehaviour {
 public:
  virtual ~StateMachineBehaviour() = default;
  virtual void OnStateEnter(Animator& /*animator*/, const AnimatorStateInfo& /*state*/,
                            int /*layer*/) {}
  virtual void OnStateUpdate(Animator& /*animator*/, const AnimatorStateInfo& /*state*/,
                             int /*layer*/) {}
  virtual void OnStateExit(Animator& /*animator*/, const AnimatorStateInfo& /*state*/,
                           int /*layer*/) {}
};

}  // namespace engine
