#pragma once

#include "engine/math/Math.h"
#include "game/state/GameEnums.h"

namespace content {

// The proportions of a body type, in metres, measured from the root at ground level.
struct CarShape {
  engine::Vec3 body;         // width, height, length of the lower body
  float cabinHeight = 0.0f;  // the glasshouse on top of the body
  float cabinLength = 0.0f;
  float cabinShift = 0.0f;  // cabin centre along z from the body centre
  float clearance = 0.35f;  // ground to the underside of the body
  float frontAxle = 0.0f;   // z of the front wheels
  float rearAxle = 0.0f;    // z of the rear wheels
  float track = 0.0f;       // x of the wheels from the centre line
  float mass = 1500.0f;
};

// Cars, SUVs, the three sizes of bus and the monster truck.
inline CarShape ShapeOf(game::VehicleTypes type) {
  using game::VehicleTypes;
  switch (type) {
    case VehicleTypes::SUV:
    case VehicleTypes::NEW_SUV:
      return {{1.9f, 1.0f, 4.6f}, 0.75f, 2.6f, -0.2f, 0.45f, 1.45f, -1.35f, 0.85f, 2000.0f};
    case VehicleTypes::BUS:
    case VehicleTypes::NEW_BUS:
    case VehicleTypes::MEGA_BUS:
      return {{2.5f, 2.5f, 11.0f}, 0.4f, 10.0f, 0.0f, 0.45f, 3.6f, -2.9f, 1.05f, 6000.0f};
    case VehicleTypes::MINI_BUS:
    case VehicleTypes::NEW_MINI_BUS:
    case VehicleTypes::SMALL_BUS:
      return {{2.2f, 2.0f, 6.8f}, 0.3f, 6.0f, 0.0f, 0.45f, 2.3f, -1.9f, 0.95f, 3500.0f};
    case VehicleTypes::MONSTER_CAR:
      return {{2.3f, 1.2f, 4.6f}, 0.8f, 2.2f, -0.3f, 0.6f, 1.5f, -1.5f, 1.15f, 2500.0f};
    default: return {{1.8f, 0.75f, 4.2f}, 0.65f, 2.2f, -0.3f, 0.35f, 1.3f, -1.3f, 0.8f, 1500.0f};
  }
}

}  // namespace content
