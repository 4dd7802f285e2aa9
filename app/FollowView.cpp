#include "app/FollowView.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/MeshRenderer.h"
#include "game/level/GameManager.h"

namespace app {

std::optional<engine::gl::ViewPose> FollowView(float aspect) {
  const game::GameManager* gm = game::GameManager::gameManager.get();
  const engine::GameObject* car = gm ? gm->temp.get() : nullptr;
  if (!car) return std::nullopt;
  const engine::Transform& t = car->transform();
  // Level with the car's heading, not its pitch and roll, so bumps do not shake the view.
  engine::Vec3 ahead = t.forward();
  ahead.y = 0.0f;
  ahead = glm::length(ahead) > 1e-4f ? glm::normalize(ahead) : engine::Vector3::forward;
  // Far enough back for the whole vehicle, a bus as well as a car.
  engine::Bounds box(t.position(), engine::Vec3(4.0f));
  bool first = true;
  for (const auto* r : car->GetComponentsInChildren<engine::MeshRenderer>()) {
    if (first) {
      box = r->bounds();
    } else {
      box.Encapsulate(r->bounds());
    }
    first = false;
  }
  const float size = glm::length(box.size());
  const engine::Vec3 target = box.center;
  engine::gl::ViewPose v;
  v.position = target - ahead * (0.9f * size + 4.0f) + engine::Vec3(0.0f, 0.3f * size + 2.0f, 0.0f);
  v.rotation = engine::Quaternion::LookRotation(target + ahead * 4.0f - v.position);
  v.fieldOfView = 55.0f;
  v.aspect = aspect;
  v.background = {0.53f, 0.72f, 0.90f, 1.0f};
  return v;
}

}  // namespace app
