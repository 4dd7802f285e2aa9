/*
 * Carries a pedestrian's walk from a trigger to a stop volume. `PedestrianTrigger` sets the
 * animator's walking flag through `PedestrianRoadSign` and enables the movement components; a
 * "Stop" collider reverses both. `MoveForward` shifts the object only while it is enabled and its
 * animator, if it has one, is out of the standing state, so the flag and the component must be
 * switched together.
 */
#include "game/level/traffic/CrossingPedestrian.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "game/level/rules/RoadRule.h"
#include "game/level/traffic/SmartPedestrian.h"

namespace game {

namespace {
constexpr const char* kWalking = "walking";
constexpr const char* kStopTag = "Stop";

void EnableWalk(engine::GameObject& pedestrian, bool on) {
  // Either component may be absent; the one that exists is switched.
  if (auto* move = pedestrian.GetComponent<MoveForward>()) move->enabled(on);
  if (auto* smart = pedestrian.GetComponent<SmartPedestrian>()) smart->enabled(on);
}
}  // namespace

void PedestrianRoadSign::Start() {
  anim = GetComponent<engine::Animator>();
  if (!anim) {
    engine::Log::Warning("PedestrianRoadSign on '{}' has no animator to walk", gameObject().name());
    return;
  }
  anim->SetBool(kWalking, false);
}

void PedestrianRoadSign::StartPedestrian() {
  if (anim) anim->SetBool(kWalking, true);
}

void PedestrianRoadSign::StopPedestrin() {
  if (anim) anim->SetBool(kWalking, false);
}

void PedestrianRoadSign::OnTriggerEnter(engine::Collider& other) {
  engine::Log::Info("pedestrian collided with {} {}", other.tag(), other.gameObject().name());
  if (!other.CompareTag(kStopTag)) return;
  StopPedestrin();
  EnableWalk(gameObject(), false);
}

void PedestrianTrigger::OnTriggerEnter(engine::Collider& other) {
  if (!other.CompareTag(road_rule::kCarTag) || !myPedestrian) return;
  myPedestrian->StartPedestrian();
  EnableWalk(myPedestrian->gameObject(), true);
}

void MoveForward::Start() {
  // An animator already assigned is kept.
  if (!anim) anim = GetComponent<engine::Animator>();
}

void MoveForward::Update() {
  // The first frame goes by so that the animator has entered its default state.
  if (!skippedFrame) {
    // Never reset, so enabling the component again does not skip another frame.
    skippedFrame = true;
    return;
  }
  if (anim && anim->GetCurrentAnimatorStateInfo(0).id == kStandingState) return;
  engine::Transform& t = transform();
  // Scaled by frame time: at speed 1, a 0.02 s frame moves the object 0.02 along its forward axis.
  t.position(t.position() + t.forward() * (speed * engine::Time::deltaTime()));
}

}  // namespace game
