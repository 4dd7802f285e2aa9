#pragma once

#include <string>

#include "game/state/DynamicCarProperties.h"

namespace engine {
class GameObject;
}

namespace content {

// Name of the car catalogue among the text resources.
inline constexpr const char* kCarCatalogue = "car_data_wqe_android_1_0";

// Registers one template per car of the catalogue under the car's name, and the default bus
// even when the catalogue lacks it or cannot be read (that is logged).
void RegisterCarTemplates();

// Builds the car of one catalogue row: body boxes, four wheel models, lights, indicators, the
// collider tagged "Car" two levels below the root, VehicleControl, Cars,
// CustomPlayerController and the passengers' anchors (VehicleCharacterSettings) on the root. At
// rest the root stands 0.45 m above the ground.
engine::GameObject* BuildCar(const game::_DynamicCarProperties& car);

}  // namespace content
