/*
 * Turns a list of control points into a place and heading for each frame. Update first has Gather
 * collect the points, and Gather calls Rebuild when they, the shape or the loop setting differ
 * from what the length table was built from. Only then may Sample run, since it indexes controls_
 * and lengths_ as a matching pair. Progress is kept as a fraction of the lap, and multiplying it
 * by the table's last entry gives the distance that Sample looks up.
 */
#include "engine/traffic/PathFollower.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

namespace {
// Curve samples per span for the length table of a spline.
constexpr int kSamplesPerSpan = 24;

struct Span {
  Vec3 p0, p1, p2, p3;
};

// Passes through p1 at t = 0 and p2 at t = 1; p0 and p3 only shape the bend.
Vec3 CatmullRom(const Span& s, float t) {
  const float t2 = t * t;
  const float t3 = t2 * t;
  return 0.5f *
         (2.0f * s.p1 + (-s.p0 + s.p2) * t + (2.0f * s.p0 - 5.0f * s.p1 + 4.0f * s.p2 - s.p3) * t2 +
          (-s.p0 + 3.0f * s.p1 - 3.0f * s.p2 + s.p3) * t3);
}

// Derivative of CatmullRom by t, so its length varies and only its direction is meaningful as a
// heading.
Vec3 CatmullRomTangent(const Span& s, float t) {
  return 0.5f * ((-s.p0 + s.p2) + 2.0f * (2.0f * s.p0 - 5.0f * s.p1 + 4.0f * s.p2 - s.p3) * t +
                 3.0f * (-s.p0 + 3.0f * s.p1 - 3.0f * s.p2 + s.p3) * t * t);
}

// A loop has one more span, from the last point back to the first: 4 points give 4 spans looped, 3
// open.
int SpanCount(int points, bool loop) { return loop ? points : points - 1; }

// The control points around span i; an open path repeats its end points.
Span SpanAt(const std::vector<Vec3>& p, int i, bool loop) {
  const int n = static_cast<int>(p.size());
  auto at = [&](int k) {
    // The second modulo is for negative k, whose remainder is negative in C++: k = -1 with n = 4
    // gives 3, the last point.
    if (loop) return p[static_cast<size_t>(((k % n) + n) % n)];
    return p[static_cast<size_t>(std::clamp(k, 0, n - 1))];
  };
  return {at(i - 1), at(i), at(i + 1), at(i + 2)};
}
}  // namespace

void PathFollower::ChangeSpeed(float value) {
  if (!std::isfinite(value) || value <= 0.0f) {
    Log::Warning("PathFollower on '{}': {} s a lap is not a finite time above 0; keeping {}",
                 gameObject().name(), value, speed_);
    return;
  }
  // Progress is a fraction, not a time, so it needs no rescaling here.
  speed_ = value;
}

void PathFollower::Start() {
  body_ = GetComponent<Rigidbody>();
  // The path carries the body; forces and gravity must not fight it.
  if (body_) body_->isKinematic(true);
}

bool PathFollower::Gather() {
  controls_.clear();
  if (!waypoints.empty()) {
    for (const auto& w : waypoints) {
      // Empty references are skipped and their neighbours joined; if none is left, `points` is
      // still not used instead.
      if (w) controls_.push_back(w->position());
    }
  } else {
    controls_.insert(controls_.end(), points.begin(), points.end());
  }
  // Two points make at least one span, which Sample relies on when it computes lengths_.size() -
  // 2.
  if (controls_.size() < 2) {
    if (!warned_) {
      Log::Warning("PathFollower on '{}': a path needs at least two points, it has {}; standing",
                   gameObject().name(), controls_.size());
      warned_ = true;
    }
    return false;
  }
  // Re-arms the warning, so a path that breaks again later is reported again.
  warned_ = false;
  if (controls_ != builtFrom_ || shape != builtShape_ || loop != builtLoop_) Rebuild();
  return true;
}

void PathFollower::Rebuild() {
  builtFrom_ = controls_;
  builtShape_ = shape;
  builtLoop_ = loop;
  lengths_.clear();
  const int spans = SpanCount(static_cast<int>(controls_.size()), loop);
  lengths_.push_back(0.0f);
  if (shape == Shape::Waypoints) {
    for (int i = 0; i < spans; ++i) {
      const Vec3 a = controls_[static_cast<size_t>(i)];
      const Vec3 b = controls_[static_cast<size_t>((i + 1) % controls_.size())];
      lengths_.push_back(lengths_.back() + glm::length(b - a));
    }
    return;
  }
  for (int i = 0; i < spans; ++i) {
    const Span s = SpanAt(controls_, i, loop);
    // The curve starts at p1, so the first chord needs no extra evaluation.
    Vec3 prev = s.p1;
    for (int k = 1; k <= kSamplesPerSpan; ++k) {
      const Vec3 p = CatmullRom(s, static_cast<float>(k) / kSamplesPerSpan);
      lengths_.push_back(lengths_.back() + glm::length(p - prev));
      prev = p;
    }
  }
}

void PathFollower::Sample(float distance, Vec3& position, Vec3& direction) const {
  const float total = lengths_.back();
  distance = std::clamp(distance, 0.0f, total);
  // The table entry at or below the distance; a run of zero-length entries counts as its last.
  auto it = std::upper_bound(lengths_.begin(), lengths_.end(), distance);
  size_t k = it == lengths_.begin() ? 0 : static_cast<size_t>(it - lengths_.begin()) - 1;
  // At the full distance the search yields the last entry, which starts no piece; stepping back
  // one gives the final piece with `within` at 1.
  k = std::min(k, lengths_.size() - 2);
  const float piece = lengths_[k + 1] - lengths_[k];
  const float within = piece > 0.0f ? (distance - lengths_[k]) / piece : 0.0f;

  if (shape == Shape::Waypoints) {
    const Vec3 a = controls_[k];
    const Vec3 b = controls_[(k + 1) % controls_.size()];
    position = a + (b - a) * within;
    direction = b - a;
    return;
  }
  // For k = 30 and within = 0.5, u is 30.5 / 24, about 1.27: span 1 at t = 0.27.
  const float u = (static_cast<float>(k) + within) / kSamplesPerSpan;
  const int spans = SpanCount(static_cast<int>(controls_.size()), loop);
  // At the path's end u equals the span count, so the clamp keeps the last span with t = 1.
  const int span = std::min(static_cast<int>(u), spans - 1);
  const Span s = SpanAt(controls_, span, loop);
  const float t = u - static_cast<float>(span);
  position = CatmullRom(s, t);
  direction = CatmullRomTangent(s, t);
}

void PathFollower::Update() {
  if (!Gather()) return;
  progress_ += Time::deltaTime() / speed_;
  // Looping keeps the overshoot, so 1.03 becomes 0.03; an open path stays at 1.
  progress_ = loop ? progress_ - std::floor(progress_) : std::min(progress_, 1.0f);

  Vec3 position, direction;
  Sample(progress_ * lengths_.back(), position, direction);
  Transform& t = transform();
  // Coincident points can give a zero direction, in which case the previous rotation is kept.
  if (glm::length(direction) > 1e-5f) t.rotation(Quaternion::LookRotation(direction));
  if (body_ && body_->isKinematic()) {
    // Moved as a kinematic body, it pushes what stands in its way.
    body_->MovePosition(position);
  } else {
    t.position(position);
  }
}

}  // namespace engine
