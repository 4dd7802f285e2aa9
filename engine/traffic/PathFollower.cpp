#include "engine/traffic/PathFollower.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

namespace {
Vec3 CatmullRom(const Vec3& p0, const Vec3& p1, const Vec3& p2, const Vec3& p3, float t) {
  const float t2 = t * t;
  const float t3 = t2 * t;
  return 0.5f * (2.0f * p1 + (p2 - p0) * t + (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * t2 +
                 (3.0f * p1 - p0 - 3.0f * p2 + p3) * t3);
}
}  // namespace

void PathFollower::ChangeSpeed(float value) {
  if (!std::isfinite(value) || value <= 0.0f) {
    Log::Warning("PathFollower on '{}': speed value {} is not a finite time above 0; keeping {}",
                 gameObject().name(), value, speed_);
    return;
  }
  speed_ = value;
}

void PathFollower::Update() {
  std::vector<Vec3> at;
  if (!waypoints.empty()) {
    for (const Ref<Transform>& w : waypoints) {
      if (w) at.push_back(w->position());
    }
  } else {
    at = points;
  }
  const int n = static_cast<int>(at.size());
  if (n < 2) return;
  const float dt = Time::deltaTime();
  progress_ += dt / speed_;
  if (loop) {
    progress_ -= std::floor(progress_);
  } else if (progress_ > 1.0f) {
    progress_ = 1.0f;
  }
  const int segments = loop ? n : n - 1;
  const float s = progress_ * static_cast<float>(segments);
  const int i = std::min(static_cast<int>(s), segments - 1);
  const float t = s - static_cast<float>(i);
  const auto point = [&](int k) {
    if (loop) return at[static_cast<size_t>(((k % n) + n) % n)];
    return at[static_cast<size_t>(std::clamp(k, 0, n - 1))];
  };
  const Vec3 pos = shape == Shape::Spline
                       ? CatmullRom(point(i - 1), point(i), point(i + 1), point(i + 2), t)
                       : point(i) + (point(i + 1) - point(i)) * t;
  Vec3 ahead = pos - transform().position();
  if (glm::length(ahead) > 1e-5f) transform().rotation(Quaternion::LookRotation(ahead));
  if (auto* rb = GetComponent<Rigidbody>(); rb && rb->isKinematic()) {
    rb->MovePosition(pos);
  } else {
    transform().position(pos);
  }
}

}  // namespace engine
