/*
 * Steers one arrow along numbered checkpoints. Checkpointer gathers the transforms at start; a
 * CheckpointCollision reads its number from its object's name and passes it to SetLast, which
 * picks the next point and stores its position. PointAt runs on a timer and turns the arrow a
 * little further toward that stored position each time.
 */
#include "game/level/guidance/Checkpointer.h"

#include <charconv>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "game/level/camera/CarCameras.h"

namespace game {

void Checkpointer::Start() {
  arrow = engine::GameObject::Find(kArrowName);
  if (!arrow) engine::Log::Warning("No Checkpoint Arrow found.");
  cp.clear();
  // Each transform found takes an index, so an extra object among the checkpoints would shift the
  // numbers after it.
  for (engine::Transform* t : gameObject().GetComponentsInChildren<engine::Transform>()) {
    cp.emplace_back(t);
  }
  InvokeRepeating("PointAt", kPointPeriod, kPointPeriod, [this] { PointAt(); });
}

void Checkpointer::SetLast(int last) {
  lookAtIndex = last + 1;
  // With 4 checkpoints cp holds 5 entries: passing 3 aims at index 4, while passing 4 gives 5,
  // which is out of range.
  if (lookAtIndex < 0 || lookAtIndex >= static_cast<int>(cp.size())) {
    if (arrow) arrow->SetActive(false);
    return;
  }
  if (cp[lookAtIndex]) cpPosition = cp[lookAtIndex]->position();
  if (arrow) arrow->SetActive(true);
}

void Checkpointer::PointAt() {
  // After the last checkpoint the index stays out of range, so this test also keeps the timer from
  // showing the hidden arrow again.
  if (!arrow || lookAtIndex < 0 || lookAtIndex >= static_cast<int>(cp.size())) return;
  // The arrow stands in front of the camera: it steps aside while the camera frames the
  // passengers.
  const bool framing = CarCameras::instance && CarCameras::instance->isCharacterCam;
  if (arrow->activeSelf() == framing) arrow->SetActive(!framing);
  engine::Transform& t = arrow->transform();
  const engine::Vec3 to = cpPosition - t.position();
  // An arrow standing exactly on its target has no direction to turn to.
  if (engine::Vector3::SqrMagnitude(to) <= 0.0f) return;
  t.rotation(engine::Quaternion::Slerp(t.rotation(), engine::Quaternion::LookRotation(to),
                                       engine::Time::deltaTime() * 5.0f));
}

void CheckpointCollision::Start() {
  cpr = gameObject().GetComponentInParent<Checkpointer>();
  const std::string& name = gameObject().name();
  int n = 0;
  const auto [end, ec] = std::from_chars(name.data(), name.data() + name.size(), n);
  // The whole name must be a number: "3" is taken, "3b" is not. number_ then stays -1, which
  // OnTriggerEnter ignores.
  if (ec == std::errc() && end == name.data() + name.size() && n >= 0) {
    number_ = n;
  } else {
    engine::Log::Warning("Checkpoint '{}' is not named by its number; it reports nothing", name);
  }
  if (!cpr) engine::Log::Warning("Checkpoint '{}' has no Checkpointer above it", name);
}

void CheckpointCollision::OnTriggerEnter(engine::Collider& other) {
  if (!other.CompareTag("Car") || !cpr || number_ < 0) return;
  cpr->SetLast(number_);
}

}  // namespace game
