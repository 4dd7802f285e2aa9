/*
 * Toggles every gate set in its list each time a collider tagged "Car" enters.
 */
#include "game/level/props/ToggleGates.h"

#include "engine/physics/Collider.h"
#include "game/level/guidance/Gates.h"

namespace game {

void ToggleGates::OnTriggerEnter(engine::Collider& other) {
  if (!other.CompareTag("Car")) return;
  for (const auto& gate : gates) {
    if (gate) gate->toggleGate();
  }
}

}  // namespace game
