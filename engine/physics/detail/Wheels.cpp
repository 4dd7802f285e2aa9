#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics/detail/Impl.h"
#include "engine/physics/detail/TyreModel.h"

// Wheel colliders: before each step, every wheel of an awake body casts its ray, and its
// suspension and tyre push the body at the contact.

namespace engine::physics_detail {

namespace {
Vec3 PointVelocityNow(const btRigidBody& body, const Vec3& point) {
  const Vec3 com = FromBt(body.getWorldTransform().getOrigin());
  return FromBt(body.getLinearVelocity()) +
         glm::cross(FromBt(body.getAngularVelocity()), point - com);
}

// The share of the body's mass each wheel carries at rest: the least-squares split whose
// weights balance about the centre of mass in the body's horizontal plane; an equal split when
// the wheels stand in a line.
std::vector<float> SprungMasses(const BodyRec& b, float mass) {
  const size_t n = b.wheels.size();
  const btTransform& tr = b.body->getWorldTransform();
  const Quat inv = glm::inverse(FromBt(tr.getRotation()));
  const Vec3 com = FromBt(tr.getOrigin());
  std::vector<Vec3> at(n);
  double sx = 0, sz = 0, sxx = 0, sxz = 0, szz = 0;
  for (size_t i = 0; i < n; ++i) {
    const WheelCollider& w = *b.wheels[i];
    at[i] = inv * (w.transform().TransformPoint(w.center()) - com);
    sx += at[i].x;
    sz += at[i].z;
    sxx += at[i].x * at[i].x;
    sxz += at[i].x * at[i].z;
    szz += at[i].z * at[i].z;
  }
  // Solve (A A^T) y = (M, 0, 0) for A's rows (1, x_i, z_i); the shares are A^T y.
  const double a[3][3] = {{double(n), sx, sz}, {sx, sxx, sxz}, {sz, sxz, szz}};
  const double det = a[0][0] * (a[1][1] * a[2][2] - a[1][2] * a[2][1]) -
                     a[0][1] * (a[1][0] * a[2][2] - a[1][2] * a[2][0]) +
                     a[0][2] * (a[1][0] * a[2][1] - a[1][1] * a[2][0]);
  std::vector<double> share(n, double(mass) / double(n));
  if (std::fabs(det) > 1e-9) {
    // First column of the inverse, times M.
    const double y0 = (a[1][1] * a[2][2] - a[1][2] * a[2][1]) / det * mass;
    const double y1 = -(a[1][0] * a[2][2] - a[1][2] * a[2][0]) / det * mass;
    const double y2 = (a[1][0] * a[2][1] - a[1][1] * a[2][0]) / det * mass;
    double total = 0;
    for (size_t i = 0; i < n; ++i) {
      share[i] = std::max(0.0, y0 + y1 * at[i].x + y2 * at[i].z);
      total += share[i];
    }
    for (size_t i = 0; i < n; ++i) {
      share[i] = total > 0 ? share[i] * mass / total : double(mass) / double(n);
    }
  }
  return std::vector<float>(share.begin(), share.end());
}
}  // namespace

void Impl::StepWheels(float dt) {
  const float g = glm::length(gravity);
  // Said at the first step, not when enabled: a body added later in the same build is fine.
  for (WheelCollider* w : wheels) {
    if (w->body_ || w->warnedNoBody_) continue;
    w->warnedNoBody_ = true;
    Log::Warning(
        "WheelCollider on '{}' has no rigid body above it; it does nothing until one "
        "is added",
        w->gameObject().name());
  }
  for (auto& up : bodies) {
    BodyRec& b = *up;
    if (b.wheels.empty()) continue;
    btRigidBody& body = *b.body;
    if (!b.kinematic && !body.isActive()) {
      // A parked car sleeps until a wheel drives it (or something wakes it).
      const bool driven = std::any_of(b.wheels.begin(), b.wheels.end(),
                                      [](const WheelCollider* w) { return w->motorTorque() != 0; });
      if (!driven) continue;
      body.activate(true);
      PlaceRiders(b);
    }
    const std::vector<float> shares = SprungMasses(b, b.kinematic ? 0.0f : b.rb->mass());
    for (size_t i = 0; i < b.wheels.size(); ++i) b.wheels[i]->sprungMass_ = shares[i];
    const Vec3 com = FromBt(body.getWorldTransform().getOrigin());

    for (WheelCollider* wp : b.wheels) {
      WheelCollider& w = *wp;
      const WheelColliderDef& d = w.def_;
      const Transform& t = w.transform();
      const Quat rot = t.rotation();
      const Vec3 up = rot * Vector3::up;
      const Vec3 centre = t.TransformPoint(d.center);
      const float radius = std::max(d.radius, 1e-3f);
      const float travel = std::max(d.suspensionDistance, 0.0f);
      const float inertia = std::max(0.5f * d.mass * radius * radius, 1e-4f);

      TyreInput in;
      in.omega = w.omega_;
      in.radius = radius;
      in.inertia = inertia;
      in.motorTorque = w.motorTorque_;
      in.brakeTorque = w.brakeTorque_;
      in.dt = dt;
      in.forward = d.forwardFriction;
      in.sideways = d.sidewaysFriction;

      RaycastHit hit;
      const bool grounded = Raycast(centre, -up, travel + radius, ~0, false, &b, &hit);
      if (!grounded || b.kinematic) {
        // In the air the wheel only spins with its torques.
        in.forward.stiffness = in.sideways.stiffness = 0.0f;
        w.omega_ = SolveTyre(in).omega;
        w.grounded_ = grounded;
        w.compression_ =
            grounded ? std::clamp(travel - (hit.distance - radius), 0.0f, travel) : 0.0f;
        if (grounded) {
          w.hit_ = WheelHit{hit.point, hit.normal, Vector3::zero, Vector3::zero,
                            0.0f,      0.0f,       0.0f,          hit.collider};
        }
        continue;
      }

      // Suspension: the preload carries the wheel's share at the rest point; spring and damper
      // act about it. The ground only ever pushes.
      const float compression = std::clamp(travel - (hit.distance - radius), 0.0f, travel);
      Rigidbody* groundBody = hit.rigidbody();
      BodyRec* groundRec = groundBody ? groundBody->rec_ : nullptr;
      Vec3 relative = PointVelocityNow(body, hit.point);
      if (groundRec) relative -= PointVelocityNow(*groundRec->body, hit.point);
      const JointSpring& s = d.suspensionSpring;
      const float rest = std::clamp(s.targetPosition, 0.0f, 1.0f) * travel;
      const float weight = w.sprungMass_ * g;
      const float push = std::max(
          0.0f, weight + s.spring * (compression - rest) - s.damper * glm::dot(relative, up));

      // Tyre frame on the ground: heading turned by the steer angle, side to its right.
      const Vec3 n = hit.normal;
      const Vec3 heading =
          rot * (Quaternion::AngleAxis(w.steerAngle_, Vector3::up) * Vector3::forward);
      const Vec3 forward = Vector3::Normalize(heading - n * glm::dot(heading, n));
      const Vec3 side = glm::cross(n, forward);
      in.forwardSpeed = glm::dot(relative, forward);
      in.sidewaysSpeed = glm::dot(relative, side);
      in.mass = w.sprungMass_;
      in.load = weight > 0.0f ? push / weight : 1.0f;
      const TyreOutput out = SolveTyre(in);

      const Vec3 force = n * push + forward * out.forwardForce + side * out.sidewaysForce;
      body.applyForce(ToBt(force), ToBt(hit.point - com));
      if (groundRec && !groundRec->kinematic) {
        // The ground body takes the reaction.
        btRigidBody& other = *groundRec->body;
        other.applyForce(ToBt(-force),
                         ToBt(hit.point - FromBt(other.getWorldTransform().getOrigin())));
        other.activate();
      }

      w.omega_ = out.omega;
      w.grounded_ = true;
      w.compression_ = compression;
      w.hit_ = WheelHit{hit.point,        n,           forward, side, push, out.forwardSlip,
                        out.sidewaysSlip, hit.collider};
    }
  }
}

}  // namespace engine::physics_detail
