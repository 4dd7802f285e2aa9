/*
 * Converts the authored car catalogue between JSON text and records, and looks cars up in it.
 * LoadValues goes from `txtCD` through CarRows to `cardata`; UpdateValues goes back, editing the
 * parsed text so that members which are not car rows survive. Both parse `txtCD` afresh, so edits
 * made directly to `carDynamic_Data` are lost.
 */
#include "game/state/CarData.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "game/state/CarRows.h"
#include "game/state/JsonText.h"

namespace game {

using engine::Log;
using nlohmann::ordered_json;

namespace {
// On failure `out` becomes an empty object instead of a discarded value, so it can still be used
// as an object.
bool ParseText(const std::string& text, ordered_json& out) {
  std::string error;
  out = ParseJsonText<ordered_json>(text, error);
  if (out.is_discarded() || !out.is_object()) {
    Log::Error("CarData: the catalogue text is not a JSON object{}",
               error.empty() ? "" : " (" + error + ")");
    out = ordered_json::object();
    return false;
  }
  return true;
}
}  // namespace

bool CarData::LoadValues() {
  if (!ParseText(txtCD, carDynamic_Data)) return false;
  std::string error;
  auto rows = CarRows::Read(carDynamic_Data, error);
  std::vector<_DynamicCarProperties> cars;
  if (rows) {
    // Dereferencing without a check holds because CarRows::Read has already converted every row it
    // returns with ToRecord.
    for (const CarRow& row : *rows) cars.push_back(*CarRows::ToRecord(row, error));
  }
  if (!rows) {
    Log::Error("CarData: {}; the cars are left as they were", error);
    return false;
  }
  std::stable_sort(cars.begin(), cars.end(), [](const auto& a, const auto& b) {
    if (a._CarCategory != b._CarCategory) return a._CarCategory < b._CarCategory;
    return a._CarNumbInGarage < b._CarNumbInGarage;
  });
  cardata = std::move(cars);
  return true;
}

bool CarData::UpdateValues() {
  if (!ParseText(txtCD, carDynamic_Data)) return false;
  const int cars = static_cast<int>(cardata.size());
  // The member count is the highest row number that can exist while rows run from "1" without
  // gaps. With 12 members and 8 cars this tries "12" down to "9"; erasing an absent name does
  // nothing.
  for (int member = static_cast<int>(carDynamic_Data.size()); member > cars; --member) {
    carDynamic_Data.erase(std::to_string(member));
  }
  CheckDuplicates();
  for (int c = 1; c <= cars; ++c) {
    _DynamicCarProperties& car = cardata[c - 1];
    car._CarAssetName = car._CarName + "_v1_0";
    CarRows::WriteRecord(car, carDynamic_Data[std::to_string(c)]);
  }
  txtCD = carDynamic_Data.dump(2);
  return true;
}

// Reports only and changes nothing. Duplicates matter because FindCar returns the first car of a
// name, which hides later ones.
void CarData::CheckDuplicates() const {
  for (size_t i = 0; i < cardata.size(); ++i) {
    if (cardata[i]._CarName.empty()) return;
    for (size_t j = i + 1; j < cardata.size(); ++j) {
      if (cardata[j]._CarName == cardata[i]._CarName) {
        Log::Info("Duplicate Value at {} of {}", j, cardata[j]._CarName);
      }
    }
  }
}

void CarData::CopyValues() {
  if (!CopyCarData) {
    Log::Warning("CarData: no asset to copy values from");
    return;
  }
  for (auto& car : cardata) {
    const auto& from = CopyCarData->FindCar(car._CarName);
    // FindCar answers an unknown name with the default record, recognised by its empty name; such
    // a car keeps its own values.
    if (from._CarName.empty()) continue;
    car._CarNumbInGarage = from._CarNumbInGarage;
    car._Health = from._Health;
    car._ColorOption = from._ColorOption;
    car._PalleteColor_1 = from._PalleteColor_1;
    car._PalleteColor_2 = from._PalleteColor_2;
    car._PalleteColor_3 = from._PalleteColor_3;
    car._PalleteColor_4 = from._PalleteColor_4;
    car._SelectedColor = from._SelectedColor;
    car._CarCategory = from._CarCategory;
  }
}

// An unknown name takes the default record's category; no car there matches the name, so the
// result is 0.
int CarData::GetVehicleIndexinCategory(const std::string& carName) const {
  const VehicleCategory category = FindCar(carName)._CarCategory;
  std::vector<const _DynamicCarProperties*> inCategory;
  for (const auto& car : cardata) {
    if (car._CarCategory == category) inCategory.push_back(&car);
  }
  std::stable_sort(inCategory.begin(), inCategory.end(), [](const auto* a, const auto* b) {
    return a->_CarNumbInGarage < b->_CarNumbInGarage;
  });
  for (size_t i = 0; i < inCategory.size(); ++i) {
    if (inCategory[i]->_CarName == carName) return static_cast<int>(i) + 1;
  }
  return 0;
}

const _DynamicCarProperties& CarData::FindCar(const std::string& carName) const {
  // Static, so the returned reference stays valid after the call.
  static const _DynamicCarProperties none;
  for (const auto& car : cardata) {
    if (car._CarName == carName) return car;
  }
  return none;
}

}  // namespace game
