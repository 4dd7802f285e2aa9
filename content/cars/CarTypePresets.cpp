#include "content/cars/CarTypePresets.h"

#include <memory>

#include "engine/scene/Resources.h"
#include "game/level/camera/CarTypeData.h"
#include "game/state/GameEnums.h"

namespace content {

namespace {

using game::VehicleTypes;

// How far back and how high the camera sits for each body type (see CarShape): far and high
// enough to see over the roof to the road ahead, with the whole body in view. The look-at
// offset tips the view down onto the car. The side view is far enough out for the passengers
// at the door and the whole side of the body.
// In the garage the camera stands in a rig that looks down at the turntable; it backs off by
// `garageDistance` and moves right by a quarter of that, so the car stands left of the details
// panel.
struct Framing {
  VehicleTypes type;
  float distance, height, pitch;
  float sideDistance, sideHeight, sidePitch;
  float garageDistance, garageRise;
};

// The side view's yaw for a right-hand door. A positive yaw offset swings the camera round the
// car's left (it sits behind the yawed heading), so the right-hand door is seen from a negative
// one; a left-hand door mirrors it.
constexpr float kSideYaw = -110.0f;

// Every body type is framed in the garage through the same lens; the distance does the rest.
constexpr float kGarageFov = 45.0f;

constexpr Framing kFramings[] = {
    {VehicleTypes::CAR, 6.5f, 1.7f, -0.8f, 6.0f, 1.5f, -1.3f, 8.5f, 0.0f},
    {VehicleTypes::NEW_CAR, 6.5f, 1.7f, -0.8f, 6.0f, 1.5f, -1.3f, 8.5f, 0.0f},
    {VehicleTypes::OTHER, 6.5f, 1.7f, -0.8f, 6.0f, 1.5f, -1.3f, 8.5f, 0.0f},
    {VehicleTypes::SUV, 7.5f, 2.3f, -1.0f, 7.0f, 1.8f, -1.4f, 9.5f, 0.1f},
    {VehicleTypes::NEW_SUV, 7.5f, 2.3f, -1.0f, 7.0f, 1.8f, -1.4f, 9.5f, 0.1f},
    {VehicleTypes::MONSTER_CAR, 8.0f, 2.8f, -1.4f, 7.5f, 2.2f, -1.5f, 10.0f, 0.2f},
    {VehicleTypes::MINI_BUS, 10.0f, 3.6f, -2.0f, 9.0f, 2.2f, -1.4f, 14.0f, 0.5f},
    {VehicleTypes::NEW_MINI_BUS, 10.0f, 3.6f, -2.0f, 9.0f, 2.2f, -1.4f, 14.0f, 0.5f},
    {VehicleTypes::SMALL_BUS, 10.0f, 3.6f, -2.0f, 9.0f, 2.2f, -1.4f, 14.0f, 0.5f},
    {VehicleTypes::BUS, 13.5f, 5.0f, -3.0f, 13.0f, 2.8f, -1.6f, 21.0f, 1.0f},
    {VehicleTypes::NEW_BUS, 13.5f, 5.0f, -3.0f, 13.0f, 2.8f, -1.6f, 21.0f, 1.0f},
    {VehicleTypes::MEGA_BUS, 13.5f, 5.0f, -3.0f, 13.0f, 2.8f, -1.6f, 21.0f, 1.0f},
};

}  // namespace

void RegisterCarTypePresets() {
  for (const Framing& f : kFramings) {
    auto preset = std::make_shared<game::CarTypeData>();
    preset->_distance = f.distance;
    preset->_height = f.height;
    preset->_pitchAngle = f.pitch;
    preset->_characterdistance = f.sideDistance;
    preset->_charactercamheight = f.sideHeight;
    preset->_charactercampitchAngle = f.sidePitch;
    preset->_characteryawangle = kSideYaw;
    preset->_camTargetPositon = {f.garageDistance * 0.25f, f.garageRise, -f.garageDistance};
    preset->_garageFOV = kGarageFov;
    engine::Resources::RegisterAsset<game::CarTypeData>(
        game::CarTypeData::kFolder + game::ToString(f.type), preset);
  }
}

}  // namespace content
