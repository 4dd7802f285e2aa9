#pragma once

#include "engine/core/Component.h"
#include "engine/math/Math.h"
#include "engine/physics/WheelFrictionCurve.h"
#include "engine/physics/WheelHit.h"

namespace engine {

class Rigidbody;
class PhysicsWorld;
namespace physics_detail {
struct Impl;
}

// The settings of a wheel, with the defaults of a plain road wheel.
struct WheelColliderDef {
  Vec3 center{0.0f};  // in the object's space: the wheel's centre at full compression
  float radius = 0.5f;
  float mass = 20.0f;  // spins the wheel up and down; the car's mass is its body's
  float suspensionDistance = 0.3f;
  JointSpring suspensionSpring;
  WheelFrictionCurve forwardFriction;
  WheelFrictionCurve sidewaysFriction;
};

// A wheel of the nearest rigid body on its object or above it, simulated by a ray cast down the
// object's -Y from `center` over the suspension travel plus the radius. Each step, before the
// simulation, the spring, the damper and the tyre forces act on the body at the contact, and
// the wheel's spin follows motor torque, brake torque and the ground. Torques and the steer
// angle (degrees about the object's +Y, positive towards +X) persist until set. The wheel's own
// ray ignores its car and triggers; a wheel raises no collision callbacks.
// A setting given an unusable value (NaN or infinite; a radius or mass of 0 or less; a negative
// travel, spring or damper; a target position outside 0..1) logs a warning and keeps the old
// value; in the definition given at construction, the plain road wheel's value.
class WheelCollider : public Behaviour {
 public:
  WheelCollider() = default;
  // Checked when first enabled, once the wheel has an object to name in a warning.
  explicit WheelCollider(const WheelColliderDef& def) : def_(def), defChecked_(false) {}

  const WheelColliderDef& definition() const { return def_; }
  void definition(const WheelColliderDef& def);  // each unusable field keeps its old value

  Vec3 center() const { return def_.center; }
  void center(const Vec3& v);
  float radius() const { return def_.radius; }
  void radius(float r);
  float mass() const { return def_.mass; }
  void mass(float m);
  float suspensionDistance() const { return def_.suspensionDistance; }
  void suspensionDistance(float d);
  JointSpring suspensionSpring() const { return def_.suspensionSpring; }
  void suspensionSpring(const JointSpring& s);
  WheelFrictionCurve forwardFriction() const { return def_.forwardFriction; }
  void forwardFriction(const WheelFrictionCurve& c);
  WheelFrictionCurve sidewaysFriction() const { return def_.sidewaysFriction; }
  void sidewaysFriction(const WheelFrictionCurve& c);

  float motorTorque() const { return motorTorque_; }
  void motorTorque(float t);
  float brakeTorque() const { return brakeTorque_; }
  void brakeTorque(float t);
  float steerAngle() const { return steerAngle_; }
  void steerAngle(float degrees);

  // Spin in revolutions a minute, positive rolling forward.
  float rpm() const { return omega_ * 60.0f / (2.0f * kPi); }
  bool isGrounded() const { return grounded_; }
  // The contact of the last step; false (and `hit` untouched) while in the air.
  bool GetGroundHit(WheelHit& hit) const;
  // The part of the body's mass this wheel carries at rest.
  float sprungMass() const { return sprungMass_; }
  // Suspension compression of the last step, metres from full extension.
  float compression() const { return compression_; }
  Rigidbody* attachedRigidbody() const;

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  friend class PhysicsWorld;
  friend struct physics_detail::Impl;
  WheelColliderDef def_;
  float motorTorque_ = 0.0f;
  float brakeTorque_ = 0.0f;
  float steerAngle_ = 0.0f;
  // Simulated state, written by the physics step.
  float omega_ = 0.0f;  // rad/s
  float compression_ = 0.0f;
  float sprungMass_ = 0.0f;
  bool grounded_ = false;
  WheelHit hit_;
  Rigidbody* body_ = nullptr;  // set by the physics world while registered
  bool registered_ = false;
  bool warnedNoBody_ = false;
  bool defChecked_ = true;
};

}  // namespace engine
