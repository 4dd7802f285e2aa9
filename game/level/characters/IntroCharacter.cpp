/*
 * Spawns a character under this object with a button that replays its entrance, and drives a
 * figure's inverse kinematics. Start wires the button, then makes the character from the
 * CharacterManager's IntroCharacter, aims its IK at CharacterCamera and hands its sprites to the
 * manager. A click runs IntroAnimTest, which hides and reshows that same instance. IK works
 * separately, inside the animator's IK callback: either its goal objects steer the figure, or the
 * figure's pose moves the goal objects.
 */
#include "game/level/characters/IntroCharacter.h"

#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/scene/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/level/characters/CharacterLooks.h"
#include "game/level/characters/CharacterManager.h"
#include "game/level/characters/CharacterStateBehaviours.h"

namespace game {

void InstantiateIntroCharacter::RefreshButtonText() {
  if (!NextAnimTest) return;
  if (auto* label = NextAnimTest->gameObject().GetComponentInChildren<engine::Text>(true)) {
    label->text("Anim " + std::to_string(CharacterIntroSmb::animCounter) + " >>");
  }
}

void InstantiateIntroCharacter::Start() {
  RefreshButtonText();
  if (NextAnimTest) {
    // The handler holds a Ref and tests it, so a click that comes after this component is gone
    // does nothing.
    engine::Ref<InstantiateIntroCharacter> self(this);
    NextAnimTest->onClick().Subscribe(this, [self] {
      if (self && self->isActiveAndEnabled()) self->StartCoroutine(self->IntroAnimTest());
    });
  }
  CharacterManager* m = CharacterManager::instance.get();
  // The button is already wired at this point; with no character made, a click ends at
  // IntroAnimTest's first test.
  if (!m) {
    engine::Log::Error("InstantiateIntroCharacter: add a CharacterManager with an IntroCharacter");
    return;
  }
  if (!m->IntroCharacter) {
    engine::Log::Error("InstantiateIntroCharacter: assign the CharacterManager's IntroCharacter");
    return;
  }
  engine::GameObject* character = engine::Instantiate(m->IntroCharacter, &transform());
  if (!character) return;
  IntroCharacter = character;
  // Without a CharacterCamera the figure keeps whatever lookAtObj it was authored with.
  if (auto* ik = character->GetComponentInChildren<IK>(true); ik && CharacterCamera) {
    ik->lookAtObj = CharacterCamera;
  }
  if (auto* faces = character->GetComponentInChildren<CharacterSpriteSettings>(true)) {
    m->CharacterSprites = faces->_characterSprites;
  }
}

engine::Routine InstantiateIntroCharacter::IntroAnimTest() {
  if (!IntroCharacter) co_return;
  IntroCharacter->SetActive(false);
  // Taken before the wait because this component can be destroyed during that second; members are
  // read again only after the Ref has been tested.
  engine::Ref<InstantiateIntroCharacter> self(this);
  co_await engine::Wait(1.0f);
  if (!self) co_return;
  RefreshButtonText();
  if (IntroCharacter) IntroCharacter->SetActive(true);
}

void IK::Start() { animator = GetComponent<engine::Animator>(); }

void IK::OnAnimatorIK(int) {
  engine::Animator* a = animator.get();
  if (!a) return;
  using engine::AvatarIKGoal;
  struct Limb {
    AvatarIKGoal goal;
    // Refers to the member itself, so the table must not outlive this call.
    const engine::Ref<engine::Transform>& obj;
    float position, rotation;
  };
  const Limb limbs[] = {
      {AvatarIKGoal::LeftFoot, leftFootObj, leftFootWeightPosition, leftFootWeightRotation},
      {AvatarIKGoal::RightFoot, rightFootObj, rightFootWeightPosition, rightFootWeightRotation},
      {AvatarIKGoal::LeftHand, leftHandObj, leftHandWeightPosition, leftHandWeightRotation},
      {AvatarIKGoal::RightHand, rightHandObj, rightHandWeightPosition, rightHandWeightRotation},
  };
  if (ikActive) {
    for (const Limb& l : limbs) {
      a->SetIKPositionWeight(l.goal, l.position);
      a->SetIKRotationWeight(l.goal, l.rotation);
    }
    a->SetLookAtWeight(lookAtWeight, 0.3f, 0.6f, 1.0f, 0.5f);
    if (bodyObj) {
      a->bodyPosition(bodyObj->position());
      a->bodyRotation(bodyObj->rotation());
    }
    for (const Limb& l : limbs) {
      if (!l.obj) continue;
      a->SetIKPosition(l.goal, l.obj->position());
      a->SetIKRotation(l.goal, l.obj->rotation());
    }
    if (lookAtObj) a->SetLookAtPosition(lookAtObj->position());
    return;
  }
  for (const Limb& l : limbs) {
    a->SetIKPositionWeight(l.goal, 0.0f);
    a->SetIKRotationWeight(l.goal, 0.0f);
  }
  a->SetLookAtWeight(0.0f);
  for (const Limb& l : limbs) {
    if (l.obj) l.obj->SetPositionAndRotation(a->GetIKPosition(l.goal), a->GetIKRotation(l.goal));
  }
  if (bodyObj) bodyObj->SetPositionAndRotation(a->bodyPosition(), a->bodyRotation());
  if (lookAtObj) {
    // The look point sits relative to the body and turns with it: an unrotated body at (0, 1, 0)
    // puts it at (0, 1.5, 1).
    lookAtObj->position(a->bodyPosition() + a->bodyRotation() * engine::Vec3(0.0f, 0.5f, 1.0f));
  }
}

}  // namespace game
