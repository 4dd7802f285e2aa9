/*
 * Keeps a collider registered with the physics world while it is enabled and checks the values
 * that shape setters take. Enabling adds it, disabling or destroying removes it, and a null rec_
 * means it is not registered. A change of shape or trigger state is passed to the physics world
 * only when rec_ is set; otherwise just the stored value changes.
 */
#include "engine/physics/Collider.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/detail/Impl.h"

namespace engine {

// The physics world is gone before the components in the world's teardown; it clears rec_.
Collider::~Collider() = default;

void Collider::isTrigger(bool value) {
  if (value == isTrigger_) return;
  isTrigger_ = value;
  if (!rec_) return;
  // A solid and a trigger pair differently: start afresh, as if re-enabled.
  PhysicsWorld& w = PhysicsWorld::Current();
  // isTrigger_ must already hold the new value here, so that Add registers the collider as its new
  // kind.
  w.Remove(*this);
  w.Add(*this);
}

Rigidbody* Collider::attachedRigidbody() const {
  // Null both when the collider is unregistered and when its record has no body, as for a static
  // one.
  return rec_ && rec_->body ? rec_->body->rb : nullptr;
}

void Collider::OnEnable() { PhysicsWorld::Current().Add(*this); }

void Collider::OnDisable() {
  // The physics world can be gone first in the world's teardown, so a null result is expected
  // here.
  if (PhysicsWorld* w = PhysicsWorld::Find()) w->Remove(*this);
}

void Collider::OnDestroy() {
  if (PhysicsWorld* w = PhysicsWorld::Find()) w->Remove(*this);
}

bool Collider::Finite(const char* what, const Vec3& v) const {
  if (Vector3::IsFinite(v)) return true;
  Log::Warning("Collider on '{}': {} ({}, {}, {}) is not finite; keeping the old value",
               gameObject().name(), what, v.x, v.y, v.z);
  return false;
}

bool Collider::Size(const char* what, const Vec3& v) const {
  // The comparisons alone would let infinity through, as it is above 0.
  if (Vector3::IsFinite(v) && v.x > 0.0f && v.y > 0.0f && v.z > 0.0f) return true;
  Log::Warning(
      "Collider on '{}': {} ({}, {}, {}) needs every axis finite and above 0; keeping "
      "the old value",
      gameObject().name(), what, v.x, v.y, v.z);
  return false;
}

bool Collider::Length(const char* what, float v, bool zeroAllowed) const {
  // CapsuleCollider allows 0 for its height but not for its radius; NaN and infinity fail either
  // way.
  if (std::isfinite(v) && (v > 0.0f || (zeroAllowed && v == 0.0f))) return true;
  Log::Warning("Collider on '{}': {} {} must be finite and {} 0; keeping the old value",
               gameObject().name(), what, v, zeroAllowed ? "at least" : "above");
  return false;
}

bool Collider::Axis(int axis) const {
  if (axis >= 0 && axis <= 2) return true;
  Log::Warning("Collider on '{}': axis {} is not 0 (X), 1 (Y) or 2 (Z); keeping the old axis",
               gameObject().name(), axis);
  return false;
}

void Collider::ShapeChanged() {
  if (!rec_) return;
  if (PhysicsWorld* w = PhysicsWorld::Find()) w->Rebuild(*this);
}

Transform* RaycastHit::transform() const { return collider ? &collider->transform() : nullptr; }

GameObject* Collision::gameObject() const { return collider ? &collider->gameObject() : nullptr; }

Transform* Collision::transform() const { return collider ? &collider->transform() : nullptr; }

}  // namespace engine
