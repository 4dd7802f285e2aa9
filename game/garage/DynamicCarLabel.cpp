/*
 * Writes the number of cars in the catalogue into the Text beside it, once at Start; without a
 * catalogue or a Text nothing changes.
 */
#include "game/garage/DynamicCarLabel.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/state/CarDynamicData.h"

namespace game {

void DynamicCarLabel::Start() {
  const CarDynamicData* catalogue = CarDynamicData::carDynamicData.get();
  auto* text = GetComponent<engine::Text>();
  if (!catalogue || !text) return;
  text->text("ALL " + std::to_string(catalogue->SortedDynamicCars.size()) + " CARS");
}

}  // namespace game
