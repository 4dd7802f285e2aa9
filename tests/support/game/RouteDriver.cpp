#include "tests/support/game/RouteDriver.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <type_traits>

#include "content/roads/Signals.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"
#include "game/level/GameManager.h"
#include "game/level/guidance/Gates.h"
#include "game/level/hud/Blinkers.h"
#include "game/level/hud/UIManager.h"
#include "game/level/rules/BlinkerReward.h"
#include "game/level/rules/SpeedLimits.h"
#include "game/level/rules/StopSigns.h"
#include "game/level/rules/TrainTrigger.h"
#include "game/level/traffic/CrossingPedestrian.h"
#include "game/level/traffic/PedestrianController.h"
#include "game/level/vehicle/VehicleControl.h"
#include "game/state/VornGameConstants.h"

namespace testing_support {

namespace {

using engine::Vec3;

// Metres per second of one unit on the HUD and of the speed-limit plates: the car's own speed
// figure is 2.7 times its body's speed, and the HUD shows twice that.
constexpr float kHudPerMetre = 5.4f;

constexpr float kCruise = 8.0f;
constexpr float kReverseCruise = 2.5f;
// Sideways acceleration the car takes round a corner, and the braking the plan counts on.
constexpr float kLateral = 1.2f;
constexpr float kBraking = 1.5f;
// Below this the brake pedal would put the automatic box into reverse, so the car rolls out
// the last metres, at about kRollOut metres per second squared.
constexpr float kNoReverseShift = 2.2f;
constexpr float kRollOut = 0.4f;
constexpr float kThrottle = 0.04f;
constexpr float kBrake = -0.5f;
// The acceleration the car is counted on to pull away with.
constexpr float kPullAway = 0.8f;

// How far the path runs on past a stage's end.
constexpr float kRunOut = 12.0f;
// From the nose to a stop or signal line when the car waits there.
constexpr float kShortOfLine = 1.5f;

Vec3 Flat(Vec3 v) {
  v.y = 0.0f;
  return v;
}

Vec3 HeadingVector(float degrees) {
  const float r = degrees * engine::kDeg2Rad;
  return Vec3(std::sin(r), 0.0f, std::cos(r));
}

// 2D cross product on the ground: positive when `b` turns left of `a`.
float Cross(const Vec3& a, const Vec3& b) { return a.x * b.z - a.z * b.x; }

// The distances along `path` over which its points lie inside `box` (its footprint), optionally
// only where the path runs along `along` (within 60 degrees); empty (from > to) when it misses.
struct Span {
  float from = 1e9f, to = -1e9f;
  bool hit() const { return from <= to; }
};

Span PathThrough(const LanePath& path, const engine::BoxCollider& box, const Vec3* along,
                 float grow = 0.0f) {
  Span span;
  const engine::Transform& t = box.transform();
  const Vec3 half = box.size() * 0.5f + Vec3(grow);
  const auto& pts = path.points();
  for (size_t i = 0; i < pts.size(); ++i) {
    const float s = static_cast<float>(i) * LanePath::kStep;
    if (s > path.length() + 1.0f) break;
    const Vec3 local = t.InverseTransformPoint(pts[i]) - box.center();
    bool inside = std::abs(local.x) <= half.x && std::abs(local.z) <= half.z;
    if (inside && along && engine::Vector3::Dot(path.Direction(s), *along) < 0.5f) inside = false;
    if (!inside) {
      // The first pass through the box is the one met.
      if (span.hit()) break;
      continue;
    }
    span.from = std::min(span.from, s);
    span.to = std::max(span.to, s);
  }
  return span;
}

// Where the path passes within `reach` of the segment a-b, or -1.
float PathMeets(const LanePath& path, const Vec3& a, const Vec3& b, float reach) {
  const Vec3 ab = Flat(b - a);
  const float len2 = std::max(engine::Vector3::Dot(ab, ab), 1e-6f);
  const auto& pts = path.points();
  for (size_t i = 0; i < pts.size(); ++i) {
    const float s = static_cast<float>(i) * LanePath::kStep;
    if (s > path.length()) break;
    const Vec3 ap = Flat(pts[i] - a);
    const float u = std::clamp(engine::Vector3::Dot(ap, ab) / len2, 0.0f, 1.0f);
    if (engine::Vector3::Magnitude(ap - ab * u) < reach) return s;
  }
  return -1.0f;
}

// How far a piece has turned from how it was built (a lifted barrier arm, an open gate leaf).
float TurnedDegrees(const engine::Transform& t) {
  const float w = std::clamp(std::abs(t.localRotation().w), 0.0f, 1.0f);
  return 2.0f * std::acos(w) * engine::kRad2Deg;
}

}  // namespace

// ---- The path ----------------------------------------------------------------------------

LanePath::LanePath(const std::vector<Vec3>& corners, float maxRadius) {
  std::vector<Vec3> c;
  for (const Vec3& p : corners) {
    if (c.empty() || engine::Vector3::Distance(Flat(c.back()), Flat(p)) > 0.3f)
      c.push_back(Flat(p));
  }
  if (c.size() < 2) c.push_back(c.empty() ? Vec3(0.0f) : c.back() + Vec3(0, 0, 0.3f));
  // The end point is the second last (the last is the run-out beyond it) and is not rounded.
  const size_t end = c.size() >= 3 ? c.size() - 2 : c.size() - 1;
  Vec3 from = c[0];
  Add(from, 0.0f);
  for (size_t i = 1; i < c.size(); ++i) {
    const Vec3 corner = c[i];
    const bool round = i < c.size() - 1 && i != end;
    if (!round) {
      // A straight run to this point.
      const Vec3 d = corner - from;
      const float len = engine::Vector3::Magnitude(d);
      for (float u = kStep; u < len; u += kStep) Add(from + d * (u / len), 0.0f);
      Add(corner, 0.0f);
      if (i == end) length_ = static_cast<float>(points_.size() - 1) * kStep;
      from = corner;
      continue;
    }
    const Vec3 d1 = engine::Vector3::Normalize(corner - c[i - 1]);
    const Vec3 d2 = engine::Vector3::Normalize(c[i + 1] - corner);
    const float turn = std::acos(std::clamp(engine::Vector3::Dot(d1, d2), -1.0f, 1.0f));
    // The arc may use half of a leg shared with another rounded corner, all of one that ends at
    // the start or the end point.
    const float in = engine::Vector3::Distance(corner, c[i - 1]) * (i - 1 == 0 ? 1.0f : 0.5f);
    const float out = engine::Vector3::Distance(corner, c[i + 1]) * (i + 1 == end ? 1.0f : 0.5f);
    const float room = std::min({in, out, engine::Vector3::Distance(corner, from)});
    const float tanHalf = std::tan(turn * 0.5f);
    const float radius = tanHalf > 1e-3f ? std::min(maxRadius, room / tanHalf) : 0.0f;
    const float cut = radius * tanHalf;
    const Vec3 a = corner - d1 * cut;
    const Vec3 d = a - from;
    const float len = engine::Vector3::Magnitude(d);
    for (float u = kStep; u < len; u += kStep) Add(from + d * (u / len), 0.0f);
    if (radius > 0.0f) {
      const float sign = Cross(d1, d2) > 0.0f ? 1.0f : -1.0f;
      // The centre lies to the side the route turns to.
      const Vec3 normal = sign > 0.0f ? Vec3(-d1.z, 0, d1.x) : Vec3(d1.z, 0, -d1.x);
      const Vec3 centre = a + normal * radius;
      const Vec3 v = a - centre;
      const int n = std::max(1, static_cast<int>(std::ceil(radius * turn / kStep)));
      for (int k = 1; k <= n; ++k) {
        const float ang = sign * turn * static_cast<float>(k) / static_cast<float>(n);
        const float cs = std::cos(ang), sn = std::sin(ang);
        Add(centre + Vec3(v.x * cs - v.z * sn, 0.0f, v.x * sn + v.z * cs), 1.0f / radius);
      }
    }
    from = points_.back();
  }
  if (length_ <= 0.0f) length_ = static_cast<float>(points_.size() - 1) * kStep;
}

void LanePath::Add(const Vec3& p, float curvature) {
  points_.push_back(p);
  curvature_.push_back(curvature);
}

namespace {
size_t IndexOf(float s, size_t n) {
  const float i = std::clamp(s / LanePath::kStep, 0.0f, static_cast<float>(n - 1));
  return static_cast<size_t>(i);
}
}  // namespace

Vec3 LanePath::At(float s) const {
  const size_t i = IndexOf(s, points_.size());
  if (i + 1 >= points_.size()) return points_.back();
  const float u = std::clamp(s / kStep - static_cast<float>(i), 0.0f, 1.0f);
  return points_[i] + (points_[i + 1] - points_[i]) * u;
}

Vec3 LanePath::Direction(float s) const {
  size_t i = IndexOf(s, points_.size());
  if (i + 1 >= points_.size()) i = points_.size() - 2;
  return engine::Vector3::Normalize(points_[i + 1] - points_[i]);
}

float LanePath::Curvature(float s) const { return curvature_[IndexOf(s, points_.size())]; }

float LanePath::Project(const Vec3& p, float hint) const {
  const size_t lo = IndexOf(hint - 15.0f, points_.size());
  const size_t hi = IndexOf(hint + 15.0f, points_.size());
  size_t best = lo;
  float bestD = std::numeric_limits<float>::max();
  const Vec3 q = Flat(p);
  for (size_t i = lo; i <= hi; ++i) {
    const float d = engine::Vector3::SqrMagnitude(points_[i] - q);
    if (d < bestD) {
      bestD = d;
      best = i;
    }
  }
  return static_cast<float>(best) * kStep;
}

// ---- The driver --------------------------------------------------------------------------

RouteDriver::RouteDriver(TestWorld& tw, game::GameManager& gm) : tw_(tw), gm_(gm) {
  gm_.currentDriveLocal = game::AllDrivesLocal::BUTTONS;
}

game::VehicleControl& RouteDriver::car() const { return *gm_.myCar; }
Vec3 RouteDriver::position() const { return car().transform().position(); }
float RouteDriver::along() const {
  return engine::Vector3::Dot(gm_.myCarRigidbody->velocity(), car().transform().forward());
}

RouteDriver::CarShape RouteDriver::MeasureCar() const {
  CarShape shape;
  const engine::Transform& body = car().transform();
  float front = -1e9f, back = 1e9f;
  for (auto* box : car().gameObject().GetComponentsInChildren<engine::BoxCollider>()) {
    if (box->isTrigger()) continue;
    for (float dz : {-0.5f, 0.5f}) {
      const Vec3 p = box->center() + Vec3(0, 0, dz * box->size().z);
      const float z = body.InverseTransformPoint(box->transform().TransformPoint(p)).z;
      front = std::max(front, z);
      back = std::min(back, z);
    }
  }
  if (front > back) shape.halfLength = std::max(front, -back);
  const auto& w = car().wheels;
  if (w[0].collider && w[2].collider) {
    const float f = body.InverseTransformPoint(w[0].collider->transform().position()).z;
    const float r = body.InverseTransformPoint(w[2].collider->transform().position()).z;
    if (f - r > 0.5f) {
      shape.wheelBase = f - r;
      shape.rearAxle = r;
    }
  }
  if (w[0].maxSteer > 1.0f) shape.maxSteer = w[0].maxSteer;
  return shape;
}

void RouteDriver::Steer(float value) {
  const float factor =
      10.0f * std::clamp(2.0f * kDt, 0.0f, 1.0f) *
      game::VornGameConstants::sensitivity[game::VornGameConstants::tiltSensitivity()];
  gm_.buttonSensitivity = value / factor;
}

void RouteDriver::Release() {
  if (!gm_.myCar) return;
  car().CarAccelForward(0.0f);
  car().CarAccelBack(0.0f);
  Steer(0.0f);
}

void RouteDriver::Step() {
  tw_.Step(1, kDt);
  if (onFrame) onFrame();
}

void RouteDriver::Pedals(float speed, float target, bool reverse) {
  game::VehicleControl& c = car();
  if (speed < target - 0.2f) {
    c.CarAccelForward(reverse ? 0.0f : kThrottle);
    // The automatic box backs up on the brake pedal.
    c.CarAccelBack(reverse ? -kThrottle : 0.0f);
  } else if (!reverse && speed > target + 0.5f && speed > kNoReverseShift) {
    c.CarAccelForward(0.0f);
    c.CarAccelBack(kBrake);
  } else {
    c.CarAccelForward(0.0f);
    c.CarAccelBack(0.0f);
  }
}

void RouteDriver::Indicate(int side) {
  for (auto* b : engine::FindObjectsOfType<game::Blinkers>()) {
    const bool mine = (b->myType == 0 && side < 0) || (b->myType == 1 && side > 0);
    // A tap toggles: switch on the side wanted, switch off any other.
    if (mine != b->isOn()) b->StartBlinker();
  }
  indicating_ = side;
}

// The top speed that lets the car stop `left` metres on.
float StoppingSpeed(float left) {
  if (left <= 0.15f) return 0.0f;
  const float rollOut = kNoReverseShift * kNoReverseShift / (2.0f * kRollOut);
  return std::max(0.9f * std::sqrt(left),
                  std::sqrt(2.0f * kBraking * std::max(0.0f, left - rollOut)));
}

void RouteDriver::Frame(const LanePath& path, bool reverse, float stopAt,
                        const std::vector<Obstacle>& obstacles) {
  game::VehicleControl& c = car();
  const Vec3 fwd = Flat(c.transform().forward());
  const Vec3 rightV = Flat(c.transform().right());
  const float v = along();
  const float speed = reverse ? -v : v;
  const float s = s_ = path.Project(position(), s_);

  // Steering: pure pursuit about the rear axle, looking less far ahead at corners and backing up.
  float look = reverse ? std::clamp(2.5f + 0.3f * std::abs(v), 2.5f, 4.0f)
                       : std::clamp(3.0f + 0.6f * std::abs(v), 3.5f, 9.0f);
  float bend = 0.0f;
  for (float a = 0.0f; a < look; a += 1.0f) bend = std::max(bend, path.Curvature(s + a));
  if (bend > 0.0f) look = std::min(look, std::max(reverse ? 2.0f : 3.0f, 0.8f / bend));
  const Vec3 rear = Flat(position()) + fwd * shape_.rearAxle;
  const Vec3 goal = path.At(s + look);
  const Vec3 g = goal - rear;
  const float dist2 = std::max(engine::Vector3::SqrMagnitude(g), 0.25f);
  const float curvature = 2.0f * engine::Vector3::Dot(g, rightV) / dist2;
  const float wheel = std::atan(curvature * shape_.wheelBase) * engine::kRad2Deg;
  // The car lessens the steering above its speed limit for full lock.
  const float units = std::abs(v) * 2.7f;
  const float limit = std::clamp(units > 0.0f ? 1700.0f / units : 25.0f, 20.0f, 25.0f);
  const float divisor = std::clamp(units / limit, 1.0f, limit);
  Steer(std::clamp(wheel * divisor / shape_.maxSteer, -1.0f, 1.0f));

  // Speed: the least of what the corners ahead, the stop and the judges allow.
  float target = reverse ? kReverseCruise : kCruise;
  for (float a = 0.0f; a < 40.0f; a += 1.0f) {
    const float k = path.Curvature(s + a);
    if (k <= 0.0f) continue;
    const float corner = std::max(2.0f, std::sqrt(kLateral / k));
    target = std::min(target, std::sqrt(corner * corner + 2.0f * kBraking * a));
  }
  float least = 0.0f;
  float stop = stopAt;
  for (const Obstacle& o : obstacles) {
    if ((o.stopAt >= 0.0f || o.movingStop) && o.holds && o.holds()) {
      const float at = o.movingStop ? std::max(*o.movingStop, s) : o.stopAt;
      if (at > s - 0.3f && at < stop) stop = at;
    }
    if (s > o.to) continue;
    if (o.slow < 1e8f) {
      const float ahead = std::max(0.0f, o.from - s);
      target = std::min(target, std::sqrt(o.slow * o.slow + 2.0f * kBraking * ahead));
    }
    if (o.fast > 0.0f && s > o.from - 25.0f) least = std::max(least, o.fast);
  }
  target = std::max(target, least);
  target = std::min(target, StoppingSpeed(stop - s));
  Pedals(speed, target, reverse);
  rested_ = std::abs(v) < 0.05f ? rested_ + kDt : 0.0f;
  Step();
}

std::vector<Obstacle> RouteDriver::FindJudges(const LanePath& path) const {
  std::vector<Obstacle> found;
  const float nose = shape_.halfLength;
  auto box = [](engine::GameObject* go) -> engine::BoxCollider* {
    return go ? go->GetComponent<engine::BoxCollider>() : nullptr;
  };
  // Stop and yield signs, by their stoppers, which lie just beyond the line.
  const RouteDriver* self = this;
  auto signs = [&](auto* sign) {
    using Sign = std::remove_pointer_t<decltype(sign)>;
    if (sign->isStopper || !sign->myChild) return;
    engine::Ref<Sign> zone(sign);
    auto* b = sign->myChild->template GetComponent<engine::BoxCollider>();
    if (!b) return;
    const Vec3 heading = Flat(zone->transform().forward());
    const Span line = PathThrough(path, *b, &heading);
    if (!line.hit()) return;
    Obstacle o;
    if (zone->isYieldStopSign) {
      o.what = "yield sign";
      o.from = line.from - 3.5f - nose;
      o.to = line.from + nose;
      o.slow = 0.6f * game::kYieldSpeed / 2.7f;
    } else {
      o.what = "stop sign";
      o.stopAt = line.from - kShortOfLine - nose;
      // Until the sign saw the car stopped; a car resting short of its zone goes on after a
      // while rather than wait for ever.
      o.holds = [zone, self] {
        return zone && !zone->rewarded && !zone->carStopped && self->rested() < 1.5f;
      };
    }
    found.push_back(std::move(o));
  };
  for (auto* s : engine::FindObjectsOfType<game::StopSign>(true)) signs(s);
  for (auto* s : engine::FindObjectsOfType<game::StopSign1>(true)) signs(s);
  // Lights: the line is where the path enters the detect trigger.
  for (auto* light : engine::FindObjectsOfType<content::roads::TrafficLight>()) {
    auto* detect = box(light->detectTrigger.get());
    if (!detect) continue;
    const Vec3 heading = Flat(light->transform().forward());
    const Span line = PathThrough(path, *detect, &heading);
    if (!line.hit()) continue;
    Obstacle o;
    o.what = "traffic light";
    o.stopAt = line.from - kShortOfLine - nose;
    engine::Ref<content::roads::TrafficLight> ref(light);
    const float clear = 2.0f * nose + 4.0f;
    const float stopAt = o.stopAt;
    o.holds = [ref, self, clear, stopAt] {
      if (!ref) return false;
      const float s = self->progress();
      // Past the line already: go on.
      if (s > stopAt + 0.3f) return false;
      // Time to get the whole car past the line: at the speed it has, or pulling away.
      const float d = std::max(0.0f, stopAt - s) + clear;
      const float v = std::abs(self->along());
      const float needed = (v > 2.0f ? d / v : std::sqrt(2.0f * d / kPullAway)) + 1.5f;
      using content::roads::SignalPhase;
      switch (ref->phase()) {
        case SignalPhase::Green:
          return ref->phaseTimeLeft() + content::roads::TrafficLight::kAmberSeconds < needed;
        case SignalPhase::Amber: return true;
        case SignalPhase::Red: break;
      }
      return true;
    };
    found.push_back(std::move(o));
  }
  // Speed zones.
  for (auto* zone : engine::FindObjectsOfType<game::SpeedLimits>()) {
    auto* b = zone->GetComponent<engine::BoxCollider>();
    const Span span = b ? PathThrough(path, *b, nullptr) : Span{};
    if (!span.hit()) continue;
    Obstacle o;
    o.what = "speed limit";
    o.from = span.from - nose - 1.0f;
    o.to = span.to + nose;
    o.slow = 0.85f * static_cast<float>(zone->speedLimit) / kHudPerMetre;
    found.push_back(std::move(o));
  }
  for (auto* zone : engine::FindObjectsOfType<game::MinSpeedLimit>()) {
    auto* b = zone->GetComponent<engine::BoxCollider>();
    const Span span = b ? PathThrough(path, *b, nullptr) : Span{};
    if (!span.hit()) continue;
    Obstacle o;
    o.what = "minimum speed";
    o.from = span.from - nose;
    o.to = span.to + nose;
    o.fast = 1.2f * static_cast<float>(gm_.minSpeedLimit) / kHudPerMetre + 0.3f;
    found.push_back(std::move(o));
  }
  // A railway crossing holds the car at its barrier while the barriers are down.
  for (auto* crossing : engine::FindObjectsOfType<game::Train_Trigger>()) {
    std::vector<engine::Ref<engine::GameObject>> stoppers = crossing->stoppers;
    for (const auto& stopper : crossing->stoppers) {
      auto* b = box(stopper.get());
      const Span span = b ? PathThrough(path, *b, nullptr) : Span{};
      if (!span.hit()) continue;
      Obstacle o;
      o.what = "railway barrier";
      o.stopAt = span.from - 1.0f - nose;
      o.holds = [stoppers] {
        for (const auto& s : stoppers) {
          if (s && s->activeSelf()) return true;
        }
        return false;
      };
      found.push_back(std::move(o));
      break;
    }
  }
  // Barriers lift when the car comes into their trigger; it waits short of the arm.
  for (auto* pass : engine::FindObjectsOfType<game::GatePassScript>()) {
    if (!pass->exitpass) continue;
    const engine::Transform& arm = pass->exitpass->transform();
    const engine::Transform* frame = arm.parent();
    if (!frame) continue;
    const float at =
        PathMeets(path, frame->position(), frame->TransformPoint(Vec3(-6, 0, 0)), 1.0f);
    if (at < 0.0f) continue;
    Obstacle o;
    o.what = "barrier";
    o.stopAt = at - 2.0f - nose;
    engine::Ref<engine::GameObject> armRef(pass->exitpass);
    o.holds = [armRef] { return armRef && TurnedDegrees(armRef->transform()) < 60.0f; };
    found.push_back(std::move(o));
  }
  // Gate leaves: the car waits short of a closed one.
  for (auto* gate : engine::FindObjectsOfType<game::Gateentry>()) {
    const engine::Transform& leaf = gate->transform();
    const engine::Transform* frame = leaf.parent();
    if (!frame) continue;
    const Vec3 tip = frame->TransformPoint(Vec3(gate->isRight ? -3.0f : 3.0f, 0, 0));
    const float at = PathMeets(path, frame->position(), tip, 1.5f);
    if (at < 0.0f) continue;
    Obstacle o;
    o.what = "gate";
    o.stopAt = at - 2.0f - nose;
    engine::Ref<game::Gateentry> ref(gate);
    o.holds = [ref] { return ref && TurnedDegrees(ref->transform()) < 60.0f; };
    found.push_back(std::move(o));
  }
  // Walkers on the road ahead, or about to step onto it.
  std::vector<engine::Ref<engine::GameObject>> walkers;
  for (auto* w : engine::FindObjectsOfType<game::PedestrianRoadSign>()) {
    walkers.emplace_back(&w->gameObject());
  }
  for (auto* w : engine::FindObjectsOfType<game::PedestrianController>()) {
    walkers.emplace_back(&w->gameObject());
  }
  if (!walkers.empty()) {
    Obstacle o;
    o.what = "walker";
    o.movingStop = std::make_shared<float>(-1.0f);
    constexpr float kReach = 14.0f;
    // Where each walker stood when last asked: one walking towards the lane is about to step
    // onto it; one standing at the kerb waits for the car.
    auto last = std::make_shared<std::vector<Vec3>>();
    for (const auto& w : walkers) last->push_back(Flat(w->transform().position()));
    o.holds = [walkers, last, self, &path, nose, stop = o.movingStop] {
      const float s = self->progress();
      *stop = -1.0f;
      for (size_t i = 0; i < walkers.size(); ++i) {
        const auto& w = walkers[i];
        if (!w || !w->activeInHierarchy()) continue;
        const Vec3 p = Flat(w->transform().position());
        const Vec3 moved = p - (*last)[i];
        (*last)[i] = p;
        const float ws = path.Project(p, s + nose + kReach * 0.5f);
        const float ahead = ws - s - nose;
        if (ahead < -1.0f || ahead > kReach) continue;
        const Vec3 toLane = Flat(path.At(ws) - p);
        const float side = engine::Vector3::Magnitude(toLane);
        const bool stepping =
            side > 0.01f && engine::Vector3::Dot(moved, toLane) / side > 0.2f * kDt;
        if (side < 2.5f || (side < 6.0f && stepping)) {
          const float at = ws - nose - 3.0f;
          *stop = *stop < 0.0f ? at : std::min(*stop, at);
        }
      }
      return *stop >= 0.0f;
    };
    found.push_back(std::move(o));
  }
  return found;
}

bool RouteDriver::DriveStage(const content::levels::Stage& stage, const Vec3& start, int spotIndex,
                             float seconds) {
  if (measured_ != gm_.myCar.get()) {
    shape_ = MeasureCar();
    measured_ = gm_.myCar.get();
  }
  std::vector<Vec3> corners{start};
  corners.insert(corners.end(), stage.via.begin(), stage.via.end());
  corners.push_back(stage.at);
  const Vec3 onward = HeadingVector(stage.heading) * (stage.reverse ? -1.0f : 1.0f);
  corners.push_back(stage.at + onward * kRunOut);
  const float minRadius = shape_.wheelBase / std::tan(shape_.maxSteer * 0.9f * engine::kDeg2Rad);
  const LanePath path(corners, std::max(12.0f, minRadius * 1.3f));
  std::vector<Obstacle> obstacles = FindJudges(path);

  // The indicator for each turn through a crossroads judge.
  // On from a way before the junction until the car is through it and the judge has let it go.
  struct Turn {
    float on, off;
    int side;
    engine::Ref<game::BlinkerReward> judge;
  };
  std::vector<Turn> turns;
  for (auto* junction : engine::FindObjectsOfType<game::BlinkerReward>()) {
    auto* b = junction->GetComponent<engine::BoxCollider>();
    // A long car cuts the corner wide, and its body sweeps the junction all the same.
    const Span span = b ? PathThrough(path, *b, nullptr, shape_.halfLength) : Span{};
    if (!span.hit()) continue;
    // A long car cuts the corner wide: the turn is judged well before and after the box.
    const Vec3 in = path.Direction(std::max(0.0f, span.from - 20.0f));
    const Vec3 out = path.Direction(std::min(path.length(), span.to + 20.0f));
    const float turned = std::asin(std::clamp(Cross(in, out), -1.0f, 1.0f)) * engine::kRad2Deg;
    if (std::abs(turned) < 30.0f) continue;
    // Positive cross is a left turn.
    turns.push_back({span.from - 20.0f, span.to + 2.0f * shape_.halfLength + 2.0f,
                     turned > 0 ? -1 : 1, engine::Ref<game::BlinkerReward>(junction)});
  }

  // A checkpoint is served on the way: the car stops only past the run-out if it is not.
  const bool onTheWay = stage.spot && stage.kind == content::level::SpotKind::Checkpoint;
  const float stopAt = path.length() + (onTheWay ? kRunOut - 2.0f : 0.0f);
  s_ = path.Project(position(), 0.0f);
  const int frames = static_cast<int>(seconds / kDt);
  for (int i = 0; i < frames; ++i) {
    if (!gm_.IsPlaying() || !gm_.myCar) break;
    const float s = s_;
    const bool done = spotIndex >= 0 ? gm_.IsServed(spotIndex)
                                     : std::abs(stopAt - s) < 0.6f && std::abs(along()) < 0.05f;
    if (done) {
      Release();
      return true;
    }
    int side = 0;
    for (const Turn& t : turns) {
      const bool inside = t.judge && t.judge->isActive;
      if (s >= t.on && (s <= t.off || inside)) side = t.side;
    }
    if (side != indicating_) {
      Indicate(side);
    } else if (side != 0) {
      // Blinkers switch themselves off after a while: on again if a wait outlasted it.
      for (auto* b : engine::FindObjectsOfType<game::Blinkers>()) {
        if (((b->myType == 0) == (side < 0)) && !b->isOn()) b->StartBlinker();
      }
    }
    Frame(path, stage.reverse, stopAt, obstacles);
  }
  Release();
  if (spotIndex >= 0 && gm_.myCar && gm_.IsServed(spotIndex)) return true;
  const Vec3 p = gm_.myCar ? position() : Vec3(0.0f);
  failure_ = "stage to (" + std::to_string(stage.at.x) + ", " + std::to_string(stage.at.z) +
             ") not done: car at (" + std::to_string(p.x) + ", " + std::to_string(p.z) + "), " +
             std::to_string(s_) + " m of " + std::to_string(stopAt);
  // What held it, if anything.
  for (const Obstacle& o : obstacles) {
    if (o.holds && o.holds()) failure_ += "; held by the " + o.what;
  }
  return false;
}

bool RouteDriver::Play(const content::levels::LevelRow& row, float stageSeconds) {
  int spot = 0;
  Vec3 start = position();
  const game::VehicleControl* driving = gm_.myCar.get();
  for (size_t i = 0; i < row.route.size(); ++i) {
    const content::levels::Stage& stage = row.route[i];
    // A car just handed the wheel starts from where it stands.
    if (gm_.myCar.get() != driving) {
      start = position();
      driving = gm_.myCar.get();
    }
    const int index = stage.spot ? spot++ : -1;
    if (!DriveStage(stage, start, index, stageSeconds)) {
      failure_ = "stage " + std::to_string(i) + ": " + failure_;
      return false;
    }
    start = stage.at;
    if (!stage.spot || i + 1 == row.route.size() ||
        stage.kind == content::level::SpotKind::Checkpoint) {
      continue;
    }
    // Passengers getting out, or the next car taking the wheel: wait for the controls.
    game::UIManager* ui = game::UIManager::ui.get();
    for (int f = 0; f < 30 * 20 && gm_.IsPlaying(); ++f) {
      const bool controls = !ui || ui->onScreenUIPanel->activeInHierarchy();
      const bool handed = row.cars.empty() || gm_.myCar.get() != driving;
      if (controls && handed) break;
      Step();
    }
  }
  return true;
}

}  // namespace testing_support
