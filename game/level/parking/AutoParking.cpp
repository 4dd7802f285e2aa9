/*
 * Works once per physics step from two readings of the spot's MainParker: its corner count and the
 * sign of its direction. isAllChecked carries the state between steps: it is set when the car is
 * stopped, lets the glide run, and is cleared when the car is released.
 */
#include "game/level/parking/AutoParking.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/level/GameManager.h"
#include "game/level/parking/MainParker.h"
#include "game/level/parking/ParkingGeometry.h"
#include "game/level/vehicle/VehicleControl.h"

namespace game {

void AutoParking::Start() {
  if (!mp) mp = GetComponent<MainParker>();
}

void AutoParking::FixedUpdate() {
  if (!mp || !GameManager::gameManager || !GameManager::gameManager->myCar) return;
  VehicleControl& car = *GameManager::gameManager->myCar;
  const float e = -mp->Direction();

  // The flag makes StopVehicle run once per hold and not on every step.
  if (mp->checks > 1 && e > 0.0f && !isAllChecked) {
    car.StopVehicle();
    isAllChecked = true;
  }
  if (isAllChecked) {
    const engine::Transform& spot = transform();
    const engine::Vec3 carPos = car.transform().position();
    engine::Vec3 target;
    // Aims where the car's own forward line meets the plane through the spot's centre, so the car
    // glides along its heading, not sideways.
    if (!LinePlaneIntersection(target, carPos, car.transform().forward(), spot.right(),
                               spot.position())) {
      target = engine::Vec3(spot.position().x, carPos.y, carPos.z);
    }
    if (engine::Vector3::Distance(carPos, target) > distanceFromParkingSpot) {
      // Covers a share of the remaining gap: damping 0.5 and a 0.02 second step give 1 percent, so
      // the glide slows as it nears.
      const float t = engine::Mathf::Clamp01(VehicleMovinDamping * engine::Time::deltaTime());
      car.MoveVehicleToPosition(carPos + (target - carPos) * t);
    }
  }
  // Only a car the assist is holding is released, so the assist never frees a car that the
  // level itself has stopped.
  if ((e < 0.0f || mp->checks == 0) && isAllChecked) {
    isAllChecked = false;
    car.StartVehicle();
  }
}

}  // namespace game
