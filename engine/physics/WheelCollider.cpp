/*
 * Stores a wheel's settings and inputs, and lets in only values the simulation can use. Setters
 * check each value and fall back to the one already held, so def_ stays usable once it has been
 * checked. The contact and the body are not worked out here: the physics world writes them while
 * the wheel is registered, between OnEnable and OnDisable, and the getters report the last result.
 */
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

// For inputs where either sign is meaningful, so only NaN and infinity are refused.
float Finite(float v, float fallback, const char* what, const WheelCollider& w) {
  if (std::isfinite(v)) return v;
  Log::Warning("WheelCollider on '{}': {} {} is not finite; keeping {}", w.gameObject().name(),
               what, v, fallback);
  return fallback;
}

// `v` when finite and at least `low` (above it when `strict`), else `fallback`, said once.
float Bounded(float v, float fallback, float low, bool strict, const char* what,
              const WheelCollider& w) {
  // With a low of 0, a radius of 0 fails the strict test while a suspension distance of 0 passes.
  // Infinity would satisfy both comparisons, hence the finite check.
  if (std::isfinite(v) && (strict ? v > low : v >= low)) return v;
  Log::Warning("WheelCollider on '{}': {} {} must be finite and {} {}; keeping {}",
               w.gameObject().name(), what, v, strict ? "above" : "at least", low, fallback);
  return fallback;
}

// Judges each field alone: a spring of -5 with a damper of 3000 keeps the old spring and takes the
// new damper.
JointSpring Checked(const JointSpring& s, const JointSpring& old, const WheelCollider& w) {
  JointSpring out;
  out.spring = Bounded(s.spring, old.spring, 0.0f, false, "suspension spring", w);
  out.damper = Bounded(s.damper, old.damper, 0.0f, false, "suspension damper", w);
  out.targetPosition = s.targetPosition;
  // Written as a negated range test so that NaN, for which every comparison is false, is refused
  // too.
  if (!(s.targetPosition >= 0.0f && s.targetPosition <= 1.0f)) {
    Log::Warning("WheelCollider on '{}': suspension target position {} is outside 0..1; keeping {}",
                 w.gameObject().name(), s.targetPosition, old.targetPosition);
    out.targetPosition = old.targetPosition;
  }
  return out;
}
}  // namespace

// Goes through the setters, so one bad field costs only itself and gives its own warning.
void WheelCollider::definition(const WheelColliderDef& def) {
  center(def.center);
  radius(def.radius);
  mass(def.mass);
  suspensionDistance(def.suspensionDistance);
  suspensionSpring(def.suspensionSpring);
  forwardFriction(def.forwardFriction);
  sidewaysFriction(def.sidewaysFriction);
}

void WheelCollider::center(const Vec3& v) {
  if (Vector3::IsFinite(v)) {
    def_.center = v;
    return;
  }
  Log::Warning("WheelCollider on '{}': center ({}, {}, {}) is not finite; keeping the old one",
               gameObject().name(), v.x, v.y, v.z);
}
void WheelCollider::radius(float r) {
  def_.radius = Bounded(r, def_.radius, 0.0f, true, "radius", *this);
}
void WheelCollider::mass(float m) { def_.mass = Bounded(m, def_.mass, 0.0f, true, "mass", *this); }
void WheelCollider::suspensionDistance(float d) {
  def_.suspensionDistance =
      Bounded(d, def_.suspensionDistance, 0.0f, false, "suspension distance", *this);
}
void WheelCollider::suspensionSpring(const JointSpring& s) {
  def_.suspensionSpring = Checked(s, def_.suspensionSpring, *this);
}

void WheelCollider::forwardFriction(const WheelFrictionCurve& c) {
  // A curve is taken or refused whole, since its points only make sense together.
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
  // hit_ may still hold an older contact while the wheel is in the air, so grounded_ decides.
  if (!grounded_) return false;
  hit = hit_;
  return true;
}

Rigidbody* WheelCollider::attachedRigidbody() const { return body_; }

void WheelCollider::OnEnable() {
  // Runs once, and only for a wheel built from a definition; later enables keep whatever the
  // setters have stored.
  if (!defChecked_) {
    defChecked_ = true;
    // The copy is needed because def_ is reset next. The reset makes the defaults the fallback;
    // otherwise a bad value would be its own fallback. A definition with radius -1 and mass 30
    // ends up with radius 0.5 and mass 30.
    const WheelColliderDef given = def_;
    def_ = WheelColliderDef{};
    definition(given);
  }
  PhysicsWorld::Current().Add(*this);
}

void WheelCollider::OnDisable() {
  if (PhysicsWorld* w = PhysicsWorld::Find()) w->Remove(*this);
}

void WheelCollider::OnDestroy() {
  // After OnDisable the wheel is no longer registered, so this second Remove returns at once.
  if (PhysicsWorld* w = PhysicsWorld::Find()) w->Remove(*this);
}

}  // namespace engine
