#include "engine/physics/Collider.h"

#include "engine/core/GameObject.h"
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
  w.Remove(*this);
  w.Add(*this);
}

Rigidbody* Collider::attachedRigidbody() const {
  return rec_ && rec_->body ? rec_->body->rb : nullptr;
}

void Collider::OnEnable() { PhysicsWorld::Current().Add(*this); }

void Collider::OnDisable() {
  if (PhysicsWorld* w = PhysicsWorld::Find()) w->Remove(*this);
}

void Collider::OnDestroy() {
  if (PhysicsWorld* w = PhysicsWorld::Find()) w->Remove(*this);
}

void Collider::ShapeChanged() {
  if (!rec_) return;
  if (PhysicsWorld* w = PhysicsWorld::Find()) w->Rebuild(*this);
}

Transform* RaycastHit::transform() const { return collider ? &collider->transform() : nullptr; }

GameObject* Collision::gameObject() const { return collider ? &collider->gameObject() : nullptr; }

Transform* Collision::transform() const { return collider ? &collider->transform() : nullptr; }

}  // namespace engine
