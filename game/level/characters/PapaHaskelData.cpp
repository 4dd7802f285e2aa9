/*
 * Looks up, renumbers and sorts the per-car records by linear search over one vector, whose order
 * decides which of two equal names is found.
 */
#include "game/level/characters/PapaHaskelData.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace game {

const CarHaskelData* PapaHaskelData::Find(const std::string& carName) const {
  for (const CarHaskelData& d : carhaskeldata) {
    if (d.CarName == carName) return &d;
  }
  return nullptr;
}

void PapaHaskelData::UpdateCarNo(const std::string& CarName, int no) {
  auto it = std::find_if(carhaskeldata.begin(), carhaskeldata.end(),
                         [&](const CarHaskelData& d) { return d.CarName == CarName; });
  if (it == carhaskeldata.end()) {
    engine::Log::Warning("PapaHaskelData: no record for car '{}'; CarNo {} not set", CarName, no);
    return;
  }
  // Copied before the erase, which destroys the record. Erasing also shifts later records, so
  // pointers obtained from Find must not be kept across this call or Sort.
  CarHaskelData copy = *it;
  copy.CarNo = no;
  carhaskeldata.erase(it);
  carhaskeldata.push_back(std::move(copy));
  engine::Log::Info("CarNo " + std::to_string(no));
}

void PapaHaskelData::Sort() {
  engine::Log::Info("Sorted");
  // Numbers 2, 1, 2 become 1, 2, 2, with the two 2s in their earlier order.
  std::stable_sort(
      carhaskeldata.begin(), carhaskeldata.end(),
      [](const CarHaskelData& a, const CarHaskelData& b) { return a.CarNo < b.CarNo; });
}

}  // namespace game
