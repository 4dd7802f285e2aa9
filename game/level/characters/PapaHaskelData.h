#pragma once

#include <string>
#include <vector>

#include "engine/math/Math.h"

namespace game {

// Where the companion stands for one car of the catalogue.
struct CarHaskelData {
  // The catalogue name (`_CarName`) of the car the record serves.
  std::string CarName;
  // Ordering number of the authoring list.
  int CarNo = 0;
  // The companion's local position under the car once he has got in.
  engine::Vec3 parentPos{0.0f};
  // Added to the companion's start position.
  engine::Vec3 parentEntryPos{0.0f};
};

// The companion's offsets per car, a content asset under kPath.
class PapaHaskelData {
 public:
  static constexpr const char* kPath = "PapaHaskelData/HaskelData";

  PapaHaskelData() { carhaskeldata.reserve(50); }

  std::vector<CarHaskelData> carhaskeldata;

  // The first record serving `carName`; none when the list has no such car.
  const CarHaskelData* Find(const std::string& carName) const;

  // Authoring tools. Moves the first record named `CarName` to the end of the list with its
  // number set to `no`.
  void UpdateCarNo(const std::string& CarName, int no);
  // Orders the list by number, keeping the order of records with equal numbers.
  void Sort();
};

}  // namespace game
