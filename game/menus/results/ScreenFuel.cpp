/*
 * Reads and refills the current car's fuel for the screens that hold this struct. Fuel and coins
 * live in CarDynamicData and ScoreManager, not here, so both ways of refilling change those first,
 * then close the panel and call UpdateFuel to redraw from the new values.
 */
#include "game/menus/results/ScreenFuel.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/level/hud/BarPanel.h"
#include "game/menus/ScreenParts.h"
#include "game/services/VornAdHelper.h"
#include "game/state/CarDynamicData.h"
#include "game/state/ScoreManager.h"
#include "game/state/VornGameConstants.h"

namespace game {

using VGC = VornGameConstants;

std::string ScreenFuel::Car() {
  const std::string car = VGC::CurrentCar();
  return car.empty() ? VGC::defaultBus : car;
}

int ScreenFuel::Capacity(const std::string& car) {
  // A capacity of 0 means no tank counts as below full, so the add button stays off and a coin
  // refill is refused.
  if (!CarDynamicData::carDynamicData) return 0;
  return CarDynamicData::carDynamicData->FindCar(car)._CarFuel;
}

void ScreenFuel::UpdateFuel() const {
  const std::string car = Car();
  const int fuel = CarDynamicData::GetCarFuel(car);
  if (carFuel) carFuel->SetBars(fuel, false);
  const bool canAdd = fuel < Capacity(car);
  if (fuelAddImage) fuelAddImage->color(canAdd ? fuelAddEnableColor : fuelAddDisableColor);
  if (fuelAddButton) fuelAddButton->interactable(canAdd);
}

void ScreenFuel::ToggleFuelPanel() const {
  if (fuelRefillPanel) fuelRefillPanel->SetActive(!fuelRefillPanel->activeSelf());
  if (fuelRefillCoinsBtn && ScoreManager::CoinBalance() < VGC::FuelRefillCoins()) {
    fuelRefillCoinsBtn->interactable(false);
  }
}

void ScreenFuel::AwardFreeFuel() const {
  CarDynamicData::SetCarFuel(Car(), VGC::FuelRefillAmount(), 1);
  CarDynamicData::IsFuelOver(false);
  if (fuelRefillPanel) fuelRefillPanel->SetActive(false);
  UpdateFuel();
}

bool ScreenFuel::BuyFuelWithCoins() const {
  const std::string car = Car();
  const int price = VGC::FuelRefillCoins();
  // Both refusals come before any change, so a false return leaves fuel and coins as they were.
  // With a price of 200, a balance of 199 is refused and 200 is enough.
  if (ScoreManager::CoinBalance() < price) return false;
  if (CarDynamicData::GetCarFuel(car) >= Capacity(car)) return false;
  CarDynamicData::SetCarFuel(car, VGC::FuelRefillAmount(), 1);
  ScoreManager::UpdateCoinBalance(-price);
  CarDynamicData::IsFuelOver(false);
  if (fuelRefillPanel) fuelRefillPanel->SetActive(false);
  UpdateFuel();
  VGC::IsCoinsBought(price);
  return true;
}

void ScreenFuel::FreeFuel(const std::function<void()>& award) {
  // Offline, this returns without requesting a video, and award is not called.
  if (Offline()) return;
  VornAdHelper::ShowRewardedVideo(award);
}

}  // namespace game
