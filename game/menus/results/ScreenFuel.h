#pragma once

#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Math.h"

namespace engine {
class Button;
class Image;
}  // namespace engine

namespace game {

class BarPanel;

// The fuel gauge and refill panel that the results and end screens share: the current car's
// gauge, an add button lit while the tank is not full, and a panel that refills one step for a
// video or for coins.
struct ScreenFuel {
  engine::Ref<BarPanel> carFuel;
  engine::Ref<engine::Image> fuelAddImage;
  engine::Ref<engine::Button> fuelAddButton;
  engine::Ref<engine::GameObject> fuelRefillPanel;
  engine::Ref<engine::Button> fuelRefillCoinsBtn;
  engine::Color fuelAddEnableColor = engine::Color::White();
  engine::Color fuelAddDisableColor = engine::Color(1.0f, 1.0f, 1.0f, 0.4f);

  // The car the player drives: the current car, or the default bus while none is chosen.
  static std::string Car();
  // The car's tank size from the catalogue (0 without it).
  static int Capacity(const std::string& car);

  // Draws the gauge and lights the add button while the tank is below its capacity.
  void UpdateFuel() const;
  // Opens or closes the panel; its coin button works only when the balance pays a refill.
  void ToggleFuelPanel() const;
  // One refill step ("FuelRefillAmount"), the panel closed and the gauge redrawn.
  void AwardFreeFuel() const;
  // The same step for "FuelRefillCoins" coins; nothing when they are short or the tank is full.
  // Returns whether it paid.
  bool BuyFuelWithCoins() const;
  // Offline: the no-internet pop-up. Online: a rewarded video whose reward is `award` (which
  // the caller points at its AwardFreeFuel, so a screen gone by then pays nothing).
  static void FreeFuel(const std::function<void()>& award);
};

}  // namespace game
