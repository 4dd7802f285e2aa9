/*
 * Connects animation states to the passenger logic. A passenger walking close to the door is
 * triggered to get in; leaving the get-in state and entering the get-out state are reported to its
 * group, whose counters decide when a boarding or a drop-off is complete. The state after getting
 * out passes control to the car's passenger anchors instead. The last two behaviours feed
 * parameters to the animator: a speed from the passenger's place in the group, and an intro
 * animation from a counter shared by all instances.
 */
#include "game/level/characters/CharacterStateBehaviours.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "game/level/characters/CharacterLooks.h"
#include "game/level/characters/InGameCharacterSettings.h"
#include "game/level/characters/VehicleCharacterSettings.h"

namespace game {

namespace {

// A group above the passenger wins over `instance`, so its get-ins and get-outs land in its own
// group's counters. The result can still be null, which each caller tests.
InGameCharacterSettings* GroupOf(const engine::Animator& a) {
  if (auto* group = a.gameObject().GetComponentInParent<InGameCharacterSettings>()) return group;
  return InGameCharacterSettings::instance.get();
}

// Switches one passenger, unlike the group's ToggleMesh, which switches them all and also stamps
// the game's start time.
void ShowPassenger(const engine::Animator& a, bool show) {
  if (auto* mesh = a.GetComponent<CharacterToggleMesh>()) mesh->Toggle(show);
}

}  // namespace

void CharacterEntryTrigger::OnStateUpdate(engine::Animator& animator,
                                          const engine::AnimatorStateInfo&, int) {
  const VehicleCharacterSettings* car = VehicleCharacterSettings::instance.get();
  if (!car) return;
  // The passenger's position is in world space, so the door's world position is needed here, not
  // the car-local DoorPos.
  const float d = engine::Vector3::Distance(animator.transform().position(), car->DoorWorldPos());
  if (d < _doormaxdist) animator.SetTrigger("EnterCar");
}

void CharacterGettingIn::OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo&,
                                      int) {
  ShowPassenger(animator, false);
}

void CharacterGettingIn::OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo&,
                                     int) {
  ShowPassenger(animator, false);
  // Counted on leaving the state, so the last passenger finishes this state before the group hands
  // the car back.
  if (InGameCharacterSettings* group = GroupOf(animator)) group->CharacterGotIn();
}

void CharacterGettingOut::OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo&,
                                       int) {
  ShowPassenger(animator, true);
  // Counted on entering, so the group's count is full as soon as the last passenger begins to get
  // out.
  if (InGameCharacterSettings* group = GroupOf(animator)) group->CharacterGotOut();
}

void CharacterInGameSmb::OnStateEnter(engine::Animator&, const engine::AnimatorStateInfo&, int) {
  if (VehicleCharacterSettings* car = VehicleCharacterSettings::instance.get()) {
    // Runs for each passenger that enters the state, not once for the group.
    car->CheckAfterAnim();
  }
}

void RandomStateSpeed::OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo&,
                                    int) {
  const InGameCharacterSettings* group = GroupOf(animator);
  const int n = group ? static_cast<int>(group->Characters.size()) : 0;
  const int at = group ? group->IndexOf(animator) : -1;
  float speed = 1.0f;
  if (n > 1 && at >= 0) {
    const int i = reverse ? n - 1 - at : at;
    // In a group of four the places give 0.75, 1, 1 and 1, as 1.25 and 1.5 are clamped; `reverse`
    // gives the 0.75 to the last. In a group of two both get 1. A lone passenger, or one not in
    // the list, keeps 1.
    speed = std::clamp(static_cast<float>(i + 1) / static_cast<float>(n) + 0.5f, 0.0f, 1.0f);
  }
  animator.SetFloat("Speed", speed);
}

void CharacterIntroSmb::OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo&,
                                     int) {
  // One animation would make the divisor below zero, so fewer than two fall back to 0.
  if (NoOfAnims < 2) {
    engine::Log::Warning("CharacterIntroSmb: {} animations leave nothing to pick from", NoOfAnims);
    _animId = 0.0f;
  } else {
    // Spreads the counter in even steps: with 6 animations a counter of 3 gives 3 / 5 = 0.6. The
    // value was drawn on the previous entry, and the first entry of a run uses 0.
    _animId = static_cast<float>(animCounter) / static_cast<float>(NoOfAnims - 1);
  }
  animator.SetFloat("animID", _animId);
  // NoOfAnims itself is drawn too, so "animID" can go past 1.
  animCounter = engine::Random::Range(0, NoOfAnims + 1);
}

}  // namespace game
