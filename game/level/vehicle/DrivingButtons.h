#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Animator;
class Image;
}  // namespace engine

namespace game {

// The first-run hint on the HUD pedals: until the HUD has started once ("First Time" 1) the
// level opens with the accelerator alone, pulsing, and its first press stops the pulse.
class DrivingButtons : public engine::Behaviour {
 public:
  bool isAcce = false;
  bool isBrake = false;
  engine::Ref<engine::Animator> myAnimator;
  engine::Ref<engine::Image> myImage;

  void Start() override;
  // Bound to the button's press and release.
  void isDown();
  void isUp() {}

 private:
  void StopHint();
};

}  // namespace game
