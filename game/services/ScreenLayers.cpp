#include "game/services/ScreenLayers.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"

namespace game {

int SortingOrderAboveAll() {
  const std::vector<engine::Canvas*> layers = engine::FindObjectsOfType<engine::Canvas>();
  if (layers.empty()) return 2;
  int highest = layers.front()->sortingOrder();
  for (const engine::Canvas* layer : layers) highest = std::max(highest, layer->sortingOrder());
  return highest + 1;
}

}  // namespace game
