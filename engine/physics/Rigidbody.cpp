/*
 * Holds a body's settings and passes them, with velocities and forces, to its Bullet body. The
 * link is rec_, which exists only while the body is registered: without it, setters just store
 * their value for AddBody to use later, and calls that act on the motion do nothing. Settings that
 * Bullet keeps a copy of go through Changed, while velocities and forces go straight to the
 * library body and wake it.
 */
#include "engine/physics/Rigidbody.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/detail/Impl.h"

namespace engine {

using physics_detail::FromBt;
using physics_detail::ToBt;

namespace {
// Bullet treats a mass of exactly 0 as a static body, so a dynamic one must stay above it.
constexpr float kMinMass = 1e-7f;

float Sanitized(float value, float fallback, const char* what, const Rigidbody& rb) {
  if (std::isfinite(value) && value >= 0.0f) return value;
  Log::Warning("Rigidbody on '{}': {} {} is not a finite non-negative number; using {}",
               rb.gameObject().name(), what, value, fallback);
  return fallback;
}
}  // namespace

Rigidbody::~Rigidbody() = default;

bool Rigidbody::Usable(const Vec3& v, const char* what) const {
  if (Vector3::IsFinite(v)) return true;
  Log::Warning("Rigidbody on '{}': {} ({}, {}, {}) is not finite; ignored", gameObject().name(),
               what, v.x, v.y, v.z);
  return false;
}

// Reapplies all the settings at once, through ApplyBodySettings.
void Rigidbody::Changed() {
  if (!rec_) return;
  if (PhysicsWorld* w = PhysicsWorld::Find()) w->Rebuild(*this);
}

void Rigidbody::mass(float value) {
  if (!std::isfinite(value)) {
    Log::Warning("Rigidbody on '{}': mass {} is not finite; keeping {}", gameObject().name(), value,
                 mass_);
    return;
  }
  if (value < kMinMass) {
    Log::Warning("Rigidbody on '{}': mass {} is below {}; using {}", gameObject().name(), value,
                 kMinMass, kMinMass);
    value = kMinMass;
  }
  mass_ = value;
  Changed();
}

// No Changed here: Bullet's own damping is held at 0, so it has no copy of the drag to refresh.
void Rigidbody::drag(float value) { drag_ = Sanitized(value, drag_, "drag", *this); }
void Rigidbody::angularDrag(float value) {
  angularDrag_ = Sanitized(value, angularDrag_, "angular drag", *this);
}

void Rigidbody::useGravity(bool value) {
  useGravity_ = value;
  Changed();
}

void Rigidbody::isKinematic(bool value) {
  if (value == isKinematic_) return;
  isKinematic_ = value;
  Changed();
}

void Rigidbody::constraints(int value) {
  constraints_ = value;
  Changed();
}

Vec3 Rigidbody::velocity() const {
  if (!rec_ || isKinematic_) return Vec3(0.0f);
  return FromBt(rec_->body->getLinearVelocity());
}

void Rigidbody::velocity(const Vec3& v) {
  if (!rec_ || isKinematic_ || !Usable(v, "velocity")) return;
  btRigidBody& b = *rec_->body;
  // Bullet's linear factor is 0 on frozen axes and 1 elsewhere, so a velocity set by code cannot
  // break a constraint.
  b.setLinearVelocity(ToBt(v) * b.getLinearFactor());
  // A sleeping body would ignore its new velocity. Setting zero does not wake it, so code may do
  // that every step and still let the body rest.
  if (v != Vec3(0.0f)) b.activate(true);
}

Vec3 Rigidbody::angularVelocity() const {
  if (!rec_ || isKinematic_) return Vec3(0.0f);
  return FromBt(rec_->body->getAngularVelocity());
}

void Rigidbody::angularVelocity(const Vec3& w) {
  if (!rec_ || isKinematic_ || !Usable(w, "angular velocity")) return;
  btRigidBody& b = *rec_->body;
  b.setAngularVelocity(ToBt(w) * b.getAngularFactor());
  if (w != Vec3(0.0f)) b.activate(true);
}

Vec3 Rigidbody::centerOfMass() const { return rec_ ? rec_->com : centerOfMass_; }

// From here on RebuildCompound stops deriving the centre from the colliders. The value is stored
// even without a record, and AddBody starts from it.
void Rigidbody::centerOfMass(const Vec3& local) {
  if (!Usable(local, "centre of mass")) return;
  autoCenterOfMass_ = false;
  centerOfMass_ = local;
  if (rec_) PhysicsWorld::Current().impl_->SetCenterOfMass(*rec_, local);
}

Vec3 Rigidbody::worldCenterOfMass() const {
  // A Bullet body's origin is its centre of mass, not the object's origin.
  if (rec_) return FromBt(rec_->body->getWorldTransform().getOrigin());
  return transform().position() + transform().rotation() * centerOfMass_;
}

Vec3 Rigidbody::position() const { return rec_ ? rec_->pose.position : transform().position(); }
Quat Rigidbody::rotation() const { return rec_ ? rec_->pose.rotation : transform().rotation(); }

// Only notes the target: position() is unchanged until the next step, and a second call before
// then replaces the first.
void Rigidbody::MovePosition(const Vec3& p) {
  if (!rec_ || !Usable(p, "MovePosition target")) return;
  rec_->hasMovePosition = true;
  rec_->movePosition = p;
}

void Rigidbody::AddForce(const Vec3& force) {
  if (!rec_ || isKinematic_ || !Usable(force, "force")) return;
  btRigidBody& b = *rec_->body;
  // Bullet adds up the forces applied before a step, so several calls combine.
  b.applyCentralForce(ToBt(force));
  b.activate(true);
}

void Rigidbody::AddRelativeForce(const Vec3& localForce) {
  AddForce(transform().rotation() * localForce);
}

void Rigidbody::AddForceAtPosition(const Vec3& force, const Vec3& worldPoint) {
  if (!rec_ || isKinematic_ || !Usable(force, "force") || !Usable(worldPoint, "force point")) {
    return;
  }
  btRigidBody& b = *rec_->body;
  // Bullet wants the arm from the centre of mass, not a world point. With the centre at (0.5, 0,
  // 0), a force (0, 10, 0) at (2, 0, 0) has the arm (1.5, 0, 0) and gives a torque of 15 about Z.
  b.applyForce(ToBt(force), ToBt(worldPoint) - b.getWorldTransform().getOrigin());
  b.activate(true);
}

bool Rigidbody::IsSleeping() const { return rec_ && !isKinematic_ && !rec_->body->isActive(); }

void Rigidbody::WakeUp() {
  if (rec_ && !isKinematic_) rec_->body->activate(true);
}

void Rigidbody::OnEnable() { PhysicsWorld::Current().Add(*this); }

void Rigidbody::OnDisable() {
  if (PhysicsWorld* w = PhysicsWorld::Find()) w->Remove(*this);
}

// May follow OnDisable; the second Remove finds no record and returns.
void Rigidbody::OnDestroy() {
  if (PhysicsWorld* w = PhysicsWorld::Find()) w->Remove(*this);
}

}  // namespace engine
