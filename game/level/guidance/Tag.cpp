/*
 * Glides this object to a car in a routine, with the camera following this object on the way and
 * the car at the end. The glide aims at the car's current position on each step, so the car may
 * move meanwhile.
 */
#include "game/level/guidance/Tag.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/level/camera/CarCameras.h"

namespace game {

namespace {

bool Arrived(const engine::Transform& a, const engine::Transform& b) {
  return std::abs(glm::length(a.position()) - glm::length(b.position())) < Tag::kArrived;
}

}  // namespace

void Tag::LerpToVehicle(engine::Transform* to) {
  if (!to) {
    engine::Log::Warning("Tag on '{}': no car to glide to", gameObject().name());
    return;
  }
  StartCoroutine(Glide(engine::Ref<engine::Transform>(to)));
}

engine::Routine Tag::Glide(engine::Ref<engine::Transform> to) {
  if (cam) cam->Target = &transform();
  float factor = 1.0f;
  while (to && !Arrived(transform(), *to)) {
    co_await engine::Wait(kStepSeconds);
    // The car can be destroyed during the wait, so the reference is tested again before use.
    if (!to) co_return;
    // The share of the remaining gap grows: at a delta of 0.02 s the first step covers 2% and the
    // sixth, with factor 2, covers 4%. The clamp prevents overshoot.
    const float k = std::clamp(factor * engine::Time::deltaTime(), 0.0f, 1.0f);
    transform().position(glm::mix(transform().position(), to->position(), k));
    transform().rotation(engine::Quaternion::Slerp(transform().rotation(), to->rotation(), k));
    factor += 0.2f;
  }
  if (cam && to) cam->Target = to;
}

}  // namespace game
