/*
 * Holds a waypoint car or lets it go through two switches moved together: the body's position
 * freeze and the car component's enabled flag. `Start` finds both on the parent and holds the car.
 * A side detector frees it when the player's car enters, while a front detector holds it on
 * contact and frees it on exit. Once the route is used up, `Update` repeats the hold every frame,
 * which undoes a release made by a detector.
 */
#include "game/level/traffic/AIBehaviour.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/traffic/WaypointCar.h"
#include "game/level/rules/RoadRule.h"

namespace game {

namespace {
// A collider two levels below a body: a car's part, as the car templates are built.
bool OnABodyTwoUp(const engine::Collider& other) {
  // Only the exact grandparent counts; a rigid body on the collider's own object or its parent is
  // not enough.
  const engine::Transform* parent = other.transform().parent();
  const engine::Transform* grandparent = parent ? parent->parent() : nullptr;
  return grandparent && grandparent->GetComponent<engine::Rigidbody>();
}

bool IsBodyOrStop(const engine::Collider& other) {
  return other.gameObject().name() == "body" || other.CompareTag("AI_Stop");
}
}  // namespace

void AIBehaviour::Start() {
  if (engine::Transform* parent = transform().parent()) {
    myCar = parent->GetComponent<engine::WaypointCar>();
    rigid = parent->GetComponent<engine::Rigidbody>();
  }
  if (!myCar || !rigid) {
    engine::Log::Warning("AIBehaviour on '{}': its parent has no {}", gameObject().name(),
                         myCar ? "rigid body" : "waypoint car");
  }
  if (myCar) myCar->motorInput = 0.0f;
  Hold();
}

void AIBehaviour::Update() {
  if (!myCar || !rigid || !myCar->waypointContainer) return;
  // With `>=`, a container without waypoints holds the car from the start, as 0 >= 0.
  if (myCar->waypointsPassed() >= myCar->waypointContainer->Count()) Hold();
}

void AIBehaviour::Hold() {
  if (rigid) rigid->constraints(engine::RigidbodyConstraints::FreezePosition);
  if (myCar) myCar->enabled(false);
}

void AIBehaviour::Release() {
  if (rigid) rigid->constraints(engine::RigidbodyConstraints::None);
  if (myCar) myCar->enabled(true);
}

void AIBehaviour::OnTriggerEnter(engine::Collider& other) {
  const bool player = road_rule::IsCar(other) || other.gameObject().name() == "body";
  if (player && OnABodyTwoUp(other)) {
    if (rigid) rigid->constraints(engine::RigidbodyConstraints::None);
    if (myCar) myCar->enabled(!isFrontDetector);
  }
  if (isFrontDetector && IsBodyOrStop(other)) Hold();
}

void AIBehaviour::OnTriggerStay(engine::Collider& other) {
  // An exit releases the car even if another body is still in front; the next stay event from that
  // one restores the hold.
  if (isFrontDetector && OnABodyTwoUp(other)) Hold();
}

void AIBehaviour::OnTriggerExit(engine::Collider& other) {
  if (isFrontDetector && (OnABodyTwoUp(other) || IsBodyOrStop(other))) Release();
}

}  // namespace game
