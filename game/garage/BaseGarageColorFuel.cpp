// The colour and fuel handlers of the garage's details panel.

#include <string>

#include "engine/render/Material.h"
#include "engine/store/Store.h"
#include "game/garage/BaseGarage.h"
#include "game/garage/BaseGarageUIManager.h"
#include "game/level/hud/BarPanel.h"
#include "game/level/vehicle/Cars.h"
#include "game/menus/ScreenParts.h"
#include "game/services/VornAdHelper.h"
#include "game/state/CarDynamicData.h"
#include "game/state/ScoreManager.h"
#include "game/state/VornGameConstants.h"

namespace game {

namespace {

using VGC = VornGameConstants;

// The current car's catalogue record; the default record when the catalogue lacks it.
_DynamicCarProperties CurrentCarRecord() {
  const CarDynamicData* catalogue = CarDynamicData::carDynamicData.get();
  return catalogue ? catalogue->FindCar(VGC::CurrentCar()) : _DynamicCarProperties{};
}

// Compares the stored fuel with the capacity in the car's record; a level above the capacity also
// counts as full.
bool CurrentCarFull() {
  const _DynamicCarProperties car = CurrentCarRecord();
  return CarDynamicData::GetCarFuel(VGC::CurrentCar()) >= car._CarFuel;
}

// The details panel shows the car on display; after a refill of the current car it redraws that
// car's gauge, which is the refilled one when the current car is on display.
void RefreshShownFuel(const _DynamicCarProperties* shown) {
  BaseGarageUIManager* ui = BaseGarageUIManager::instance.get();
  if (!ui) return;
  // `shown` is null when the index lies outside the category, and the current car's record is used
  // then.
  ui->UpdateFuel(shown ? *shown : CurrentCarRecord());
}

}  // namespace

void BaseGarage::ColorButton_MultipleColor_func(int MatNo) {
  Cars* car = _currentCarScript.get();
  if (!car) return;
  // Indices other than 4 switch the paint at once. Index 4, the slot SliderColorApplication
  // paints, is only set as the car's current colour here, and only once the picker is owned.
  if (MatNo != 4) {
    car->SwitchColor(MatNo);
    return;
  }
  if (VGC::IsColorPickerPurchased()) car->currentColor(4);
}

void BaseGarage::ColorButton_DefaultColor() {
  if (Cars* car = _currentCarScript.get()) car->SwitchColor(0);
}

// Paints slot 4 and switches the car to it even before the picker is bought, so the player sees
// the colour on the car. Only an owned picker goes on to make it the current colour and store it.
void BaseGarage::SliderColorApplication(const engine::Color& c) {
  Cars* car = _currentCarScript.get();
  if (!car) return;
  if (car->myMaterials.size() > 4 && car->myMaterials[4]) car->myMaterials[4]->color(c);
  car->SwitchColor(4);
  if (!VGC::IsColorPickerPurchased()) return;
  car->currentColor(4);
  // The keys end in the car's name, so each car keeps its own picked colour. Alpha is not stored.
  engine::Prefs::SetFloat("ColorCodeOf5thMat_red_" + car->carName, c.r);
  engine::Prefs::SetFloat("ColorCodeOf5thMat_green_" + car->carName, c.g);
  engine::Prefs::SetFloat("ColorCodeOf5thMat_blue_" + car->carName, c.b);
  engine::Prefs::Save();
}

void BaseGarage::ColorSliderPurchaseButton() {
  const int price = VGC::colorsliderunlock_coins();
  if (ScoreManager::CoinBalance() < price) {
    Show(NotEnoughCoinsSlider, true);
    return;
  }
  if (BaseGarageUIManager* ui = BaseGarageUIManager::instance.get()) {
    Show(ui->PurchaseSliderUnlockCoins, false);
    Show(ui->ColorPallete, false);
    Show(ui->PurchaseSlider, true);
  }
  // The flag must be set before the colour is applied: SliderColorApplication returns early
  // without it, and the red starting colour would be shown but not saved.
  VGC::IsColorPickerPurchased(true);
  SliderColorApplication(engine::Color(1.0f, 0.0f, 0.0f, 1.0f));
  // The balance takes a signed change, so spending passes the negated price.
  ScoreManager::UpdateCoinBalance(-price);
  VGC::IsCoinsBought(price);
}

void BaseGarage::ToggleFuelPanel() {
  if (!fuelRefillPanel) return;
  const bool show = !fuelRefillPanel->activeSelf();
  // The gauge is read again on opening only, because the fuel may have changed while the panel was
  // hidden.
  if (show && carFuel) carFuel->SetBars(CarDynamicData::GetCarFuel(VGC::CurrentCar()), false);
  fuelRefillPanel->SetActive(show);
}

void BaseGarage::FreeFuel() {
  // A full tank has nothing to gain from a video.
  if (CurrentCarFull()) return;
  if (Offline()) return;
  VGC::isWatchVideoForFreeFuel = true;
  // The reward arrives through a callback, so it captures a Ref and tests it instead of relying on
  // a bare `this`.
  engine::Ref<BaseGarage> self(this);
  VornAdHelper::ShowRewardedVideo([self] {
    if (self) self->AwardFreeFuel();
  });
}

void BaseGarage::AwardFreeFuel() {
  const std::string car = VGC::CurrentCar();
  CarDynamicData::SetCarFuel(car, VGC::FuelRefillAmount(), 1);
  // The gauge reads the level back from CarDynamicData, so it shows what was stored and not the
  // amount requested.
  if (carFuel) carFuel->SetBars(CarDynamicData::GetCarFuel(car), false);
  CarDynamicData::IsFuelOver(false);
  Show(fuelRefillPanel, false);
  RefreshShownFuel(CarAtIndex());
}

void BaseGarage::BuyFuelWithCoins() {
  const std::string car = VGC::CurrentCar();
  const int price = VGC::FuelRefillCoins();
  // Both refusals come before any change, so a full tank costs no coins and a short balance adds
  // no fuel.
  if (ScoreManager::CoinBalance() < price || CurrentCarFull()) return;
  CarDynamicData::SetCarFuel(car, VGC::FuelRefillAmount(), 1);
  if (carFuel) carFuel->SetBars(CarDynamicData::GetCarFuel(car), false);
  ScoreManager::UpdateCoinBalance(-price);
  CarDynamicData::IsFuelOver(false);
  Show(fuelRefillPanel, false);
  RefreshShownFuel(CarAtIndex());
  VGC::IsCoinsBought(price);
}

}  // namespace game
