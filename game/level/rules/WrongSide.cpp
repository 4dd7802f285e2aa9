#include "game/level/rules/WrongSide.h"

#include <glm/geometric.hpp>

#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "game/level/GameManager.h"

namespace game {

namespace {
// cos 120 degrees: anything nearer the lane's own direction is with the traffic or across it.
constexpr float kAgainstCos = -0.5f;
}  // namespace

bool WrongSide::AgainstTraffic(const engine::Vec3& carForward, const engine::Vec3& laneForward) {
  const engine::Vec3 car(carForward.x, 0.0f, carForward.z);
  const engine::Vec3 lane(laneForward.x, 0.0f, laneForward.z);
  const float lengths = glm::length(car) * glm::length(lane);
  // A car or zone standing on end has no heading on the ground to judge.
  if (lengths < 1e-4f) return false;
  return glm::dot(car, lane) < kAgainstCos * lengths;
}

void WrongSide::OnTriggerEnter(engine::Collider& other) {
  if (!road_rule::IsCar(other) || !inside_.Enter(other) || isMsgShowed) return;
  GameManager* gm = road_rule::Level();
  if (!gm) return;
  // The heading is the car's, not the sign of a rotation's component: q and -q are one rotation.
  if (!AgainstTraffic(other.transform().forward(), transform().forward())) return;
  isMsgShowed = true;
  road_rule::InstructorWarning(*gm, 2, msg, CharacterFaceType::Angry);
}

void WrongSide::OnTriggerExit(engine::Collider& other) {
  if (road_rule::IsCar(other)) inside_.Exit(other);
}

void WrongSide::causeDamage() {
  GameManager* gm = road_rule::Level();
  if (!gm || road_rule::InvincibleInFreeDrive()) return;
  road_rule::TakeLife(*gm);
}

}  // namespace game
