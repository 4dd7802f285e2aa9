/*
 * Implements the vector, quaternion, scalar and colour helpers that are too long for the header.
 * They are free of shared state; SmoothDamp alone carries something between calls, in the velocity
 * its caller owns. Public angles are in degrees and are converted to radians around the
 * trigonometry. Degenerate input such as a zero-length vector mostly gets a fixed fallback, zero
 * or identity, and the rotation builders rely on Vector3::Normalize for that.
 */
#include "engine/math/Math.h"

namespace engine {
namespace Vector3 {

// The result has length 1 or 0, which is why callers test for a failed normalise with length <
// 0.5.
Vec3 Normalize(const Vec3& v) {
  const float len = glm::length(v);
  return len > 1e-5f ? v / len : Vec3(0.0f);
}

float Angle(const Vec3& from, const Vec3& to) {
  const float denom = std::sqrt(SqrMagnitude(from) * SqrMagnitude(to));
  if (denom < 1e-15f) return 0.0f;
  // Rounding can push the cosine slightly past 1, where acos returns NaN.
  const float c = Mathf::Clamp(Dot(from, to) / denom, -1.0f, 1.0f);
  return std::acos(c) * kRad2Deg;
}

// The sign is positive when the cross product points along axis: from (1,0,0) to (0,1,0) about
// (0,0,1) is +90.
float SignedAngle(const Vec3& from, const Vec3& to, const Vec3& axis) {
  const float a = Angle(from, to);
  return Dot(axis, Cross(from, to)) < 0.0f ? -a : a;
}

// Dividing by the squared length means onNormal need not be a unit vector: (3,4,0) on (2,0,0)
// gives 6 / 4 = 1.5, hence (3,0,0).
Vec3 Project(const Vec3& v, const Vec3& onNormal) {
  const float sq = SqrMagnitude(onNormal);
  if (sq < kEpsilon) return Vec3(0.0f);
  return onNormal * (Dot(v, onNormal) / sq);
}

Vec3 ProjectOnPlane(const Vec3& v, const Vec3& planeNormal) { return v - Project(v, planeNormal); }

Vec3 Lerp(const Vec3& a, const Vec3& b, float t) { return a + (b - a) * Mathf::Clamp01(t); }

Vec3 MoveTowards(const Vec3& current, const Vec3& target, float maxDelta) {
  const Vec3 d = target - current;
  const float dist = glm::length(d);
  // Returns the target itself when it is in reach, and avoids dividing by a distance near zero.
  if (dist <= maxDelta || dist < kEpsilon) return target;
  return current + d / dist * maxDelta;
}

Vec3 ClampMagnitude(const Vec3& v, float maxLength) {
  const float len = glm::length(v);
  return len > maxLength && len > 0.0f ? v * (maxLength / len) : v;
}

}  // namespace Vector3

namespace Quaternion {

Quat AngleAxis(float degrees, const Vec3& axis) {
  const Vec3 n = Vector3::Normalize(axis);
  if (glm::length(n) < 0.5f) return identity;
  return glm::angleAxis(degrees * kDeg2Rad, n);
}

Quat Euler(float x, float y, float z) {
  // Applied Z first, then X, then Y: q = qy * qx * qz.
  return AngleAxis(y, Vector3::up) * AngleAxis(x, Vector3::right) * AngleAxis(z, Vector3::forward);
}

namespace {
// fmod keeps the sign, so -90 becomes 270. The last test catches a tiny negative that rounds to
// exactly 360 after the addition.
float Wrap360(float deg) {
  float r = std::fmod(deg, 360.0f);
  if (r < 0.0f) r += 360.0f;
  if (r >= 360.0f) r -= 360.0f;
  return r;
}
}  // namespace

Vec3 ToEuler(const Quat& qIn) {
  const Quat q = glm::normalize(qIn);
  // Rotation matrix of q = Ry * Rx * Rz; its element m[2][1] (row 1, col 2) is -sin(x).
  const glm::mat3 m = glm::mat3_cast(q);
  // glm is column-major: m[col][row].
  const float r12 = m[2][1];
  const float sx = Mathf::Clamp(-r12, -1.0f, 1.0f);
  float x = std::asin(sx);
  float y, z;
  // Near a pitch of 90 degrees up or down, both arguments of these atan2 calls approach 0 and yaw
  // and roll can't be told apart.
  if (std::fabs(sx) < 0.99999f) {
    y = std::atan2(m[2][0], m[2][2]);  // r02, r22
    z = std::atan2(m[0][1], m[1][1]);  // r10, r11
  } else {
    // Gimbal lock: fold the roll into the yaw.
    y = std::atan2(-m[0][2], m[0][0]);
    z = 0.0f;
  }
  return {Wrap360(x * kRad2Deg), Wrap360(y * kRad2Deg), Wrap360(z * kRad2Deg)};
}

Quat LookRotation(const Vec3& forward, const Vec3& up) {
  Vec3 f = Vector3::Normalize(forward);
  if (glm::length(f) < 0.5f) return identity;
  Vec3 r = Vector3::Cross(up, f);
  if (glm::length(r) < 1e-5f) {
    // Looking straight along up: any right axis will do.
    r = Vector3::Cross(std::fabs(f.x) < 0.9f ? Vector3::right : Vector3::forward, f);
    r = Vector3::Cross(f, r);
  }
  r = glm::normalize(r);
  const Vec3 u = Vector3::Cross(f, r);
  glm::mat3 m;
  // The columns are where the x, y and z axes end up.
  m[0] = r;
  m[1] = u;
  m[2] = f;
  return glm::normalize(glm::quat_cast(m));
}

Quat FromToRotation(const Vec3& from, const Vec3& to) {
  const Vec3 a = Vector3::Normalize(from);
  const Vec3 b = Vector3::Normalize(to);
  if (glm::length(a) < 0.5f || glm::length(b) < 0.5f) return identity;
  const float d = Vector3::Dot(a, b);
  // At d = -1 the general formula below would give a zero quaternion, which can't be normalised.
  if (d < -0.999999f) {
    // Opposite directions: half a turn about any perpendicular axis.
    Vec3 axis = Vector3::Cross(Vector3::right, a);
    if (glm::length(axis) < 1e-5f) axis = Vector3::Cross(Vector3::up, a);
    return glm::angleAxis(kPi, glm::normalize(axis));
  }
  const Vec3 c = Vector3::Cross(a, b);
  // Normalising (1 + d, cross) yields the half angle without trigonometry: at 90 degrees d is 0,
  // and w becomes 1 / sqrt(2), the cosine of 45.
  return glm::normalize(Quat(1.0f + d, c.x, c.y, c.z));
}

float Angle(const Quat& a, const Quat& b) {
  // q and -q are the same rotation, so the sign of the dot product is dropped.
  const float d = std::fabs(glm::dot(glm::normalize(a), glm::normalize(b)));
  return d >= 1.0f ? 0.0f : 2.0f * std::acos(std::min(d, 1.0f)) * kRad2Deg;
}

Quat Slerp(const Quat& a, const Quat& b, float t) {
  return glm::normalize(glm::slerp(a, b, Mathf::Clamp01(t)));
}

Quat RotateTowards(const Quat& from, const Quat& to, float maxDegrees) {
  const float angle = Angle(from, to);
  if (angle < 1e-4f) return to;
  // The limit becomes a fraction of the whole turn: 30 of 90 degrees is t = 1/3.
  return Slerp(from, to, std::min(1.0f, maxDegrees / angle));
}

}  // namespace Quaternion

namespace Mathf {

float InverseLerp(float a, float b, float v) {
  if (a == b) return 0.0f;
  return Clamp01((v - a) / (b - a));
}

float MoveTowards(float current, float target, float maxDelta) {
  if (std::fabs(target - current) <= maxDelta) return target;
  return current + Sign(target - current) * maxDelta;
}

// floor makes negative input wrap upwards: Repeat(-90, 360) is -90 + 360 = 270. The clamp absorbs
// rounding.
float Repeat(float t, float length) {
  if (length == 0.0f) return 0.0f;
  return Clamp(t - std::floor(t / length) * length, 0.0f, length);
}

// PingPong(5, 3) wraps 5 within 6, then gives 3 - |5 - 3| = 1.
float PingPong(float t, float length) {
  t = Repeat(t, length * 2.0f);
  return length - std::fabs(t - length);
}

// Takes the short way round: 350 to 10 gives 20, and 10 to 350 gives 340 - 360 = -20.
float DeltaAngle(float current, float target) {
  float d = Repeat(target - current, 360.0f);
  if (d > 180.0f) d -= 360.0f;
  return d;
}

float LerpAngle(float a, float b, float t) { return a + DeltaAngle(a, b) * Clamp01(t); }

float MoveTowardsAngle(float current, float target, float maxDelta) {
  const float delta = DeltaAngle(current, target);
  if (-maxDelta < delta && delta < maxDelta) return target;
  // The result is not wrapped: from 350 towards 10 with a step of 15 it is 365.
  return MoveTowards(current, current + delta, maxDelta);
}

// Moves like a critically damped spring. The caller must keep velocity between calls and pass it
// back unchanged.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime,
                 float maxSpeed) {
  smoothTime = std::max(0.0001f, smoothTime);
  const float omega = 2.0f / smoothTime;
  const float x = omega * deltaTime;
  // Approximates e^-x by a polynomial, which stays stable for large steps.
  const float exp = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
  float change = current - target;
  const float originalTo = target;
  const float maxChange = maxSpeed * smoothTime;
  // Limiting the distance limits the speed; target is then shifted to match, and originalTo keeps
  // the real goal for the overshoot test.
  change = Clamp(change, -maxChange, maxChange);
  target = current - change;
  const float temp = (velocity + omega * change) * deltaTime;
  velocity = (velocity - omega * temp) * exp;
  float output = target + (change + temp) * exp;
  // Never overshoot the target.
  if ((originalTo - current > 0.0f) == (output > originalTo)) {
    output = originalTo;
    velocity = deltaTime > 0.0f ? (output - originalTo) / deltaTime : 0.0f;
  }
  return output;
}

// The tolerance is relative for large values, about 0.001 at 1000, with a floor near 9.5e-7 so
// that values around 0 can still match.
bool Approximately(float a, float b) {
  return std::fabs(b - a) <
         std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), 1.1920929e-7f * 8);
}

}  // namespace Mathf

Color Color::Lerp(const Color& a, const Color& b, float t) {
  t = Mathf::Clamp01(t);
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
          a.a + (b.a - a.a) * t};
}

}  // namespace engine
