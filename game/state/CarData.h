#pragma once

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/state/DynamicCarProperties.h"

namespace game {

// The authoring copy of the car catalogue, one asset per application (resource
// "CarData/Car_Data"). Besides the cars it carries the default paint order that car templates
// reorder their materials from and the lines the HUD picks after a hit. The authoring
// operations are the content tools' and no game code calls them.
class CarData {
 public:
  // The one resource path of the asset; every reader loads it from here.
  static constexpr const char* kAssetPath = "CarData/Car_Data";

  CarData() { cardata.reserve(50); }

  std::vector<_DynamicCarProperties> cardata;
  // The garage previews this copy instead of the live catalogue.
  bool isGaragePreview = false;
  // The catalogue text to author from.
  std::string txtCD;
  nlohmann::ordered_json carDynamic_Data;
  std::shared_ptr<CarData> CopyCarData;
  std::vector<std::string> firstDamageText;
  std::vector<std::string> lastDamageText;
  std::vector<std::string> speedLimitWarnings;
  std::vector<std::string> outOfFuelWarnings;

  // Any edit of the asset ends a garage preview.
  void OnValidate() { isGaragePreview = false; }

  // `cardata` from the rows of `txtCD`, ordered by category and, within one, by garage
  // number. A bad text is logged and leaves `cardata` as it was.
  bool LoadValues();
  // Writes `cardata` back into `txtCD` as rows "1", "2", ... (dropping surplus rows); each
  // car's asset name becomes its name + "_v1_0".
  bool UpdateValues();
  void CheckDuplicates() const;
  // Garage numbers, health, colours and category of every car `CopyCarData` also has.
  void CopyValues();
  // 1-based position of the car within its category in garage order; 0 for an unknown name.
  int GetVehicleIndexinCategory(const std::string& carName) const;

  // The car of that name; the default record when none.
  const _DynamicCarProperties& FindCar(const std::string& carName) const;
};

}  // namespace game
