#pragma once

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/RunState.h"
#include "engine/math/Math.h"
#include "game/state/DynamicCarProperties.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace game {

class BarPanel;
class CarData;
class ColorPicker;

// The garage's details panel for the car on display: speed, health and fuel bars, its place in
// the category, its name, its price or the XP it needs, DRIVE once it is unlocked, and the
// colour options it allows. While the picker panel is open the picked colour paints the car.
class BaseGarageUIManager : public engine::Behaviour {
 public:
  inline static engine::Ref<BaseGarageUIManager> instance;
  inline static const engine::RunStateReset runStateReset{engine::RunScope::Run,
                                                          [] { instance.reset(); }};

  engine::Ref<engine::Text> CarSpeed, CoinButtonText, CarNumber, CarName;
  int carnumb = 0;
  engine::Ref<BarPanel> healthBars, fuelBars;
  engine::Ref<engine::GameObject> CoinsButton, SelectCurrentCar;
  engine::Ref<engine::GameObject> ColorButton, ColorOptions, ColorPallete, PurchaseSlider,
      PurchaseSliderUnlockCoins;
  engine::Ref<engine::Text> ColorSliderCoins;
  engine::Ref<engine::Image> ColorButton_1, ColorButton_2, ColorButton_3, ColorButton_4;
  engine::Ref<engine::GameObject> MultiColorButton;
  engine::Ref<ColorPicker> cPicker;
  engine::Ref<engine::GameObject> UnlockByXPLabel, UnlockVehicleLabel;
  VehicleColorTypes _currentColorOption = VehicleColorTypes::ALL_COLOR;
  std::shared_ptr<CarData> _cardata;
  _DynamicCarProperties currCar;
  engine::Ref<engine::Image> fuelAddImage;
  engine::Color fuelAddEnableColor{1.0f, 1.0f, 1.0f, 1.0f};
  engine::Color fuelAddDisableColor{0.5f, 0.5f, 0.5f, 1.0f};
  engine::Ref<engine::Button> fuelAddButton;
  // The panel's content, hidden while no car of the category is at the index.
  engine::Ref<engine::GameObject> detailsRoot;

  void Awake() override;
  void Start() override;
  void Update() override;

  void UpdateVehicleDetails(const _DynamicCarProperties& car);
  void UpdateFuel(const _DynamicCarProperties& car);
  void SetColorButtons();
  void UpdateCategoryDetails(int category);
  // No car at the index (an empty category): nothing of the last car stays on the panel.
  void ClearVehicleDetails();

 private:
  // The picker's pick count last applied: the picked colour paints (and, once the picker is
  // owned, is stored for) the car on display only when the player picks anew, so browsing
  // never stores a colour for a car that was not painted.
  int appliedPicks_ = 0;
};

}  // namespace game
