/*
 * Fills the garage's details panel from a car record and feeds picked colours back to the garage.
 * UpdateVehicleDetails does the full redraw and calls UpdateFuel and SetColorButtons, while
 * UpdateFuel also works alone after a refill. Update polls the colour picker and, in preview mode,
 * repaints the palette from the CarData asset. The panel reaches the garage through
 * BaseGarage::_inst and is itself reached through `instance`, which is set in Awake; either may be
 * empty, so both sides check before use.
 */
#include "game/garage/BaseGarageUIManager.h"

#include "engine/core/Transform.h"
#include "engine/scene/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/garage/BaseGarage.h"
#include "game/garage/ColorPicker.h"
#include "game/level/hud/BarPanel.h"
#include "game/level/vehicle/Cars.h"
#include "game/menus/ScreenParts.h"
#include "game/menus/hub/ContentScroll2.h"
#include "game/state/CarData.h"
#include "game/state/CarDynamicData.h"
#include "game/state/VornGameConstants.h"

namespace game {

namespace {

using VGC = VornGameConstants;

void Paint(const engine::Ref<engine::Image>& image, const Color32& c) {
  if (image) image->color(c.ToColor());
}

// The car's palette on the colour buttons, and its framing margins on the garage.
void ShowLook(BaseGarageUIManager& ui, const _DynamicCarProperties& car) {
  Paint(ui.ColorButton_1, car._PalleteColor_1);
  Paint(ui.ColorButton_2, car._PalleteColor_2);
  Paint(ui.ColorButton_3, car._PalleteColor_3);
  Paint(ui.ColorButton_4, car._PalleteColor_4);
  ui._currentColorOption = car._ColorOption;
  if (BaseGarage* garage = BaseGarage::_inst.get()) {
    garage->GarageCamMargin = car._GarageCamMargin;
    garage->HeightOffset = car._heightOffset;
  }
}

}  // namespace

void BaseGarageUIManager::Awake() { instance = this; }

void BaseGarageUIManager::Start() {
  _cardata = engine::Resources::Load<CarData>(CarData::kAssetPath);
  Invoke("ContentScroll", 0.5f, [] { ContentScroll2::contentScrollEvent.Invoke(); });
}

void BaseGarageUIManager::Update() {
  BaseGarage* garage = BaseGarage::_inst.get();
  // Comparing counts instead of colours means that picking the same colour twice still applies it.
  // Several picks between two frames end in one application, of the latest colour.
  if (garage && cPicker && PurchaseSlider && PurchaseSlider->activeInHierarchy() &&
      cPicker->pickCount != appliedPicks_) {
    appliedPicks_ = cPicker->pickCount;
    garage->SliderColorApplication(cPicker->pickedColor);
  }
  if (_cardata && _cardata->isGaragePreview && CarName) {
    // Preview mode looks the record up again each frame by the name on the panel, so edits to the
    // asset show at once. With no match, currCar stays a default record and its look is shown.
    currCar = {};
    for (const auto& car : _cardata->cardata) {
      if (car._CarName == CarName->text()) {
        currCar = car;
        break;
      }
    }
    ShowLook(*this, currCar);
  }
}

void BaseGarageUIManager::UpdateVehicleDetails(const _DynamicCarProperties& car) {
  Show(detailsRoot, true);
  SetText(CarSpeed, std::to_string(car._Speed) + "mph");
  SetText(CoinButtonText, std::to_string(car._CoinValue));
  if (UnlockByXPLabel) {
    if (auto* text = UnlockByXPLabel->GetComponentInChildren<engine::Text>(true)) {
      text->text("UNLOCK WITH\nXP " + std::to_string(car._XPValue));
    }
  }
  if (healthBars) healthBars->SetBars(car._Health, false);
  UpdateFuel(car);
  ShowLook(*this, car);
  // The stored index counts from zero and the label from one: index 2 in a category of 8 reads "3/
  // 8". Without a garage the total reads 0.
  carnumb = VGC::Last_Current_Index() + 1;
  const BaseGarage* garage = BaseGarage::_inst.get();
  const size_t count = garage ? garage->LocalGarageOrder.size() : 0;
  SetText(CarNumber, std::to_string(carnumb) + "/ " + std::to_string(count));
  SetText(CarName, car._CarName);
  SetColorButtons();

  // The catalogue marks the starter car unlocked from the start; its key is never written.
  const bool unlocked = car._IsCarUnlocked || CarDynamicData::IsCarUnlocked(car._CarName);
  // Coins and XP are separate flags on the record, so a locked car can show both offers, one or
  // neither.
  Show(CoinsButton, !unlocked && car._UnlockByCoin);
  Show(UnlockByXPLabel, !unlocked && car._UnlockByXP);
  Show(SelectCurrentCar, unlocked);
  if (SelectCurrentCar) {
    if (auto* text = SelectCurrentCar->GetComponentInChildren<engine::Text>(true)) {
      text->text(VGC::CurrentCar() == car._CarName ? "DRIVING" : "DRIVE");
    }
  }
}

void BaseGarageUIManager::UpdateFuel(const _DynamicCarProperties& car) {
  const int fuel = CarDynamicData::GetCarFuel(car._CarName);
  if (fuelBars) fuelBars->SetBars(fuel, false);
  // The refill acts on the current car, so only its gauge offers one.
  const bool canAdd = fuel < car._CarFuel && car._CarName == VGC::CurrentCar();
  if (fuelAddImage) fuelAddImage->color(canAdd ? fuelAddEnableColor : fuelAddDisableColor);
  if (fuelAddButton) {
    fuelAddButton->interactable(canAdd);
    if (engine::Transform* add = fuelAddButton->transform().Find("AddFuel")) {
      add->gameObject().SetActive(canAdd);
    }
  }
}

void BaseGarageUIManager::SetColorButtons() {
  Show(ColorOptions, false);
  switch (_currentColorOption) {
    case VehicleColorTypes::NO_COLOR: Show(ColorButton, false); break;
    case VehicleColorTypes::COLOR_SLIDER:
      Show(ColorPallete, false);
      Show(PurchaseSlider, true);
      break;
    case VehicleColorTypes::ALL_COLOR:
      Show(ColorPallete, true);
      Show(PurchaseSlider, false);
      break;
    case VehicleColorTypes::OTHER: break;
  }
  if (BaseGarage* garage = BaseGarage::_inst.get()) {
    // Puts the car back in its own current colour, which drops a picker colour that was only tried
    // on.
    if (Cars* car = garage->CurrentCarScript()) car->SwitchColor(car->currentColor());
  }
  // This runs after the switch so that it overrides it: once the picker is owned, its panel
  // replaces the palette whatever the car's colour option says.
  if (VGC::IsColorPickerPurchased()) {
    Show(ColorPallete, false);
    Show(PurchaseSlider, true);
    Show(PurchaseSliderUnlockCoins, false);
  }
}

void BaseGarageUIManager::UpdateCategoryDetails(int /*category*/) {
  // The argument is not used; the garage rebuilds its display from its own state.
  if (BaseGarage* garage = BaseGarage::_inst.get()) garage->InitialiseCars();
}

void BaseGarageUIManager::ClearVehicleDetails() {
  Show(detailsRoot, false);
  // The name is emptied as well as hidden because the preview lookup in Update matches against
  // this text.
  SetText(CarName, "");
  SetText(CarNumber, "");
  SetText(CarSpeed, "");
  Show(CoinsButton, false);
  Show(UnlockByXPLabel, false);
  Show(SelectCurrentCar, false);
}

}  // namespace game
