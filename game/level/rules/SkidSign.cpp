/*
 * Sets the car's stiffness from its speed on every stay callback, and restores the grip when the
 * last of its colliders leaves.
 */
#include "game/level/rules/SkidSign.h"

#include "engine/physics/Collider.h"
#include "game/level/vehicle/VehicleControl.h"

namespace game {

void SkidSign::OnTriggerEnter(engine::Collider& other) {
  if (road_rule::IsCar(other)) inside_.Enter(other);
}

void SkidSign::OnTriggerStay(engine::Collider& other) {
  if (!road_rule::IsCar(other)) return;
  if (VehicleControl* car = road_rule::CarOf(other)) {
    // The comparison is strict, so at exactly 20 the car already slides.
    car->carSetting.stiffness = car->speed < kSlideSpeed ? kGrip : kSlide;
  }
}

void SkidSign::OnTriggerExit(engine::Collider& other) {
  if (!road_rule::IsCar(other) || !inside_.Exit(other)) return;
  if (VehicleControl* car = road_rule::CarOf(other)) car->carSetting.stiffness = kGrip;
}

}  // namespace game
