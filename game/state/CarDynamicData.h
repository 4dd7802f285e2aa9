#pragma once

#include <array>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/RunState.h"
#include "engine/math/Math.h"
#include "game/state/DynamicCarProperties.h"

namespace game {

using VehicleEvent = engine::Event<_DynamicCarProperties>;
using VehicleCategoryEvent = engine::Event<VehicleCategory>;

// The car catalogue of the whole run. The first instance survives scene loads and becomes
// `carDynamicData`; a later one destroys its own object. When it starts it mirrors the
// catalogue text into the settings store if the text's version is newer than the stored one,
// and builds its lists from the mirror: all cars in mirror order, all cars in garage order, and
// one garage-ordered list per category. A bad catalogue is logged and leaves the stored mirror
// (and the lists built from it) as they were; its version is stored only once its rows are
// mirrored and read back, so a bad text is tried again at the next start. It also owns the
// per-car unlock and fuel keys.
class CarDynamicData : public engine::Behaviour {
 public:
  inline static engine::Ref<CarDynamicData> carDynamicData;
  static constexpr int NoOfCategories = 8;
  inline static std::string currencycode;
  // The fuel displays refresh on it.
  inline static engine::Event<> unlimitedFuelUpdateEvent;

  // Content setting: starting the catalogue also unlocks the starter car.
  bool isOnline = false;
  // Turning drag of the ABS setting; not persisted.
  float dragfactor = 0.45f;
  std::vector<_DynamicCarProperties> DynamicCars;
  std::vector<_DynamicCarProperties> SortedDynamicCars;
  std::array<_SortedCarsPerCategory, NoOfCategories> SortedCategoryCars;
  nlohmann::ordered_json carDynamic_Data;
  std::string json_carDynamic_Data_string;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  // Loads the catalogue; with `isOn`, then unlocks the first car with garage number 1.
  void LoadGarageData(bool isOn);
  void LoadValuesOffline();
  void PopulateValues(bool isOnline);
  // Mirrors the catalogue rows and rebuilds the lists; false (logged) when the rows or the
  // mirror are bad, in which case the lists come from the mirror stored before.
  bool LoadTargetsDynamicCars(bool isOnline);
  // Rebuilds the lists from the mirror; false (logged, lists unchanged) for a bad mirror.
  bool GenerateDynamicCarList(bool isOnline);
  void ClearAndAddSortedDynamicCars();
  void SetIndividualCarFuel();

  // The catalogue's colour text as a colour; clear (logged) for a text that is not one.
  static engine::Color hexToColor(const std::string& hex);

  // Unlocks the car and, for a car of chapter 1 to 8, opens that chapter, flags its unlock
  // pop-up for the end screen (not when the results screen is the active scene), points the hub
  // at it and unlocks the chapter's default car. A car without a chapter only gets its key.
  static void UnlockCar(const std::string& carName);
  static bool IsCarUnlocked(const std::string& carName);
  static int GetCarFuel(const std::string& carName);
  // `shouldIncrease` -1 uses `value` units (not below 0), 1 adds them (not above the car's
  // capacity), anything else sets the fuel to `value`. Nothing changes with unlimited fuel.
  static void SetCarFuel(const std::string& carName, int value, int shouldIncrease);

  // The first car of that name in garage order; the default record when none.
  const _DynamicCarProperties& FindCar(const std::string& carName) const;
  VehicleCategory GetCurrentCarCategory(const std::string& carName) const;
  VehicleTypes GetCurrentCarType(const std::string& carName) const;
  _DynamicCarProperties GetCurrentCarProperty() const;
  // Some car still locked whose coin price is above 0 and below the balance.
  bool CheckifCarIsUnlockablebyCoinBalance() const;
  void SetUnlimitedFuel();
  void SetInvincibility();

  static bool IsFuelOver();
  static void IsFuelOver(bool value);
  static bool IsUnlimitedFuel();
  static void IsUnlimitedFuel(bool value);
  static bool IsInvincible();
  static void IsInvincible(bool value);

  // Statics and events back to a fresh run.
  static void ResetStatics();
  inline static const engine::RunStateReset runStateReset{engine::RunScope::Run, &ResetStatics};
};

}  // namespace game
