#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/RunState.h"

namespace engine {
class Animator;
class Text;
}  // namespace engine

namespace game {

// The free-drive coin pop-up: "+N COINS" for the last star picked up, shown and hidden again
// by its animation.
class FreeDriveCoin : public engine::Behaviour {
 public:
  inline static engine::Ref<FreeDriveCoin> instance;

  engine::Ref<engine::Animator> myAnimator;
  engine::Ref<engine::Text> myText;

  void Start() override;
  void PlayCoinAnimation();

  static void ResetStatics() { instance.reset(); }
  inline static const engine::RunStateReset runStateReset{engine::RunScope::Run, &ResetStatics};
};

}  // namespace game
