/*
 * Puts a parking spot on the ground and works out where its characters stand. Start settles the
 * object first, because EntryExitPos measures in its local space and a later move would shift the
 * result. Both cast rays against `mask` and stay 0.1 above the hit.
 */
#include "game/level/parking/PSCharacterAnimationSettings.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "game/level/parking/MainParker.h"

namespace game {

namespace {
const engine::Vec3 kUp = engine::Vector3::up;
}  // namespace

void PSCharacterAnimationSettings::Start() {
  engine::RaycastHit hit;
  // The ray starts 5 above the spot and is 10 long, so an upright spot finds ground up to 5 below
  // it.
  if (engine::Physics::Raycast(transform().position() + kUp * 5.0f, -transform().up(), hit, 10.0f,
                               mask)) {
    transform().position(hit.point + kUp * 0.1f);
  }
  if (CarParking) CarParking->SetActive(false);
  if (BusParking) BusParking->SetActive(true);
  if (CharCollider) CharCollider->enabled(parkType == ParkingType::ENTER);
  if (auto* spot = GetComponent<MainParker>()) spot->CheckDirection = true;
}

engine::Vec3 PSCharacterAnimationSettings::EntryExitPos() {
  distanceFromSpot = BUS_distanceFromSpot;
  // With a distance of 3, RIGHT gives +3 along local forward, any other side -3.
  const float along = Entry_Exit_side == VehicleSide::RIGHT ? distanceFromSpot : -distanceFromSpot;
  engine::Vec3 p = engine::Vector3::up * UpDistance + engine::Vector3::forward * along;
  const engine::Vec3 world = transform().TransformPoint(p);
  engine::RaycastHit hit;
  if (engine::Physics::Raycast(world + kUp * 5.0f, -kUp, hit, 10.0f, mask)) {
    p = transform().InverseTransformPoint(hit.point + kUp * 0.1f);
  }
  _entryExitPos = p;
  if (CharCollider) CharCollider->transform().localPosition(p);
  return transform().TransformPoint(p);
}

}  // namespace game
