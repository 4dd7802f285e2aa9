/*
 * Loads the car catalogue and answers questions about cars, their unlocks and their fuel. Start
 * reads the text resource, PopulateValues compares its version with the stored one, and a newer
 * text passes through CarRows into CarMirror before GenerateDynamicCarList reads the mirror back
 * into the lists. The lists therefore come from the mirror even when the text is bad. Unlock and
 * fuel state sits in settings keys built from the car's name, apart from the records, so loading a
 * new catalogue does not reset it.
 */
#include "game/state/CarDynamicData.h"

#include <algorithm>
#include "engine/core/LongLived.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/scene/Resources.h"
#include "engine/store/Store.h"
#include "game/state/ArrayPrefs.h"
#include "game/state/CarMirror.h"
#include "game/state/CarRows.h"
#include "game/state/JsonText.h"
#include "game/state/LevelPackManager.h"
#include "game/state/StateHooks.h"
#include "game/state/VornGameConstants.h"

namespace game {

using engine::Log;
using engine::Prefs;
using V = VornGameConstants;

namespace {
constexpr int kCarUnlockPopUpFlags = 141;

void FailLoad(const std::string& why) {
  Log::Error("Car catalogue {}: {}; the cars stored before are kept",
             V::OfflineGarageJsonFileName(), why);
}
}  // namespace

void CarDynamicData::Awake() {
  if (!engine::KeepFirstInstance(this, carDynamicData)) return;
  auto& hooks = StateHooks::Get();
  // The hooks look up `carDynamicData` on each call instead of capturing this instance, so they
  // answer 0 or false when there is no catalogue.
  hooks.carCategoryByName = [](const std::string& name) {
    const CarDynamicData* self = carDynamicData.get();
    return self ? static_cast<int>(self->GetCurrentCarCategory(name)) : 0;
  };
  hooks.firstCategoryListHoldsCar = [](const std::string& name) {
    const CarDynamicData* self = carDynamicData.get();
    if (!self) return false;
    const auto& first = self->SortedCategoryCars[0]._SortedCarsList;
    return std::any_of(first.begin(), first.end(),
                       [&](const _DynamicCarProperties& c) { return c._CarName == name; });
  };
}

void CarDynamicData::Start() {
  LoadGarageData(isOnline);
  V::isCarUnlockPopUpShown(std::vector<bool>(kCarUnlockPopUpFlags, false));
}

void CarDynamicData::OnDestroy() {
  // A later instance that is being destroyed must not remove the hooks the first one installed.
  if (carDynamicData.get() != this) return;
  StateHooks::Get().carCategoryByName = nullptr;
  StateHooks::Get().firstCategoryListHoldsCar = nullptr;
}

// The load comes first because the starter car is searched for in the list it fills; the loop
// stops at the first match, so a second car numbered 1 stays locked.
void CarDynamicData::LoadGarageData(bool isOn) {
  LoadValuesOffline();
  if (!isOn) return;
  for (const auto& car : SortedDynamicCars) {
    if (car._CarNumbInGarage == 1) {
      UnlockCar(car._CarName);
      break;
    }
  }
}

void CarDynamicData::LoadValuesOffline() {
  auto text = engine::Resources::LoadText(V::OfflineGarageJsonFileName());
  json_carDynamic_Data_string = text.value_or("");
  if (!text) {
    FailLoad("the resource is missing");
    // Even without a text the lists are still built, from the mirror of an earlier run.
    GenerateDynamicCarList(false);
    return;
  }
  PopulateValues(false);
}

// Expects `json_carDynamic_Data_string` to be set, and leaves the parsed text in
// `carDynamic_Data`, where LoadTargetsDynamicCars picks it up.
void CarDynamicData::PopulateValues(bool online) {
  std::string error;
  carDynamic_Data = ParseJsonText<nlohmann::ordered_json>(json_carDynamic_Data_string, error);
  if (carDynamic_Data.is_discarded() || !carDynamic_Data.is_object()) {
    FailLoad("the text is not a JSON object" + (error.empty() ? "" : " (" + error + ")"));
    carDynamic_Data = nlohmann::ordered_json::object();
    GenerateDynamicCarList(online);
    return;
  }
  auto version = carDynamic_Data.find("Version");
  if (version == carDynamic_Data.end() || !version->is_number()) {
    FailLoad("\"Version\" is missing or not a number");
    GenerateDynamicCarList(online);
    return;
  }
  const float v = version->get<float>();
  V::Log("Cardataversion " + std::to_string(v));
  // Only a higher version replaces the mirror: with 1.2 stored, a text of 1.3 is mirrored, while
  // changed rows under 1.2 are not picked up. Content edits therefore need a higher version.
  if (v > V::dynamicVersionDynamicCars()) {
    Log::Error("LoadTargetsDynamicCars");
    // The version is stored only now, so a catalogue that failed is read again next start.
    if (LoadTargetsDynamicCars(online)) V::dynamicVersionDynamicCars(v);
    return;
  }
  Log::Error("GenerateDynamicCarList");
  if (!GenerateDynamicCarList(online)) {
    // A damaged mirror is rebuilt from the catalogue rather than leaving the garage empty.
    Log::Error("Car catalogue: the stored mirror is unreadable; mirroring the catalogue again");
    LoadTargetsDynamicCars(online);
  }
}

// Each failure before the mirror is replaced still rebuilds the lists from the old mirror, but
// returns false so that the caller does not store the new version.
bool CarDynamicData::LoadTargetsDynamicCars(bool online) {
  std::string error;
  auto rows = CarRows::Read(carDynamic_Data, error);
  if (!rows) {
    FailLoad(error);
    GenerateDynamicCarList(online);
    return false;
  }
  if (!CarMirror::Write(*rows, error)) {
    FailLoad(error);
    GenerateDynamicCarList(online);
    return false;
  }
  if (!GenerateDynamicCarList(online)) return false;
  // Runs last because it walks the sorted list that the call above has just rebuilt.
  SetIndividualCarFuel();
  return true;
}

bool CarDynamicData::GenerateDynamicCarList(bool /*isOnline*/) {
  std::string error;
  auto rows = CarMirror::Read(error);
  // Records are collected in a local list and moved into `DynamicCars` only once all have
  // converted, so one bad entry cannot leave a partial garage.
  std::vector<_DynamicCarProperties> cars;
  if (rows) {
    cars.reserve(rows->size());
    for (size_t i = 0; i < rows->size() && error.empty(); ++i) {
      std::string why;
      if (auto car = CarRows::ToRecord((*rows)[i], why)) {
        cars.push_back(std::move(*car));
      } else {
        error = "mirror entry " + std::to_string(i) + ": " + why;
      }
    }
  }
  if (!error.empty()) {
    Log::Error("Car catalogue mirror: {}; the car lists are left as they were", error);
    return false;
  }
  DynamicCars = std::move(cars);
  // The flag is only ever raised here; a catalogue without such cars does not lower it.
  if (std::any_of(DynamicCars.begin(), DynamicCars.end(),
                  [](const _DynamicCarProperties& c) { return c._IsAssetBundle; })) {
    V::isAssetBundleCars = true;
  }
  ClearAndAddSortedDynamicCars();
  // Comes after the sorted lists are in place, so the level packs are initialised against the new
  // cars.
  if (LevelPackManager* packs = LevelPackManager::Instance()) packs->Initialize();
  return true;
}

void CarDynamicData::ClearAndAddSortedDynamicCars() {
  SortedDynamicCars = DynamicCars;
  // A stable sort keeps cars with equal garage numbers in mirror order.
  std::stable_sort(SortedDynamicCars.begin(), SortedDynamicCars.end(),
                   [](const _DynamicCarProperties& a, const _DynamicCarProperties& b) {
                     return a._CarNumbInGarage < b._CarNumbInGarage;
                   });
  // Filtering the sorted list keeps garage order within each category, so no second sort is
  // needed. The lists hold copies: changing a car in one does not change it in the others.
  for (int c = 0; c < NoOfCategories; ++c) {
    auto& entry = SortedCategoryCars[c];
    entry._categoryName = ToString(static_cast<VehicleCategory>(c));
    entry._SortedCarsList.clear();
    for (const auto& car : SortedDynamicCars) {
      if (static_cast<int>(car._CarCategory) == c) entry._SortedCarsList.push_back(car);
    }
  }
}

// Gives a full tank only to cars without a fuel key, so a car already driven keeps its level when
// a new catalogue arrives.
void CarDynamicData::SetIndividualCarFuel() {
  for (const auto& car : SortedDynamicCars) {
    if (!Prefs::HasKey(V::KEY_CAR_FUEL + car._CarName)) SetCarFuel(car._CarName, car._CarFuel, 0);
  }
}

engine::Color CarDynamicData::hexToColor(const std::string& hex) {
  if (auto color = CarRows::ParseHexColor(hex)) return *color;
  Log::Error("\"{}\" is not a colour", hex);
  return engine::Color::Clear();
}

// Reads the player's stored key, not the record's `_IsCarUnlocked`; any value other than 1 counts
// as locked.
bool CarDynamicData::IsCarUnlocked(const std::string& carName) {
  return Prefs::GetInt(V::KEY_ISCARUNLOCKED + carName, 0) == 1;
}

int CarDynamicData::GetCarFuel(const std::string& carName) {
  return Prefs::GetInt(V::KEY_CAR_FUEL + carName, 3);
}

// Using 5 units from a level of 3 stores 0; adding 2 to a level of 4 with capacity 5 stores 5.
// Setting a level directly applies no limits, and every change is saved at once.
void CarDynamicData::SetCarFuel(const std::string& carName, int value, int shouldIncrease) {
  if (IsUnlimitedFuel()) return;
  int fuel = value;
  if (shouldIncrease == -1) {
    fuel = std::max(0, GetCarFuel(carName) - value);
  } else if (shouldIncrease == 1) {
    const CarDynamicData* self = carDynamicData.get();
    const int capacity = self ? self->FindCar(carName)._CarFuel : 0;
    fuel = std::min(capacity, GetCarFuel(carName) + value);
  }
  Prefs::SetInt(V::KEY_CAR_FUEL + carName, fuel);
  Prefs::Save();
}

// The reference points into `SortedDynamicCars`, so it must not be kept across a rebuild of the
// lists.
const _DynamicCarProperties& CarDynamicData::FindCar(const std::string& carName) const {
  static const _DynamicCarProperties none;
  for (const auto& car : SortedDynamicCars) {
    if (car._CarName == carName) return car;
  }
  return none;
}

VehicleCategory CarDynamicData::GetCurrentCarCategory(const std::string& carName) const {
  return FindCar(carName)._CarCategory;
}

VehicleTypes CarDynamicData::GetCurrentCarType(const std::string& carName) const {
  return FindCar(carName)._CarType;
}

// Returns a copy, which stays usable after the lists are rebuilt.
_DynamicCarProperties CarDynamicData::GetCurrentCarProperty() const {
  return FindCar(V::CurrentCar());
}

bool CarDynamicData::CheckifCarIsUnlockablebyCoinBalance() const {
  const int balance = Prefs::GetInt(V::KEY_COINBALANCE, 0);
  return std::any_of(DynamicCars.begin(), DynamicCars.end(), [&](const _DynamicCarProperties& c) {
    return !IsCarUnlocked(c._CarName) && c._CoinValue > 0 && c._CoinValue < balance;
  });
}

void CarDynamicData::SetUnlimitedFuel() {
  // Writes the keys directly because SetCarFuel does nothing once unlimited fuel is on. The flag's
  // setter below saves, which also persists these levels.
  for (const auto& car : DynamicCars) Prefs::SetInt(V::KEY_CAR_FUEL + car._CarName, car._CarFuel);
  unlimitedFuelUpdateEvent.Invoke();
  IsUnlimitedFuel(true);
  Log::Info("Current Fuel - SetUnlimitedFuel");
}

void CarDynamicData::SetInvincibility() { IsInvincible(true); }

bool CarDynamicData::IsFuelOver() { return ArrayPrefs::GetBool("IsFuelOver"); }
void CarDynamicData::IsFuelOver(bool value) {
  ArrayPrefs::SetBool("IsFuelOver", value);
  Prefs::Save();
}

bool CarDynamicData::IsUnlimitedFuel() { return Prefs::GetInt("IsUnlimitedFuel", 0) == 1; }
void CarDynamicData::IsUnlimitedFuel(bool value) {
  Prefs::SetInt("IsUnlimitedFuel", value ? 1 : 0);
  Prefs::Save();
}

bool CarDynamicData::IsInvincible() { return Prefs::GetInt("IsInvincible", 0) == 1; }
void CarDynamicData::IsInvincible(bool value) {
  Prefs::SetInt("IsInvincible", value ? 1 : 0);
  Prefs::Save();
}

void CarDynamicData::ResetStatics() {
  carDynamicData.reset();
  currencycode.clear();
  unlimitedFuelUpdateEvent.Clear();
}

}  // namespace game
