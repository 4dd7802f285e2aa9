#include "engine/physics/WheelCollider.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

namespace {
bool Usable(const WheelFrictionCurve& c) {
  // Infinite stiffness is a wheel that never slides; NaN is a mistake.
  return !std::isnan(c.extremumSlip) && !std::isnan(c.extremumValue) &&
         !std::isnan(c.asymptoteSlip) && !std::isnan(c.asymptoteValue) && !std::isnan(c.stiffness);
}

float Finite(float v, float fallback, const char* what, const WheelCollider& w) {
  if (std::isfinite(v)) return v;
  Log::Warning("WheelCollider on '{}': {} {} is not finite; keeping {}", w.gameObject().name(),
               what, v, fallback);
  return fallback;
}
}  // namespace

void WheelCollider::forwardFriction(const WheelFrictionCurve& c) {
  if (!Usable(c)) {
    Log::Warning("WheelCollider on '{}': forward friction has a NaN; keeping the old curve",
                 gameObject().name());
    return;
  }
  def_.forwardFriction = c;
}

void WheelCollider::sidewaysFriction(const WheelFrictionCurve& c) {
  if (!Usable(c)) {
    Log::Warning("WheelCollider on '{}': sideways friction has a NaN; keeping the old curve",
                 gameObject().name());
    return;
  }
  def_.sidewaysFriction = c;
}

void WheelCollider::motorTorque(float t) {
  motorTorque_ = Finite(t, motorTorque_, "motor torque", *this);
}
void WheelCollider::brakeTorque(float t) {
  brakeTorque_ = Finite(t, brakeTorque_, "brake torque", *this);
}
void WheelCollider::steerAngle(float degrees) {
  steerAngle_ = Finite(degrees, steerAngle_, "steer angle", *this);
}

bool WheelCollider::GetGroundHit(WheelHit& hit) const {
  if (!grounded_) return false;
  hit = hit_;
  return true;
}

Rigidbody* WheelCollider::attachedRigidbody() const { return body_; }

void WheelCollider::OnEnable() { PhysicsWorld::Current().Add(*this); }

void WheelCollider::OnDisable() {
  if (PhysicsWorld* w = PhysicsWorld::Find()) w->Remove(*this);
}

void WheelCollider::OnDestroy() {
  if (PhysicsWorld* w = PhysicsWorld::Find()) w->Remove(*this);
}

}  // namespace engine
