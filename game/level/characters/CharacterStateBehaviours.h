#pragma once

#include "engine/anim/StateMachineBehaviour.h"
#include "engine/core/RunState.h"

// State behaviours of the passengers' and the intro character's animation controllers. Each
// reaches its passenger group through the animated object's parents.
namespace game {

// On the walking state: "EnterCar" again once the passenger is within `_doormaxdist` of the
// door, which takes it into the get-in state.
class CharacterEntryTrigger : public engine::StateMachineBehaviour {
 public:
  float _doormaxdist = 0.5f;
  void OnStateUpdate(engine::Animator& animator, const engine::AnimatorStateInfo& state,
                     int layer) override;
};

// On the get-in state: the passenger vanishes into the car; leaving the state counts a get-in.
class CharacterGettingIn : public engine::StateMachineBehaviour {
 public:
  void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& state,
                    int layer) override;
  void OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& state,
                   int layer) override;
};

// On the get-out state: the passenger shows again and a get-out is counted.
class CharacterGettingOut : public engine::StateMachineBehaviour {
 public:
  void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& state,
                    int layer) override;
};

// On the state after getting out: the car's passenger anchors decide what comes next.
class CharacterInGameSmb : public engine::StateMachineBehaviour {
 public:
  void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& state,
                    int layer) override;
};

// Sets "Speed" on entering, by the passenger's place in its group, so that the first one (the
// last one with `reverse`) walks slower and a group does not move in step.
class RandomStateSpeed : public engine::StateMachineBehaviour {
 public:
  bool reverse = false;
  void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& state,
                    int layer) override;
};

// On the intro character's entry state: "animID" picks its animation, and the next one is
// drawn at random.
class CharacterIntroSmb : public engine::StateMachineBehaviour {
 public:
  int NoOfAnims = 6;
  inline static int animCounter = 0;
  static void ResetStatics() { animCounter = 0; }
  inline static const engine::RunStateReset runStateReset{engine::RunScope::Run, &ResetStatics};
  float _animId = 0.0f;

  void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& state,
                    int layer) override;
};

}  // namespace game
