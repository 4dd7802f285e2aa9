#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Animator;
class Collider;
}  // namespace engine

namespace game {

// A swinging gate on its animation controller: it starts open or closed, to the right or the
// left, and each toggle plays the state opposite to the one it started in.
class Gateentry : public engine::Behaviour {
 public:
  bool atStartOpen = false;
  bool isRight = false;
  engine::Ref<engine::Animator> gateanim;

  void Start() override;
  void toggleGate();

  const char* OpenState() const { return isRight ? "openright" : "openleft"; }
  const char* CloseState() const { return isRight ? "close" : "closeleft"; }

 private:
  void Play(const char* state);
};

// The trigger in front of a barrier (`exitpass`, on its animation controller). With `autoOpen`
// the barrier lifts while the player's car is in the trigger and drops once the last of its
// colliders has left; without it the barrier lifts for the first car and the trigger goes, so
// it never drops again.
class GatePassScript : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> exitpass;
  bool autoOpen = false;
  bool isEntryStopper = false;

  void Start() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;

  const char* IdleState() const { return isEntryStopper ? "idel2" : "idel"; }
  const char* OpenState() const {
    return isEntryStopper ? "Entry_Stoper_Animation" : "Exit_Stoper_Animation";
  }

 private:
  void Play(const char* state);
  std::vector<engine::Ref<engine::Collider>> inside_;
};

// A trigger that stops drawing its own mesh once the player's car has touched it.
class DisableOnTOuch : public engine::Behaviour {
 public:
  void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace game
