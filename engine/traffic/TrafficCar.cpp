#include "engine/traffic/TrafficCar.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ColliderShape.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/Rigidbody.h"
#include "engine/traffic/LaneNetwork.h"
#include "engine/traffic/TrafficPedestrian.h"

namespace engine {

namespace {
constexpr float kHeldDrag = 20.0f;
constexpr float kHeldAngularDrag = 2.0f;
constexpr float kDrivingDrag = 0.1f;
constexpr float kDrivingAngularDrag = 0.05f;
// How fast the tyres take out sideways slip after a knock, m/s².
constexpr float kGrip = 8.0f;
constexpr const char* kDriveOn = "DriveOn";
// Braking is this many times harder than speeding up.
constexpr float kBrakeFactor = 2.5f;
// Where the car gives way: this far before the end of its lane it looks at the junction, and its
// front stops this far before the end.
constexpr float kApproach = 14.0f;
constexpr float kStopLine = 1.0f;
// How far along its lane a car may have gone between two steps, and how near the end it may go
// on to the next lane.
constexpr float kTrackWindow = 5.0f;
constexpr float kHandOver = 3.0f;
// Turning: the car aims at a point this far ahead (plus 0.4 s of travel), turns at most this
// many radians a second per metre a second of speed, and full lock is this yaw error.
constexpr float kAimAhead = 2.0f;
constexpr float kAimPerSpeed = 0.4f;
constexpr float kYawPerSpeed = 0.35f;
constexpr float kMaxYawRate = 1.6f;
constexpr float kFullLock = 0.6f;
// The slowest a bend lets a car take it, as a share of the lane's speed.
constexpr float kBendFloor = 0.35f;
// A walker's half breadth with some room, how far ahead in time a car looks for walkers stepping
// into its way, and how far above or below it they may be (a bridge is another road).
constexpr float kWalkerRoom = 0.5f;
constexpr float kForesee = 2.0f;
constexpr float kWalkerLevel = 2.5f;

// The cars on lanes, for the junctions; gone ones are dropped as they are met.
struct LaneCars {
  std::vector<Ref<TrafficCar>> cars;
  uint64_t counter = 0;
};
LaneCars& OnLanes() {
  static LaneCars all;
  return all;
}

// The speed from which braking stops within `room`.
float StopSpeed(float room) { return std::sqrt(2.0f * std::max(room, 0.0f)); }

Vec3 Flat(Vec3 v) {
  v.y = 0.0f;
  const float len = glm::length(v);
  return len > 1e-5f ? v / len : Vec3(0.0f);
}

// How far along `axis` the collider reaches in world space, from the corners of the box round
// its shape in its object's own space.
float Reach(const Collider& c, const Vec3& axis) {
  const ColliderShape s = c.Shape();
  Vec3 lo = s.center, hi = s.center;
  switch (s.kind) {
    case ColliderShape::Kind::Box:
      lo -= s.size * 0.5f;
      hi += s.size * 0.5f;
      break;
    case ColliderShape::Kind::Sphere:
    case ColliderShape::Kind::Capsule: {
      Vec3 half(s.radius);
      if (s.kind == ColliderShape::Kind::Capsule && s.direction >= 0 && s.direction < 3) {
        half[s.direction] = std::max(s.height * 0.5f, s.radius);
      }
      lo -= half;
      hi += half;
      break;
    }
    case ColliderShape::Kind::Mesh:
      if (!s.mesh || s.mesh->vertices.empty()) break;
      lo = hi = s.mesh->vertices.front();
      for (const Vec3& v : s.mesh->vertices) {
        lo = glm::min(lo, v);
        hi = glm::max(hi, v);
      }
      break;
  }
  const Transform& t = c.transform();
  float reach = -INFINITY;
  for (int corner = 0; corner < 8; ++corner) {
    const Vec3 p((corner & 1) ? hi.x : lo.x, (corner & 2) ? hi.y : lo.y,
                 (corner & 4) ? hi.z : lo.z);
    reach = std::max(reach, glm::dot(t.TransformPoint(p), axis));
  }
  return reach;
}
}  // namespace

void TrafficCar::minGap(float value) {
  if (!std::isfinite(value) || value < 0.0f) {
    Log::Warning("TrafficCar on '{}': gap {} is not a finite distance of 0 or more; keeping {}",
                 gameObject().name(), value, minGap_);
    return;
  }
  minGap_ = value;
}

LaneNetwork* TrafficCar::network() const { return lane_ >= 0 ? network_.get() : nullptr; }

void TrafficCar::PlaceOnLane(LaneNetwork& network, int lane, float distance) {
  if (lane < 0 || lane >= network.laneCount() || network.lane(lane).kind != LaneKind::Road) {
    Log::Warning("TrafficCar on '{}': lane {} of '{}' is not a road lane; the car stays as it is",
                 gameObject().name(), lane, network.gameObject().name());
    return;
  }
  if (!network_ && lane_ < 0) {
    LaneCars& all = OnLanes();
    std::erase_if(all.cars, [](const Ref<TrafficCar>& c) { return !c; });
    all.cars.emplace_back(this);
    order_ = ++all.counter;
  }
  network_ = &network;
  lane_ = lane;
  along_ = std::clamp(std::isfinite(distance) ? distance : 0.0f, 0.0f, network.Length(lane));
  route_ = routeSeed ? routeSeed : 1u;
  next_ = PickNext();
  arrived_ = -1.0f;
  committed_ = false;
  const Vec3 dir = network.DirectionAt(lane, along_);
  transform().SetPositionAndRotation(
      network.PointAt(lane, along_),
      Quaternion::LookRotation(Flat(dir) == Vec3(0.0f) ? Vector3::forward : Flat(dir)));
  CancelInvoke(kDriveOn);
  stopFlag_ = false;
  holding_ = false;
  if (body_) {
    body_->velocity(Vec3(0.0f));
    body_->angularVelocity(Vec3(0.0f));
    body_->drag(kDrivingDrag);
    body_->angularDrag(kDrivingAngularDrag);
  }
  MeasureBody();
}

void TrafficCar::MeasureBody() {
  const float front = Extent(transform().forward());
  const float side = std::max(Extent(transform().right()), Extent(-transform().right()));
  front_ = front > 0.0f ? front : 2.0f;
  halfWidth_ = side > 0.0f ? side : 1.0f;
}

float TrafficCar::Extent(const Vec3& axis) const {
  float extent = 0.0f;
  const Vec3 centre = body_ ? body_->worldCenterOfMass() : transform().position();
  for (BoxCollider* box : gameObject().GetComponentsInChildren<BoxCollider>(true)) {
    if (box->isTrigger() || box->attachedRigidbody() != body_.get()) continue;
    const Transform& t = box->transform();
    const Vec3 half = box->size() * 0.5f;
    const Vec3 c = t.position() + t.rotation() * box->center();
    // The box's reach along the axis from the car's centre.
    float reach = glm::dot(c - centre, axis);
    for (int a = 0; a < 3; ++a) {
      Vec3 unit(0.0f);
      unit[a] = 1.0f;
      reach += std::fabs(glm::dot(t.rotation() * unit, axis)) * half[a];
    }
    extent = std::max(extent, reach);
  }
  return extent;
}

int TrafficCar::PickNext() {
  LaneNetwork* net = network_.get();
  if (!net || lane_ < 0) return -1;
  const std::vector<int>& next = net->Successors(lane_);
  if (next.empty()) return -1;
  // A linear congruential step: cheap, and the same from the same seed; its high bits pick.
  route_ = route_ * 1664525u + 1013904223u;
  return next[(route_ >> 16) % next.size()];
}

void TrafficCar::FollowLane() {
  LaneNetwork& net = *network_;
  const Vec3 pos = transform().position();
  along_ = net.Locate(lane_, pos, along_, kTrackWindow);
  const float length = net.Length(lane_);
  if (next_ < 0 || length - along_ > kHandOver) return;
  // Near the end, the car belongs to the next lane once that is the nearer (it cuts the corner)
  // or it has passed the end.
  const float there = net.Locate(next_, pos, 0.0f, kHandOver);
  const float here = glm::length(net.PointAt(lane_, along_) - pos);
  if (along_ < length - 0.01f && glm::length(net.PointAt(next_, there) - pos) >= here) return;
  lane_ = next_;
  along_ = there;
  next_ = PickNext();
  arrived_ = -1.0f;
  committed_ = false;
}

Vec3 TrafficCar::PointAhead(float distance) const {
  const LaneNetwork& net = *network_;
  const float length = net.Length(lane_);
  const float at = along_ + distance;
  if (at <= length || next_ < 0) return net.PointAt(lane_, at);
  return net.PointAt(next_, at - length);
}

bool TrafficCar::MustGiveWay(float speed, float brakeRate) {
  const LaneNetwork& net = *network_;
  const float toEnd = net.Length(lane_) - along_;
  if (toEnd > kApproach) {
    arrived_ = -1.0f;
    committed_ = false;
    return false;
  }
  if (arrived_ < 0.0f) arrived_ = Time::fixedTime();
  if (committed_) return false;
  const int mine = net.lane(lane_).priority;
  for (int succ : net.Successors(lane_)) {
    for (int other : net.Predecessors(succ)) {
      if (other == lane_) continue;
      // The car nearest the junction on that lane speaks for it.
      const TrafficCar* leader = nullptr;
      for (const Ref<TrafficCar>& ref : OnLanes().cars) {
        const TrafficCar* c = ref.get();
        if (!c || c == this || c->network_.get() != &net || c->lane_ != other) continue;
        if (!c->isActiveAndEnabled() || c->arrived_ < 0.0f) continue;
        if (!leader || c->along_ > leader->along_) leader = c;
      }
      if (!leader || leader->held()) continue;
      // One that can no longer stop goes through, whatever its priority.
      if (leader->committed_) return true;
      const int theirs = net.lane(other).priority;
      if (theirs > mine) return true;
      if (theirs == mine && (leader->arrived_ < arrived_ ||
                             (leader->arrived_ == arrived_ && leader->order_ < order_))) {
        return true;
      }
    }
  }
  // Free to go: once too near to stop before the line, the junction is this car's.
  if (speed * speed >= 2.0f * brakeRate * (toEnd - kStopLine - front_)) committed_ = true;
  return false;
}

float TrafficCar::ClearAhead(const Vec3& nose, float look) const {
  const Rigidbody* own = body_.get();
  Vec3 origin = own->worldCenterOfMass();
  float travelled = 0.0f;
  // Skip colliders of this car the ray may meet on its way out.
  for (int i = 0; i < 4; ++i) {
    RaycastHit hit;
    if (!Physics::Raycast(origin, nose, hit, look - travelled)) return look;
    if (hit.rigidbody() != own) return travelled + hit.distance;
    travelled += hit.distance + 0.01f;
    origin = hit.point + nose * 0.01f;
    if (travelled >= look) return look;
  }
  return look;
}

float TrafficCar::WalkerAhead(const Vec3& nose, float speed, float look) const {
  const Vec3 centre = body_->worldCenterOfMass();
  const Vec3 side(nose.z, 0.0f, -nose.x);
  const float reach = halfWidth_ + kWalkerRoom;
  float nearest = look;
  for (const Ref<TrafficPedestrian>& ref : TrafficPedestrian::Walking()) {
    const TrafficPedestrian* w = ref.get();
    if (!w || !w->isActiveAndEnabled()) continue;
    const Vec3 d = w->transform().position() - centre;
    const float ahead = glm::dot(d, nose);
    // One beside the car, short of its front, is passed rather than run into.
    if (ahead < front_ || std::fabs(d.y) > kWalkerLevel) continue;
    const float run = std::max(ahead - kWalkerRoom, 0.0f);
    if (run >= nearest) continue;
    // Where the walker will be across the car's way by the time the car gets there.
    const Rigidbody* wb = w->GetComponent<Rigidbody>();
    const float drift = wb ? glm::dot(wb->velocity(), side) : 0.0f;
    const float when = std::min(kForesee, std::max(run - front_, 0.0f) / std::max(speed, 0.1f));
    const float now = glm::dot(d, side);
    const float then = now + drift * when;
    if (std::min(now, then) < reach && std::max(now, then) > -reach) nearest = run;
  }
  return nearest;
}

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
  return stopFlag_ || std::any_of(volumes_.begin(), volumes_.end(), [](const InVolume& in) {
           return in.holds && Judging(in.volume);
         });
}

bool TrafficCar::Holding() const {
  return std::any_of(volumes_.begin(), volumes_.end(), [](const InVolume& in) { return in.holds; });
}

std::vector<Collider*> TrafficCar::StopVolumes() const {
  std::vector<Collider*> out;
  for (const InVolume& in : volumes_) {
    if (in.holds && Judging(in.volume) &&
        std::find(out.begin(), out.end(), in.volume.get()) == out.end()) {
      out.push_back(in.volume.get());
    }
  }
  return out;
}

bool TrafficCar::Beyond(const Collider& volume) const {
  const Vec3 nose = Flat(transform().forward());
  if (nose == Vec3(0.0f)) return false;
  const Vec3 centre = body_ ? body_->worldCenterOfMass() : transform().position();
  // Where the front was when the two came together: an overlap is heard up to a step after the
  // step that made it, and a car must not go through a volume thinner than that travel.
  const float speed = body_ ? std::max(glm::dot(body_->velocity(), nose), 0.0f) : 0.0f;
  const float back = 2.0f * speed * Time::fixedDeltaTime();
  return glm::dot(centre, nose) + front_ - back > Reach(volume, nose);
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
  MeasureBody();
}

void TrafficCar::OnDisable() {
  // A hidden car's overlaps are forgotten without exits; shown again, it hears fresh enters.
  if (Holding()) stopFlag_ = false;
  volumes_.clear();
}

bool TrafficCar::ForgetGoneVolumes() {
  if (volumes_.empty()) return false;
  const bool was = Holding();
  std::erase_if(volumes_, [](const InVolume& in) { return !Judging(in.volume); });
  return was && !Holding();
}

void TrafficCar::OnTriggerEnter(Collider& other) {
  if (!IsStopVolume(other)) return;
  // The car meets a volume with the first of its colliders to come in; the others go as that
  // one went.
  const auto met = std::find_if(volumes_.begin(), volumes_.end(),
                                [&](const InVolume& in) { return in.volume.get() == &other; });
  const bool holds = met != volumes_.end() ? met->holds : !Beyond(other);
  volumes_.push_back({Ref<Collider>(&other), holds});
  if (!holds) return;
  stopFlag_ = true;
  Refresh();
}

void TrafficCar::OnTriggerExit(Collider& other) {
  if (!IsStopVolume(other)) return;
  const auto it = std::find_if(volumes_.begin(), volumes_.end(),
                               [&](const InVolume& in) { return in.volume.get() == &other; });
  if (it == volumes_.end()) return;
  const bool was = Holding();
  volumes_.erase(it);
  ForgetGoneVolumes();
  if (was && !Holding()) stopFlag_ = false;
  Refresh();
}

void TrafficCar::FixedUpdate() {
  if (ForgetGoneVolumes()) stopFlag_ = false;
  Refresh();
  const bool upsideDown = transform().up().y < 0.0f;
  if (holding_ || !body_) {
    Report(0.0f, 1.0f, 0.0f, upsideDown);
    return;
  }
  Drive(Time::deltaTime());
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
  const bool upsideDown = transform().up().y < 0.0f;
  if (dt <= 0.0f) return;
  Rigidbody& rb = *body_;
  Vec3 nose = transform().forward();
  nose.y = 0.0f;
  const float flat = glm::length(nose);
  if (flat < 1e-4f) {  // standing on its nose or tail
    Report(0.0f, 1.0f, 0.0f, upsideDown);
    return;
  }
  nose /= flat;
  Vec3 v = rb.velocity();
  const float speed = speedCallback ? speedCallback() : glm::dot(v, nose);
  float target = cruiseSpeed_;
  float steering = 0.0f;
  const float brakeRate = acceleration_ * kBrakeFactor;

  if (network_ && lane_ >= 0 && lane_ < network_->laneCount()) {
    FollowLane();
    const LaneNetwork& net = *network_;
    target = net.lane(lane_).speed;
    const float aim = kAimAhead + kAimPerSpeed * std::fabs(speed);
    const Vec3 want = Flat(PointAhead(aim) - transform().position());
    if (want != Vec3(0.0f)) {
      const float error =
          std::atan2(glm::dot(glm::cross(nose, want), Vector3::up), glm::dot(nose, want));
      steering = Mathf::Clamp(error / kFullLock, -1.0f, 1.0f);
      const float rate = std::min(kMaxYawRate, std::fabs(speed) * kYawPerSpeed);
      const float turn = Mathf::Clamp(error * 4.0f, -rate, rate) * dt;
      if (turn != 0.0f) {
        // The tyres carry the velocity round with the nose.
        const Quat q = glm::angleAxis(turn, Vector3::up);
        transform().rotation(q * transform().rotation());
        nose = q * nose;
        v = q * v;
        rb.velocity(v);
      }
    }
    // A bend ahead: slow so that it is taken at a pace its sharpness allows.
    const Vec3 later = Flat(PointAhead(aim + 2.0f * std::fabs(speed)) - PointAhead(aim));
    if (later != Vec3(0.0f)) {
      const float bend = std::max(kBendFloor, glm::dot(nose, later));
      target = std::min(target, net.lane(lane_).speed * bend);
    }
    const float toEnd = net.Length(lane_) - along_;
    if (next_ < 0 || MustGiveWay(speed, brakeRate)) {
      target = std::min(target, StopSpeed((toEnd - kStopLine - front_) * brakeRate));
    }
  }

  // Keep the gap to whatever is ahead.
  const float look = front_ + minGap_ + speed * speed / (2.0f * brakeRate) + 2.0f;
  const float clear =
      std::min(ClearAhead(nose, look), WalkerAhead(nose, speed, look)) - front_ - minGap_;
  if (clear < look - front_ - minGap_) {
    target = std::min(target, StopSpeed(clear * brakeRate));
  }

  const float along = glm::dot(v, nose);
  Vec3 side = v - nose * along;
  side.y = 0.0f;
  const float wanted = target - speed;
  const float change = Mathf::Clamp(wanted, -brakeRate * dt, acceleration_ * dt);
  const float throttle = wanted > 0.0f ? Mathf::Clamp01(wanted / (acceleration_ * dt)) : 0.0f;
  const float brake = wanted < 0.0f ? Mathf::Clamp01(-wanted / (brakeRate * dt)) : 0.0f;
  const Vec3 grip = Vector3::ClampMagnitude(-side, kGrip * dt);
  rb.AddForce((nose * change + grip) * (rb.mass() / dt));
  Report(steering, brake, throttle, upsideDown);
}

}  // namespace engine
