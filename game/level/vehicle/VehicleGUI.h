#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

// An optional dashboard on a car: speed, gear ("N" at rest, "R" backing up), the tachometer
// needle and the boost bar, read from the VehicleControl on the same object every frame.
class VehicleGUI : public engine::Behaviour {
 public:
  engine::Ref<engine::Image> tachometerNeedle;
  engine::Ref<engine::Image> barShiftGUI;
  engine::Ref<engine::Text> speedText;
  engine::Ref<engine::Text> GearText;
  int gearst = 0;
  float thisAngle = -150.0f;

  void Update() override;
};

}  // namespace game
