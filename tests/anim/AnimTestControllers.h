#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/anim/AnimatorStateInfo.h"
#include "engine/anim/StateMachineBehaviour.h"

// Small controllers and a recording behaviour shared by the animation tests.
namespace anim_test {

inline std::shared_ptr<engine::AnimationClip> Clip(std::string name, float length,
                                                   bool loop = false) {
  return std::make_shared<engine::AnimationClip>(std::move(name), length, loop);
}

// Appends "<Call> <state>" for each call it receives to a shared list.
class RecordingBehaviour : public engine::StateMachineBehaviour {
 public:
  std::vector<std::string>* log = nullptr;
  void OnStateEnter(engine::Animator&, const engine::AnimatorStateInfo& s, int) override {
    log->push_back("Enter " + s.name);
  }
  void OnStateUpdate(engine::Animator&, const engine::AnimatorStateInfo& s, int) override {
    log->push_back("Update " + s.name);
  }
  void OnStateExit(engine::Animator&, const engine::AnimatorStateInfo& s, int) override {
    log->push_back("Exit " + s.name);
  }
};

inline std::string Current(const engine::Animator& a, int layer = 0) {
  return a.GetCurrentAnimatorStateInfo(layer).name;
}

}  // namespace anim_test
