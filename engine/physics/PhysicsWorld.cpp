/*
 * Forwards the world's physics to an Impl that holds the Bullet side and does the work. A fixed
 * step simulates, gathers the trigger and collision pairs, then runs their callbacks. Components
 * come and go through Add, Remove and Rebuild, while the free functions in Physics send game
 * queries to the current world's module.
 */
#include "engine/physics/PhysicsWorld.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"
#include "engine/physics/detail/Impl.h"

namespace engine {

PhysicsWorld::PhysicsWorld() : impl_(std::make_unique<physics_detail::Impl>()) {}

// Defaulted here, where Impl is a complete type; in the header, unique_ptr could not delete it.
PhysicsWorld::~PhysicsWorld() = default;

// Current would create the module; this returns null instead, so a component that leaves late does
// not bring physics back.
PhysicsWorld* PhysicsWorld::Find() {
  return World::Exists() ? World::Current().FindModule<PhysicsWorld>() : nullptr;
}

void PhysicsWorld::OnFixedStep(float dt) {
  // Counted before the simulation, so a callback run during the first step reads stepCount() as 1.
  ++steps_;
  impl_->Step(dt);
  // The snapshot is taken before any callback runs, so callbacks may change anything.
  const std::vector<physics_detail::PendingEvent> events = impl_->CollectPairs();
  impl_->Dispatch(events);
}

bool PhysicsWorld::Raycast(const Vec3& origin, const Vec3& direction, float maxDistance,
                           int layerMask, bool queryTriggers, RaycastHit* hit) {
  return impl_->Raycast(origin, direction, maxDistance, layerMask, queryTriggers, nullptr, hit);
}

int PhysicsWorld::bodyCount() const { return static_cast<int>(impl_->bodies.size()); }
int PhysicsWorld::colliderCount() const { return static_cast<int>(impl_->colliders.size()); }
int PhysicsWorld::pairCount() const { return static_cast<int>(impl_->pairs.size()); }

void PhysicsWorld::Add(Collider& c) { impl_->AddCollider(c); }
void PhysicsWorld::Remove(Collider& c) { impl_->RemoveCollider(c); }
void PhysicsWorld::Rebuild(Collider& c) { impl_->RebuildCollider(c); }
void PhysicsWorld::Add(Rigidbody& rb) { impl_->AddBody(rb); }
void PhysicsWorld::Remove(Rigidbody& rb) { impl_->RemoveBody(rb); }
void PhysicsWorld::Rebuild(Rigidbody& rb) {
  // An unregistered body has no record to update; AddBody applies its settings when it joins.
  if (rb.rec_) impl_->ApplyBodySettings(*rb.rec_);
}
void PhysicsWorld::Add(WheelCollider& w) { impl_->AddWheel(w); }
void PhysicsWorld::Remove(WheelCollider& w) { impl_->RemoveWheel(w); }

namespace Physics {

bool Raycast(const Vec3& origin, const Vec3& direction, RaycastHit& hit, float maxDistance,
             int layerMask, bool queryTriggers) {
  // Current creates the physics on first use, so a query works before any component has
  // registered.
  return PhysicsWorld::Current().Raycast(origin, direction, maxDistance, layerMask, queryTriggers,
                                         &hit);
}

bool Raycast(const Vec3& origin, const Vec3& direction, float maxDistance, int layerMask,
             bool queryTriggers) {
  return PhysicsWorld::Current().Raycast(origin, direction, maxDistance, layerMask, queryTriggers,
                                         nullptr);
}

Vec3 gravity() { return PhysicsWorld::Current().gravity(); }

}  // namespace Physics
}  // namespace engine
