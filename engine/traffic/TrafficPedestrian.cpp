#include "engine/traffic/TrafficPedestrian.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/Rigidbody.h"
#include "engine/traffic/LaneNetwork.h"
#include "engine/traffic/TrafficCar.h"

namespace engine {

namespace {
// How quickly a walker gets going and stops (share of its pace a second), how fast it turns, and
// the yaw error that counts as a full turn for the report.
constexpr float kEase = 3.0f;
constexpr float kTurnRate = 4.0f;
constexpr float kFullTurn = kPi / 4.0f;
constexpr float kAimAhead = 1.5f;
// A traffic car slower than this is standing: it may be giving way to this very walker.
constexpr float kCarStanding = 0.5f;

std::vector<Ref<TrafficPedestrian>>& Registry() {
  static std::vector<Ref<TrafficPedestrian>> all;
  return all;
}

Vec3 Flat(Vec3 v) {
  v.y = 0.0f;
  const float len = glm::length(v);
  return len > 1e-5f ? v / len : Vec3(0.0f);
}
}  // namespace

void TrafficPedestrian::Awake() {
  body_ = GetComponent<Rigidbody>();
  if (!body_) {
    Log::Warning("TrafficPedestrian on '{}' has no rigid body on its object; it stays where it is",
                 gameObject().name());
    return;
  }
  body_->useGravity(false);
  body_->constraints(RigidbodyConstraints::FreezePositionY | RigidbodyConstraints::FreezeRotation);
}

const std::vector<Ref<TrafficPedestrian>>& TrafficPedestrian::Walking() { return Registry(); }

void TrafficPedestrian::OnEnable() {
  std::vector<Ref<TrafficPedestrian>>& all = Registry();
  std::erase_if(all, [this](const Ref<TrafficPedestrian>& w) { return !w || w == this; });
  all.emplace_back(this);
}

void TrafficPedestrian::OnDisable() {
  volumes_.clear();
  std::erase_if(Registry(), [this](const Ref<TrafficPedestrian>& w) { return !w || w == this; });
}

void TrafficPedestrian::PlaceOnLane(LaneNetwork& network, int lane, float distance) {
  if (lane < 0 || lane >= network.laneCount() || network.lane(lane).kind != LaneKind::Walkway) {
    Log::Warning(
        "TrafficPedestrian on '{}': lane {} of '{}' is not a walkway; the pedestrian stays as it "
        "is",
        gameObject().name(), lane, network.gameObject().name());
    return;
  }
  network_ = &network;
  lane_ = lane;
  along_ = std::clamp(std::isfinite(distance) ? distance : 0.0f, 0.0f, network.Length(lane));
  route_ = routeSeed ? routeSeed : 1u;
  next_ = PickNext();
  pace_ = 0.0f;
  const Vec3 dir = Flat(network.DirectionAt(lane, along_));
  transform().SetPositionAndRotation(
      network.PointAt(lane, along_),
      Quaternion::LookRotation(dir == Vec3(0.0f) ? Vector3::forward : dir));
  if (body_) {
    body_->velocity(Vec3(0.0f));
    body_->angularVelocity(Vec3(0.0f));
  }
}

int TrafficPedestrian::PickNext() {
  const LaneNetwork* net = network_.get();
  if (!net || lane_ < 0) return -1;
  const std::vector<int>& next = net->Successors(lane_);
  // Only walkways: a pedestrian never steps onto a road lane.
  int walkways = 0;
  for (int n : next) walkways += net->lane(n).kind == LaneKind::Walkway;
  if (walkways == 0) return -1;
  route_ = route_ * 1664525u + 1013904223u;
  int pick = static_cast<int>((route_ >> 16) % static_cast<unsigned>(walkways));
  for (int n : next) {
    if (net->lane(n).kind != LaneKind::Walkway) continue;
    if (pick-- == 0) return n;
  }
  return -1;
}

bool TrafficPedestrian::waiting() const {
  return std::any_of(volumes_.begin(), volumes_.end(), TrafficCar::Judging);
}

void TrafficPedestrian::OnTriggerEnter(Collider& other) {
  if (TrafficCar::IsStopVolume(other)) volumes_.emplace_back(&other);
}

void TrafficPedestrian::OnTriggerExit(Collider& other) {
  const auto it = std::find(volumes_.begin(), volumes_.end(), &other);
  if (it != volumes_.end()) volumes_.erase(it);
}

bool TrafficPedestrian::Blocked(const Vec3& dir) const {
  const Rigidbody* own = body_.get();
  Vec3 origin = own->worldCenterOfMass();
  float look = kGap + 0.5f;
  for (int i = 0; i < 3; ++i) {
    RaycastHit hit;
    if (!Physics::Raycast(origin, dir, hit, look)) return false;
    const Rigidbody* other = hit.rigidbody();
    if (other != own) {
      // Waiting for a car that waits for the walker would hold both for ever.
      const bool standingCar = other && other->GetComponent<TrafficCar>() &&
                               glm::length(other->velocity()) < kCarStanding;
      if (!standingCar) return true;
    }
    look -= hit.distance + 0.01f;
    if (look <= 0.0f) return false;
    origin = hit.point + dir * 0.01f;
  }
  return false;
}

void TrafficPedestrian::FixedUpdate() {
  const bool upsideDown = transform().up().y < 0.0f;
  const float dt = Time::deltaTime();
  LaneNetwork* net = network_.get();
  if (!body_ || !net || lane_ < 0 || lane_ >= net->laneCount() || dt <= 0.0f) {
    Report(0.0f, 1.0f, 0.0f, upsideDown);
    return;
  }
  std::erase_if(volumes_, [](const Ref<Collider>& v) { return !TrafficCar::Judging(v); });
  Rigidbody& rb = *body_;
  const Vec3 pos = transform().position();

  // Along the walkway as the body went, onto the next one near its end once that is nearer.
  along_ = net->Locate(lane_, pos, along_, 2.0f);
  float length = net->Length(lane_);
  if (next_ >= 0 && length - along_ < 1.0f) {
    const float there = net->Locate(next_, pos, 0.0f, 1.0f);
    if (along_ >= length - 0.01f || glm::length(net->PointAt(next_, there) - pos) <
                                        glm::length(net->PointAt(lane_, along_) - pos)) {
      lane_ = next_;
      along_ = there;
      length = net->Length(lane_);
      next_ = PickNext();
    }
  }

  const float paceMs = net->lane(lane_).speed;
  const float aim = along_ + kAimAhead;
  const Vec3 target =
      aim <= length || next_ < 0 ? net->PointAt(lane_, aim) : net->PointAt(next_, aim - length);
  // Whatever froze or freed the body, the walker keeps its height and stays upright.
  constexpr int kUpright =
      RigidbodyConstraints::FreezePositionY | RigidbodyConstraints::FreezeRotation;
  if ((rb.constraints() & kUpright) != kUpright) rb.constraints(rb.constraints() | kUpright);

  Vec3 nose = Flat(transform().forward());
  const Vec3 want = Flat(target - pos);
  // A walker in its stride turns at full rate, one standing at half of it.
  const float speed = speedCallback ? speedCallback() : glm::dot(rb.velocity(), nose);
  const float stride = Mathf::Clamp01(std::fabs(speed) / paceMs);
  float steering = 0.0f;
  if (want != Vec3(0.0f) && nose != Vec3(0.0f)) {
    const float error =
        std::atan2(glm::dot(glm::cross(nose, want), Vector3::up), glm::dot(nose, want));
    steering = Mathf::Clamp(error / kFullTurn, -1.0f, 1.0f);
    const float rate = kTurnRate * (0.5f + 0.5f * stride) * dt;
    const Quat q = glm::angleAxis(Mathf::Clamp(error, -rate, rate), Vector3::up);
    transform().rotation(q * transform().rotation());
    nose = q * nose;
  }

  const bool atEnd = next_ < 0 && along_ >= length - 0.3f;
  const bool stop = waiting() || atEnd || Blocked(nose);
  pace_ = Mathf::MoveTowards(pace_, stop ? 0.0f : 1.0f, kEase * dt);
  // Getting going is all throttle; stopping brakes against what is left of it.
  const float throttle = pace_;
  const float brake = stop ? 1.0f - pace_ : 0.0f;
  // Walking along the walkway: the body goes where the feet go, no sliding.
  const Vec3 heading = want != Vec3(0.0f) ? want : nose;
  rb.velocity(heading * (paceMs * Mathf::Clamp01(throttle - brake)));
  Report(steering, brake, throttle, upsideDown);
}

}  // namespace engine
