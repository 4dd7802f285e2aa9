/*
 * Reorders a car's paint materials once, on Awake, to match the live catalogue's palette. It reads
 * the car's palette from the authoring asset and from the live catalogue, has Destinations match
 * them by colour, and passes the resulting slots to the car body. Each failed check logs an error
 * and returns before the materials are touched, though the colour arrays may already be filled.
 */
#include "game/state/CarColorMaterialReorder.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/scene/Resources.h"
#include "game/state/CarDynamicData.h"

namespace game {

using engine::Log;

void CarColorMaterialReorder::Awake() {
  myCar = GetComponent<PaintedCar>();
  if (!myCar) {
    Log::Error("CarColorMaterialReorder on '{}': no car body beside it", gameObject().name());
    return;
  }
  // This one name keys both lookups, so the two palettes compared belong to the same car.
  const std::string name = myCar->PaintedCarName();

  _cardata = engine::Resources::Load<CarData>(CarData::kAssetPath);
  if (!_cardata) {
    Log::Error("CarColorMaterialReorder: the asset CarData/Car_Data is missing");
    return;
  }
  const _DynamicCarProperties& authored = _cardata->FindCar(name);
  for (int i = 0; i < 4; ++i) defColorOrder[i] = authored.PalleteColor(i).ToColor();

  // The live record is the car's own: "Last_Current_Index" counts within a garage category, so
  // it names another car whenever the car is not at that place of the whole list.
  const CarDynamicData* catalogue = CarDynamicData::carDynamicData.get();
  // FindCar answers an unknown name with an empty record.
  const _DynamicCarProperties* found = catalogue ? &catalogue->FindCar(name) : nullptr;
  // Comparing the name tells a real match from the empty record; without it, blank colours would
  // be taken for the live palette. A catalogue whose lists are not built yet also ends here.
  if (!found || found->_CarName != name) {
    Log::Error("CarColorMaterialReorder: no catalogue car '{}'", name);
    return;
  }
  const _DynamicCarProperties& live = *found;
  for (int i = 0; i < 4; ++i) newColorOrder[i] = live.PalleteColor(i).ToColor();

  // Destinations yields four slots, one per palette entry, so the body needs at least four
  // materials to move.
  if (myCar->PaintMaterialCount() < 4) {
    Log::Error("CarColorMaterialReorder: car '{}' has {} paint materials, 4 are needed", name,
               myCar->PaintMaterialCount());
    return;
  }
  auto destinations = Destinations(defColorOrder, newColorOrder);
  if (!destinations) {
    Log::Error("CarColorMaterialReorder: the palette of '{}' differs from the live palette of '{}'",
               name, live._CarName);
    return;
  }
  myCar->MovePaintMaterials(*destinations);
}

// The result is indexed by old slot and holds the new one: from red, green, blue, white to green,
// red, white, blue gives 1, 0, 3, 2.
std::optional<std::vector<int>> CarColorMaterialReorder::Destinations(
    const std::array<engine::Color, 4>& from, const std::vector<engine::Color>& to) {
  std::vector<int> destinations;
  for (const engine::Color& c : from) {
    auto it = std::find(to.begin(), to.end(), c);
    if (it == to.end()) return {};
    destinations.push_back(static_cast<int>(it - to.begin()));
  }
  return destinations;
}

}  // namespace game
