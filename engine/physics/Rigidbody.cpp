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
constexpr float kMinMass = 1e-7f;

float Sanitized(float value, float fallback, const char* what, const Rigidbody& rb) {
  if (std::isfinite(value) && value >= 0.0f) return value;
  Log::Warning("Rigidbody on '{}': {} {} is not a finite non-negative number; using {}",
               rb.gameObject().name(), what, value, fallback);
  return fallback;
}
}  // namespace

Rigidbody::~Rigidbody() = default;

void Rigidbody::Changed() {
  if (!rec_) return;
  if (PhysicsWorld* w = PhysicsWorld::Find()) w->Rebuild(*this);
}

void Rigidbody::mass(float value) {
  if (!std::isfinite(value) || value < kMinMass) {
    Log::Warning("Rigidbody on '{}': mass {} is below {}; using {}", gameObject().name(), value,
                 kMinMass, kMinMass);
    value = kMinMass;
  }
  mass_ = value;
  Changed();
}

void Rigidbody::drag(float value) { drag_ = Sanitized(value, drag_, "drag", *this); }
void Rigidbody::angularDrag(float value) {
  angularDrag_ = Sanitized(value, angularDrag_, "angular drag", *this);
}
void Rigidbody::maxAngularVelocity(float value) {
  maxAngularVelocity_ = Sanitized(value, maxAngularVelocity_, "max angular velocity", *this);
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
  if (!rec_ || isKinematic_) return;
  btRigidBody& b = *rec_->body;
  b.setLinearVelocity(ToBt(v) * b.getLinearFactor());
  if (v != Vec3(0.0f)) b.activate(true);
}

Vec3 Rigidbody::angularVelocity() const {
  if (!rec_ || isKinematic_) return Vec3(0.0f);
  return FromBt(rec_->body->getAngularVelocity());
}

void Rigidbody::angularVelocity(const Vec3& w) {
  if (!rec_ || isKinematic_) return;
  btRigidBody& b = *rec_->body;
  b.setAngularVelocity(ToBt(w) * b.getAngularFactor());
  if (w != Vec3(0.0f)) b.activate(true);
}

Vec3 Rigidbody::centerOfMass() const { return rec_ ? rec_->com : centerOfMass_; }

void Rigidbody::centerOfMass(const Vec3& local) {
  autoCenterOfMass_ = false;
  centerOfMass_ = local;
  if (rec_) PhysicsWorld::Current().impl_->SetCenterOfMass(*rec_, local);
}

void Rigidbody::ResetCenterOfMass() {
  autoCenterOfMass_ = true;
  if (rec_) PhysicsWorld::Current().impl_->RebuildCompound(*rec_);
}

Vec3 Rigidbody::worldCenterOfMass() const {
  if (rec_) return FromBt(rec_->body->getWorldTransform().getOrigin());
  return transform().position() + transform().rotation() * centerOfMass_;
}

Vec3 Rigidbody::position() const { return rec_ ? rec_->pose.position : transform().position(); }
Quat Rigidbody::rotation() const { return rec_ ? rec_->pose.rotation : transform().rotation(); }

void Rigidbody::MovePosition(const Vec3& p) {
  if (!rec_) return;
  rec_->hasMovePosition = true;
  rec_->movePosition = p;
}

void Rigidbody::MoveRotation(const Quat& q) {
  if (!rec_) return;
  rec_->hasMoveRotation = true;
  rec_->moveRotation = glm::normalize(q);
}

void Rigidbody::AddForce(const Vec3& force, ForceMode mode) {
  if (!rec_ || isKinematic_) return;
  btRigidBody& b = *rec_->body;
  switch (mode) {
    case ForceMode::Force: b.applyCentralForce(ToBt(force)); break;
    case ForceMode::Acceleration: b.applyCentralForce(ToBt(force * mass_)); break;
    case ForceMode::Impulse: b.applyCentralImpulse(ToBt(force)); break;
    case ForceMode::VelocityChange: b.applyCentralImpulse(ToBt(force * mass_)); break;
  }
  b.activate(true);
}

void Rigidbody::AddRelativeForce(const Vec3& localForce, ForceMode mode) {
  AddForce(transform().rotation() * localForce, mode);
}

void Rigidbody::AddForceAtPosition(const Vec3& force, const Vec3& worldPoint, ForceMode mode) {
  if (!rec_ || isKinematic_) return;
  btRigidBody& b = *rec_->body;
  const btVector3 at = ToBt(worldPoint) - b.getWorldTransform().getOrigin();
  const bool massless = mode == ForceMode::Acceleration || mode == ForceMode::VelocityChange;
  const btVector3 f = ToBt(massless ? force * mass_ : force);
  if (mode == ForceMode::Force || mode == ForceMode::Acceleration) {
    b.applyForce(f, at);
  } else {
    b.applyImpulse(f, at);
  }
  b.activate(true);
}

void Rigidbody::AddTorque(const Vec3& torque, ForceMode mode) {
  if (!rec_ || isKinematic_) return;
  btRigidBody& b = *rec_->body;
  switch (mode) {
    case ForceMode::Force: b.applyTorque(ToBt(torque)); break;
    case ForceMode::Impulse: b.applyTorqueImpulse(ToBt(torque)); break;
    // Massless modes turn by the same amount whatever the inertia.
    case ForceMode::Acceleration:
      b.setAngularVelocity(b.getAngularVelocity() +
                           ToBt(torque) * b.getAngularFactor() * World::Current().fixedDeltaTime());
      break;
    case ForceMode::VelocityChange:
      b.setAngularVelocity(b.getAngularVelocity() + ToBt(torque) * b.getAngularFactor());
      break;
  }
  b.activate(true);
}

Vec3 Rigidbody::GetPointVelocity(const Vec3& worldPoint) const {
  if (!rec_ || isKinematic_) return Vec3(0.0f);
  const btRigidBody& b = *rec_->body;
  return FromBt(b.getVelocityInLocalPoint(ToBt(worldPoint) - b.getWorldTransform().getOrigin()));
}

bool Rigidbody::IsSleeping() const { return rec_ && !isKinematic_ && !rec_->body->isActive(); }

void Rigidbody::Sleep() {
  if (!rec_ || isKinematic_) return;
  btRigidBody& b = *rec_->body;
  b.setLinearVelocity(btVector3(0, 0, 0));
  b.setAngularVelocity(btVector3(0, 0, 0));
  b.setActivationState(ISLAND_SLEEPING);
}

void Rigidbody::WakeUp() {
  if (rec_ && !isKinematic_) rec_->body->activate(true);
}

void Rigidbody::OnEnable() { PhysicsWorld::Current().Add(*this); }

void Rigidbody::OnDisable() {
  if (PhysicsWorld* w = PhysicsWorld::Find()) w->Remove(*this);
}

void Rigidbody::OnDestroy() {
  if (PhysicsWorld* w = PhysicsWorld::Find()) w->Remove(*this);
}

}  // namespace engine
