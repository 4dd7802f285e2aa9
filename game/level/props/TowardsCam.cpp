/*
 * Turns the object towards the main camera each frame, and separately reveals its first child when
 * the car leaves the trigger.
 */
#include "game/level/props/TowardsCam.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "game/level/rules/RoadRule.h"

namespace game {

void TowardsCam::Update() {
  engine::Camera* cam = engine::Camera::main();
  if (!cam) return;
  engine::Transform& t = transform();
  const engine::Vec3 to = cam->transform().position() - t.position();
  // At the camera's own position there is no direction to look along, so the rotation is left as
  // it is.
  if (glm::dot(to, to) < 1e-8f) return;
  t.rotation(engine::Quaternion::Slerp(t.rotation(), engine::Quaternion::LookRotation(to),
                                       500.0f * engine::Time::deltaTime()));
  engine::Vec3 e = t.localEulerAngles();
  // Drops the pitch that looking at a higher or lower camera brings in.
  e.x = 0.0f;
  t.localEulerAngles(e);
}

void TowardsCam::OnTriggerExit(engine::Collider& other) {
  if (!road_rule::IsCar(other)) return;
  if (transform().childCount() > 0) transform().GetChild(0)->gameObject().SetActive(true);
}

}  // namespace game
