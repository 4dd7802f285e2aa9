#include "engine/traffic/TrafficCar.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

namespace {
constexpr float kHeldDrag = 20.0f;
constexpr float kHeldAngularDrag = 2.0f;
constexpr float kDrivingDrag = 0.1f;
constexpr float kDrivingAngularDrag = 0.05f;
// How fast the tyres take out sideways slip after a knock, m/s².
constexpr float kGrip = 8.0f;
constexpr const char* kDriveOn = "DriveOn";
}  // namespace

void TrafficCar::cruiseSpeed(float value) {
  if (!std::isfinite(value) || value < 0.0f) {
    Log::Warning(
        "TrafficCar on '{}': cruise speed {} is not a finite speed of 0 or more; keeping {}",
        gameObject().name(), value, cruiseSpeed_);
    return;
  }
  cruiseSpeed_ = value;
}

void TrafficCar::acceleration(float value) {
  if (!std::isfinite(value) || value <= 0.0f) {
    Log::Warning("TrafficCar on '{}': acceleration {} is not a finite value above 0; keeping {}",
                 gameObject().name(), value, acceleration_);
    return;
  }
  acceleration_ = value;
}

bool TrafficCar::IsStopVolume(const Collider& c) { return c.isTrigger() && c.CompareTag(kStopTag); }

bool TrafficCar::Judging(const Ref<Collider>& ref) {
  const Collider* c = ref.get();
  return c && !c->destroyPending() && !c->gameObject().destroyPending() && c->isActiveAndEnabled();
}

void TrafficCar::stopFlag(bool value) {
  if (!value) CancelInvoke(kDriveOn);
  stopFlag_ = value;
  Refresh();
}

void TrafficCar::Stop() {
  CancelInvoke(kDriveOn);
  stopFlag_ = true;
  Refresh();
  Invoke(kDriveOn, kStopSeconds, [this] {
    stopFlag_ = false;
    Refresh();
  });
}

bool TrafficCar::held() const {
  return stopFlag_ || std::any_of(volumes_.begin(), volumes_.end(), Judging);
}

std::vector<Collider*> TrafficCar::StopVolumes() const {
  std::vector<Collider*> out;
  for (const Ref<Collider>& v : volumes_) {
    if (Judging(v) && std::find(out.begin(), out.end(), v.get()) == out.end()) {
      out.push_back(v.get());
    }
  }
  return out;
}

std::vector<TrafficCar*> TrafficCar::All() { return FindObjectsOfType<TrafficCar>(true); }

void TrafficCar::Awake() {
  body_ = GetComponent<Rigidbody>();
  if (!body_) {
    Log::Warning("TrafficCar on '{}' has no rigid body on its object; it stays where it is",
                 gameObject().name());
    return;
  }
  body_->useGravity(false);
  body_->constraints(RigidbodyConstraints::FreezePositionY | RigidbodyConstraints::FreezeRotation);
  body_->drag(kDrivingDrag);
  body_->angularDrag(kDrivingAngularDrag);
}

void TrafficCar::OnDisable() {
  // A hidden car's overlaps are forgotten without exits; shown again, it hears fresh enters.
  if (!volumes_.empty()) {
    volumes_.clear();
    stopFlag_ = false;
  }
}

bool TrafficCar::ForgetGoneVolumes() {
  if (volumes_.empty()) return false;
  std::erase_if(volumes_, [](const Ref<Collider>& v) { return !Judging(v); });
  return volumes_.empty();
}

void TrafficCar::OnTriggerEnter(Collider& other) {
  if (!IsStopVolume(other)) return;
  volumes_.emplace_back(&other);
  stopFlag_ = true;
  Refresh();
}

void TrafficCar::OnTriggerExit(Collider& other) {
  if (!IsStopVolume(other)) return;
  const auto it = std::find(volumes_.begin(), volumes_.end(), &other);
  if (it == volumes_.end()) return;
  volumes_.erase(it);
  ForgetGoneVolumes();
  if (volumes_.empty()) stopFlag_ = false;
  Refresh();
}

void TrafficCar::FixedUpdate() {
  if (ForgetGoneVolumes()) stopFlag_ = false;
  Refresh();
  if (!holding_ && body_) Drive(Time::deltaTime());
}

void TrafficCar::Refresh() {
  const bool now = held();
  if (now == holding_) return;
  holding_ = now;
  if (!body_) return;
  body_->velocity(Vec3(0.0f));
  body_->angularVelocity(Vec3(0.0f));
  body_->drag(now ? kHeldDrag : kDrivingDrag);
  body_->angularDrag(now ? kHeldAngularDrag : kDrivingAngularDrag);
}

void TrafficCar::Drive(float dt) {
  if (dt <= 0.0f) return;
  Rigidbody& rb = *body_;
  Vec3 nose = transform().forward();
  nose.y = 0.0f;
  const float flat = glm::length(nose);
  if (flat < 1e-4f) return;  // standing on its nose or tail
  nose /= flat;
  const Vec3 v = rb.velocity();
  const float along = glm::dot(v, nose);
  Vec3 side = v - nose * along;
  side.y = 0.0f;
  const float change = Mathf::Clamp(cruiseSpeed_ - along, -acceleration_ * dt, acceleration_ * dt);
  const Vec3 grip = Vector3::ClampMagnitude(-side, kGrip * dt);
  rb.AddForce((nose * change + grip) * (rb.mass() / dt));
}

}  // namespace engine
