#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class Animator;
class Button;
class Transform;
}  // namespace engine

// The character who introduces a level, shown with a replay button, and the figure IK driver.
namespace game {

// Shows the level's intro character under this object, with a button that plays its
// animation again.
class InstantiateIntroCharacter : public engine::Behaviour {
 public:
  engine::Ref<engine::Button> NextAnimTest;
  // The intro character made from CharacterManager::IntroCharacter.
  engine::Ref<engine::GameObject> IntroCharacter;
  // What the character looks at.
  engine::Ref<engine::Transform> CharacterCamera;

  void Start() override;
  // Hides the character, and 1 s later shows it again (its animation starts over).
  engine::Routine IntroAnimTest();

 private:
  void RefreshButtonText();
};

// Drives the inverse-kinematics goals of a figure with an animation controller. Active: the
// feet and hands follow their goal objects and the figure looks at `lookAtObj`. Off: every
// weight is 0 and the goal objects follow the animated pose instead, so switching on starts
// from where the figure stands.
class IK : public engine::Behaviour {
 public:
  engine::Ref<engine::Animator> animator;
  bool ikActive = false;
  engine::Ref<engine::Transform> bodyObj, leftFootObj, rightFootObj, leftHandObj, rightHandObj,
      lookAtObj;
  float leftFootWeightPosition = 1.0f, leftFootWeightRotation = 1.0f;
  float rightFootWeightPosition = 1.0f, rightFootWeightRotation = 1.0f;
  float leftHandWeightPosition = 1.0f, leftHandWeightRotation = 1.0f;
  float rightHandWeightPosition = 1.0f, rightHandWeightRotation = 1.0f;
  float lookAtWeight = 1.0f;

  void Start() override;
  void OnAnimatorIK(int layer) override;
};

}  // namespace game
