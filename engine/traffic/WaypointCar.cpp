/*
 * Drives a rigid body along an ordered list of points by rewriting its velocity each physics step.
 * The container resolves the points by index, and the car keeps a count of those passed that only
 * rises, so the route is not repeated. Each step advances that count, turns the transform towards
 * the next point, then eases the forward speed towards a target that drops in turns and is zero at
 * the end.
 */
#include "engine/traffic/WaypointCar.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

namespace {
Vec3 Flat(const Vec3& v) { return Vec3(v.x, 0.0f, v.z); }
}  // namespace

std::vector<Transform*> WaypointContainer::Waypoints() const {
  std::vector<Transform*> out;
  if (!waypoints.empty()) {
    // A list holding nothing but empty references gives no waypoints; it does not fall back to the
    // children.
    for (const auto& w : waypoints) {
      if (w) out.push_back(w.get());
    }
    return out;
  }
  return transform().children();
}

int WaypointContainer::Count() const {
  if (waypoints.empty()) return transform().childCount();
  // Must skip the same entries as At, because FixedUpdate dereferences At(passed_) without a check
  // for any index below this count.
  return static_cast<int>(std::count_if(waypoints.begin(), waypoints.end(),
                                        [](const Ref<Transform>& w) { return bool(w); }));
}

Transform* WaypointContainer::At(int index) const {
  if (index < 0) return nullptr;
  if (waypoints.empty())
    return index < transform().childCount() ? transform().GetChild(index) : nullptr;
  for (const auto& w : waypoints) {
    // Empty entries do not use up the index: in a list of A, empty, C, index 1 gives C.
    if (w && index-- == 0) return w.get();
  }
  return nullptr;
}

void WaypointCar::Awake() { body_ = GetComponent<Rigidbody>(); }

void WaypointCar::FixedUpdate() {
  if (!body_ || !waypointContainer) {
    if (!warned_) {
      Log::Warning("WaypointCar on '{}' has no {}; it does not drive", gameObject().name(),
                   body_ ? "waypoint container" : "rigid body");
      warned_ = true;
    }
    return;
  }
  // Lets a later loss of the body or container warn again, once per spell.
  warned_ = false;
  Rigidbody& body = *body_;
  Transform& t = transform();
  const float dt = Time::deltaTime();
  const WaypointContainer& points = *waypointContainer;
  const int count = points.Count();

  const Vec3 here = t.position();
  // Several close waypoints can be passed in one step. Height is ignored, so a point above or
  // below the car still counts.
  while (passed_ < count &&
         glm::length(Flat(points.At(passed_)->position() - here)) <= passRadius) {
    ++passed_;
  }

  const Vec3 velocity = body.velocity();
  const Vec3 forward = Vector3::Normalize(Flat(t.forward()));
  const float along = glm::dot(velocity, forward);
  float wanted = 0.0f;
  float rate = braking;
  if (passed_ >= count) {
    motorInput = 0.0f;
  } else {
    const Vec3 to = Flat(points.At(passed_)->position() - here);
    // An error of 60 degrees gives 0.5, and from 90 degrees on it stays at 0.25, so the car keeps
    // moving while it turns.
    const float error = Vector3::SignedAngle(forward, to, Vector3::up);
    // Slower into a sharp turn, so that the waypoint is not circled.
    motorInput = std::clamp(1.0f - std::fabs(error) / 120.0f, 0.25f, 1.0f);
    // The turn eases out near the target: at the default limit of 90 degrees per second, errors
    // under 22.5 degrees turn more slowly.
    const float turn = std::clamp(error * 4.0f, -turnRate, turnRate) * dt;
    t.Rotate(Vector3::up, turn, Space::World);
    wanted = motorInput * topSpeed;
    rate = along < wanted ? acceleration : braking;
  }
  const float speed = Mathf::MoveTowards(along, wanted, rate * dt);
  // The tyres hold it on its heading; the height keeps what gravity gave it.
  const Vec3 heading = Vector3::Normalize(Flat(t.forward()));
  body.velocity(heading * speed + Vec3(0.0f, velocity.y, 0.0f));
  // Cancels spin from contacts, since the heading is set through the transform.
  body.angularVelocity(Vec3(0.0f));
}

}  // namespace engine
