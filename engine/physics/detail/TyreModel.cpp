#include "engine/physics/detail/TyreModel.h"

#include <algorithm>
#include <cmath>

namespace engine {

float WheelFrictionCurve::Evaluate(float slip) const {
  const float a = std::fabs(slip);
  if (!(a > 0.0f)) return 0.0f;
  const float ex = std::max(extremumSlip, 1e-4f);
  const float ev = std::max(extremumValue, 0.0f);
  const float av = std::max(asymptoteValue, 0.0f);
  float v;
  if (a <= ex) {
    const float t = a / ex;
    v = ev * t * (2.0f - t);  // rises steepest at zero, flat at the extremum
  } else if (asymptoteSlip > ex && a < asymptoteSlip) {
    const float t = (a - ex) / (asymptoteSlip - ex);
    v = ev + (av - ev) * t * t * (3.0f - 2.0f * t);
  } else {
    v = av;
  }
  v *= std::max(stiffness, 0.0f);
  return slip < 0.0f ? -v : v;
}

}  // namespace engine

namespace engine::physics_detail {

float ImplicitSlip(float slip, float kInverse, const WheelFrictionCurve& curve, float scale) {
  const float target = std::fabs(slip);
  if (!(target > 0.0f)) return 0.0f;
  // g(x) = x + F(x) a - target rises from -target at 0 to >= 0 at target; the smallest root is
  // the slip the tyre settles at. The rising part of the curve is a parabola and the tail is
  // flat, so only the eased middle needs a search.
  const float a = kInverse * scale * std::max(curve.stiffness, 0.0f);
  if (!(a < INFINITY)) return 0.0f;  // a tyre that never slides
  auto g = [&](float x) { return x + curve.Evaluate(x) * scale * kInverse - target; };
  const float ex = std::max(curve.extremumSlip, 1e-4f);
  const float ev = std::max(curve.extremumValue, 0.0f);
  // On [0, ex]: x + a ev (2x/ex - x^2/ex^2) = target, the smaller root of a quadratic.
  const double qa = double(a) * ev / (double(ex) * ex);
  const double qb = 1.0 + 2.0 * double(a) * ev / ex;
  const double disc = qb * qb - 4.0 * qa * target;
  float x;
  if (disc >= 0.0) {
    x = static_cast<float>(2.0 * target / (qb + std::sqrt(disc)));
    if (x <= ex) return slip < 0.0f ? -std::min(x, target) : std::min(x, target);
  }
  float lo = ex, hi = target;
  const float as = curve.asymptoteSlip;
  if (as > ex && as < target && g(as) < 0.0f) {
    // Past the eased part the curve is flat: x = target - a x value.
    x = target - a * std::max(curve.asymptoteValue, 0.0f);
    return slip < 0.0f ? -x : x;
  }
  if (as > ex && as < target) hi = as;
  if (!(g(lo) < 0.0f)) lo = 0.0f;  // float rounding at the seam
  for (int i = 0; i < 24; ++i) {
    const float mid = 0.5f * (lo + hi);
    if (g(mid) > 0.0f) {
      hi = mid;
    } else {
      lo = mid;
    }
  }
  x = 0.5f * (lo + hi);
  return slip < 0.0f ? -x : x;
}

TyreOutput SolveTyre(const TyreInput& in) {
  TyreOutput out;
  const float r = in.radius;
  const float inertia = std::max(in.inertia, 1e-6f);
  const float mass = std::max(in.mass, 1e-3f);
  const float load = std::clamp(in.load, 0.0f, 3.0f);
  float omega = in.omega + in.motorTorque * in.dt / inertia;
  // The brake stops the spin at most; it never turns it round.
  const float brake = std::max(in.brakeTorque, 0.0f) * in.dt / inertia;
  omega = std::fabs(omega) <= brake ? 0.0f : omega - std::copysign(brake, omega);

  // Forwards the force moves both the car's share and the wheel's rim.
  const float kForward = in.dt * (1.0f / mass + r * r / inertia);
  const float spinSlip = omega * r - in.forwardSpeed;  // > 0: the tyre pushes the car on
  const float spinSlipAfter = ImplicitSlip(spinSlip, kForward, in.forward, load);
  out.forwardForce = (spinSlip - spinSlipAfter) / kForward;
  omega -= out.forwardForce * r * in.dt / inertia;
  out.omega = omega;
  out.forwardSlip = -spinSlipAfter;

  const float kSide = in.dt / mass;
  const float sideAfter = ImplicitSlip(in.sidewaysSpeed, kSide, in.sideways, load);
  out.sidewaysForce = -(in.sidewaysSpeed - sideAfter) / kSide;
  out.sidewaysSlip = sideAfter;
  return out;
}

}  // namespace engine::physics_detail
