// The HUD's pedals, the fuel a level uses with the fuel-over sequence and refill pop-up, and the
// revive panel of a timed level.

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/store/Store.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/level/GameManager.h"
#include "game/level/hud/BarPanel.h"
#include "game/level/hud/UIManager.h"
#include "game/level/vehicle/VehicleControl.h"
#include "game/services/VornAdHelper.h"
#include "game/state/CarDynamicData.h"
#include "game/state/ClampedSum.h"
#include "game/state/EventManager.h"
#include "game/state/Profile.h"
#include "game/state/ScoreManager.h"
#include "game/state/VornGameConstants.h"

namespace game {

namespace {

using VGC = VornGameConstants;

// A pedal value must be above this to count as a press; 0.01 itself is still a release.
constexpr float kPressThreshold = 0.01f;
constexpr float kAccelForce = 0.06f;
// The first two levels of every chapter drive gentler.
constexpr float kEasyLevelDivisor = 1.5f;
// Used twice in a row: SignalFuelOver waits this long, then FuelRefillScreen waits again, so the
// refill panel opens about three seconds after the fuel runs out. Both waits use real time and go
// on while the level's clock is frozen.
constexpr float kFuelOverWait = 1.5f;

void SetActive(const engine::Ref<engine::GameObject>& go, bool on) {
  if (go) go->SetActive(on);
}

// Divides both pedals' force. On level 2 the accelerator gives 0.06 / 1.5 = 0.04 per unit of
// speedMultiplier, from level 3 on the full 0.06.
float LevelDivisor() {
  const int level = VGC::currentLevelNumber;
  return level == 1 || level == 2 ? kEasyLevelDivisor : 1.0f;
}

// The car the level spawned: the current car, or the default bus while none is chosen.
std::string CurrentCarName() {
  const std::string car = VGC::CurrentCar();
  return car.empty() ? VGC::defaultBus : car;
}

// Gives 0 without car data. BuyFuelWithCoins then takes a tank at zero or above for full and sells
// nothing.
int CarFuelCapacity(const std::string& car) {
  if (!CarDynamicData::carDynamicData) return 0;
  return CarDynamicData::carDynamicData->FindCar(car)._CarFuel;
}

void SetReviveRunning(GameManager* gm) {
  if (gm) gm->currentGameState = AllGameStates::INGAME;
}

}  // namespace

// The pedal is on or off: past the threshold the force no longer depends on how far it is pressed.
// A release still reaches the car, as a force of zero, so that it stops accelerating.
void UIManager::Accelerator(float value) {
  // Once the pedal is disabled even a release is ignored, so any force must be taken off before
  // the flag is set.
  if (isAcceleratorDisabled) return;
  const bool pressed = value > kPressThreshold;
  if (!engineStarted) {
    if (pressed) ShowEngineStartNotification();
    return;
  }
  GameManager* gm = GameManager::gameManager.get();
  // Only a real press uses fuel and starts the clock; releases (a pause, the stop at a loss)
  // never do.
  if (pressed) {
    if (!isAppPaused && !hasReducedFuel) TakeFuelUnit();
    if (gm) gm->timerStarted = true;
  }
  if (gm && gm->myCar) {
    VehicleControl& car = *gm->myCar;
    car.CarAccelForward(pressed ? car.speedMultiplier * kAccelForce / LevelDivisor() : 0.0f);
  }
}

// Runs on the first real press, and again after a refill clears hasReducedFuel. IsFuelOver
// remembers that the tank ran dry, which lets the current level finish before a later one is
// stopped.
void UIManager::TakeFuelUnit() {
  // Set before the unlimited-fuel check, so that later presses skip this method in that case as
  // well.
  hasReducedFuel = true;
  if (CarDynamicData::IsUnlimitedFuel()) return;
  const std::string car = CurrentCarName();
  CarDynamicData::SetCarFuel(car, 1, -1);
  const int fuel = CarDynamicData::GetCarFuel(car);
  // Read before the flag is raised below. Going from 1 to 0 finds it false and only raises it; a
  // later level that finds it raised and the tank still reading 0 starts the fuel-over sequence.
  const bool wasOver = CarDynamicData::IsFuelOver();
  if (carFuel) carFuel->SetBars(fuel, !wasOver);
  if (fuel != 0) return;
  // The level that empties the tank plays on; the next one with this car stops.
  if (wasOver) StartCoroutine(SignalFuelOver());
  CarDynamicData::IsFuelOver(true);
}

// Unlike the accelerator, the brake passes on how far it is pressed, uses no fuel and keeps
// working when the fuel is out. It does start the level's clock.
void UIManager::Brake(float value) {
  const bool pressed = value != 0.0f;
  if (!engineStarted) {
    if (pressed) ShowEngineStartNotification();
    return;
  }
  GameManager* gm = GameManager::gameManager.get();
  if (pressed && gm) gm->timerStarted = true;
  if (gm && gm->myCar) {
    VehicleControl& car = *gm->myCar;
    car.CarAccelBack(car.speedMultiplier * value / LevelDivisor());
  }
}

engine::Routine UIManager::SignalFuelOver() {
  co_await engine::WaitRealtime(kFuelOverWait);
  // The release has to come before the flag, because Accelerator returns at once when disabled and
  // the car would keep its last force.
  Accelerator(0.0f);
  isAcceleratorDisabled = true;
  ShowFuelRefillScreen();
}

void UIManager::ShowFuelRefillScreen() { StartCoroutine(FuelRefillScreen()); }

engine::Routine UIManager::FuelRefillScreen() {
  co_await engine::WaitRealtime(kFuelOverWait);
  SetActive(fuelRefillPanel, true);
  const int price = VGC::FuelRefillCoins();
  if (fuelRefillCoins) fuelRefillCoins->text(std::to_string(price));
  if (fuelRefillCoinsBtn) fuelRefillCoinsBtn->interactable(ScoreManager::CoinBalance() >= price);
  // The panel is switched on again at the end of the frame, so a hide made during that frame does
  // not keep it closed.
  co_await engine::EndOfFrame();
  SetActive(fuelRefillPanel, true);
}

// Both refusals come before any change, so a failed purchase touches neither coins nor fuel. A
// balance equal to the price is enough.
void UIManager::BuyFuelWithCoins() {
  const std::string car = CurrentCarName();
  const int price = VGC::FuelRefillCoins();
  if (ScoreManager::CoinBalance() < price) return;
  if (CarDynamicData::GetCarFuel(car) >= CarFuelCapacity(car)) return;
  CarDynamicData::SetCarFuel(car, VGC::FuelRefillAmount(), 1);
  if (carFuel) carFuel->SetBars(CarDynamicData::GetCarFuel(car), false);
  ScoreManager::UpdateCoinBalance(-price);
  VGC::IsCoinsBought(price);
  CarDynamicData::IsFuelOver(false);
  isAcceleratorDisabled = false;
  // Lets the next press take a unit again, this time from the refilled tank.
  hasReducedFuel = false;
  SetActive(fuelRefillPanel, false);
}

void UIManager::FreeFuel() {
  if (!VGC::IsInternetAvailable()) {
    EventManager::NoInternetEvent.Invoke(true, VGC::NoInternetText);
    return;
  }
  // The video's callback runs later, when this HUD may be gone; the reference is checked there
  // before it is used.
  engine::Ref<UIManager> self(this);
  VornAdHelper::ShowRewardedVideo([self] {
    if (self) self->AwardFreeFuel();
  });
}

// Undoes the same fuel-over state as BuyFuelWithCoins, but takes no coins and does not check for a
// full tank.
void UIManager::AwardFreeFuel() {
  CarDynamicData::SetCarFuel(CurrentCarName(), VGC::FuelRefillAmount(), 1);
  UpdateFuel();
  CarDynamicData::IsFuelOver(false);
  SetActive(fuelRefillPanel, false);
  isAcceleratorDisabled = false;
  hasReducedFuel = false;
}

// Giving up the refill loses the level. The clock is set running again and the result stored
// before the next scene loads.
void UIManager::CancelFuelRefill() {
  engine::Time::timeScale(1.0f);
  VGC::didWinLevel = false;
  VGC::reasonForLosing = ReasonGameLose::OutOfFuel;
  engine::SceneManager::LoadScene("GameOver");
}

void UIManager::UpdateFuel() {
  if (carFuel) carFuel->SetBars(CarDynamicData::GetCarFuel(CurrentCarName()), false);
}

// The price follows the number of times the panel was opened; from the fifth on it stays at the
// last step. Before the first opening it is 0, which ReviveUsingCoins refuses.
int UIManager::RevivePrice() {
  switch (VGC::reviveCounter) {
    case 1: return VGC::Revive_Coins_1();
    case 2: return VGC::Revive_Coins_2();
    case 3: return VGC::Revive_Coins_3();
    case 4: return VGC::Revive_Coins_4();
    default: return VGC::reviveCounter >= 5 ? VGC::Revive_Coins_5() : 0;
  }
}

// Hiding the panel counts as declining: it goes through NoThanksOnRevive and ends the level as
// lost.
void UIManager::ShowRevivePanel(bool show) {
  if (!revivePanel) return;
  if (!show) {
    NoThanksOnRevive();
    return;
  }
  // Raised before the price is read, so the first opening charges Revive_Coins_1. Every opening
  // counts, whether or not the player revives.
  ++VGC::reviveCounter;
  engine::Time::timeScale(0.0f);
  SetActive(onScreenUIPanel, false);
  revivePanel->SetActive(true);
  const int price = RevivePrice();
  if (reviveCoinsText) reviveCoinsText->text(std::to_string(price));
  if (reviveCoinsBtn) reviveCoinsBtn->interactable(ScoreManager::CoinBalance() >= price);
}

// Common end of both ways to revive. The lives must have their final value before UpdateDamage
// redraws the bar, and the game state goes back to running last.
void UIManager::FinishRevive(bool paidWithCoins) {
  GameManager* gm = GameManager::gameManager.get();
  // The panel froze the level; driving on needs the clock again.
  engine::Time::timeScale(1.0f);
  if (gm) gm->currentDamage = static_cast<float>(gm->maxDamage);
  SetActive(onScreenUIPanel, true);
  SetActive(revivePanel, false);
  if (paidWithCoins && coinsText) coinsText->text(std::to_string(ScoreManager::CoinBalance()));
  // Tops the clock up to its original length: with 10 of 60 seconds left the limit grows by 50.
  if (gm && gm->isTimetrial) gm->maxTimeInSeconds += originalMaxTimeInSec - gm->timeRemaining;
  // Overrides the full lives given above: an accuracy test goes on with a single life.
  if (gm && gm->isAccuracyTest) gm->currentDamage = 1.0f;
  if (paidWithCoins) {
    Profile::RevivesUsed(ClampedSum({Profile::RevivesUsed(), 1}));
  } else {
    updateMedalEvent.Invoke();
  }
  UpdateDamage();
  SetReviveRunning(gm);
}

void UIManager::ReviveUsingCoins() {
  const int price = RevivePrice();
  if (price <= 0) return;
  if (ScoreManager::CoinBalance() < price) {
    engine::Log::Info("UIManager: {} coins short of the revive",
                      price - ScoreManager::CoinBalance());
    return;
  }
  // Paid first, because FinishRevive prints the balance that is left.
  ScoreManager::UpdateCoinBalance(-price);
  FinishRevive(true);
}

void UIManager::WatchAd() {
  engine::Ref<UIManager> self(this);
  VornAdHelper::ShowRewardedVideo([self] {
    if (self) self->ReviveByVideo();
  });
}

void UIManager::ReviveByVideo() { FinishRevive(false); }

// Declining restores the clock and the HUD, then records the loss in both the constants and the
// game manager before the GameOver scene loads.
void UIManager::NoThanksOnRevive() {
  if (revivePanel) {
    engine::Time::timeScale(1.0f);
    revivePanel->SetActive(false);
    SetActive(onScreenUIPanel, true);
  }
  VGC::didWinLevel = false;
  if (GameManager* gm = GameManager::gameManager.get()) {
    gm->currentGameState = AllGameStates::GAMELOSE;
    gm->BankTimeOutLoss();
  }
  engine::SceneManager::LoadScene("GameOver");
}

// Closing the ad early counts as declining the revive; the text passed in is not used.
void UIManager::CloseAd(const std::string&) { NoThanksOnRevive(); }

void UIManager::UpdateReviveTimer(float amount) {
  if (reviveTimer) reviveTimer->fillAmount(amount);
}

}  // namespace game
