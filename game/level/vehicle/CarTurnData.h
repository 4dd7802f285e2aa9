#pragma once

namespace game {

// The steering step of the HUD arrow buttons: the value a held arrow feeds the level controller.
struct CarTurnData {
  float turnValue = 0.5f;
};

}  // namespace game
