/*
 * Copies the car's state onto the dashboard widgets once per frame, skipping whichever widgets are
 * not set.
 */
#include "game/level/vehicle/VehicleGUI.h"

#include <string>

#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/level/vehicle/VehicleControl.h"

namespace game {

void VehicleGUI::Update() {
  const VehicleControl* car = GetComponent<VehicleControl>();
  if (!car) return;
  gearst = car->currentGear;
  if (speedText) speedText->text(std::to_string(static_cast<int>(car->speed)));
  if (GearText) {
    // A forward gear also reads "N" until the speed passes 1, so gear 1 at speed 0.5 shows a white
    // "N".
    if (gearst <= 0 || car->speed <= 1.0f) {
      const bool rolling = car->speed > 1.0f;
      GearText->text(rolling ? "R" : "N");
      GearText->color(rolling ? engine::Color::Red() : engine::Color::White());
    } else {
      GearText->text(std::to_string(gearst));
      GearText->color(engine::Color::Green());
    }
  }
  // At 3000 rpm this is 150 - 175 = -25; from 5300 rpm up the clamp holds it at 90.
  thisAngle = engine::Mathf::Clamp(car->motorRPM / 20.0f - 175.0f, -180.0f, 90.0f);
  if (tachometerNeedle) {
    tachometerNeedle->transform().localEulerAngles({0.0f, 0.0f, -thisAngle});
  }
  if (barShiftGUI) {
    engine::Vec3 s = barShiftGUI->transform().localScale();
    s.x = car->powerShift / 100.0f;
    barShiftGUI->transform().localScale(s);
  }
}

}  // namespace game
