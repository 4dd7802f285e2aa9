/*
 * Puts a new UI layer on top by giving it a sorting order one higher than the highest found.
 * InstantiateAboveAll loads, copies and checks the template, and assigns that order last, once the
 * copy is known to have a Canvas. Each failure logs a warning and returns null, so a caller has
 * only the result to test.
 */
#include "game/services/ScreenLayers.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/scene/Resources.h"
#include "engine/ui/Canvas.h"

namespace game {

int SortingOrderAboveAll() {
  const std::vector<engine::Canvas*> layers = engine::FindObjectsOfType<engine::Canvas>();
  if (layers.empty()) return 2;
  // Starts from a real layer and not from 0, so negative orders work too: -5 and -3 give -2.
  int highest = layers.front()->sortingOrder();
  for (const engine::Canvas* layer : layers) highest = std::max(highest, layer->sortingOrder());
  return highest + 1;
}

engine::Canvas* InstantiateAboveAll(const char* path, std::string_view kind,
                                    std::string_view consequence) {
  const engine::Template layout = engine::Resources::LoadTemplate(path);
  if (!layout) {
    engine::Log::Warning("{} template \"{}\" is missing; {}", kind, path, consequence);
    return nullptr;
  }
  // Counted before the copy exists, so the copy lands above everything that was there.
  const int order = SortingOrderAboveAll();
  engine::GameObject* shown = engine::Instantiate(layout);
  if (!shown) {
    engine::Log::Warning("{} template \"{}\" built nothing; {}", kind, path, consequence);
    return nullptr;
  }
  auto* layer = shown->GetComponent<engine::Canvas>();
  if (!layer) {
    engine::Log::Warning("{} template \"{}\" has no UI layer; {}", kind, path, consequence);
    // The caller gets no pointer to this copy, so it has to be removed here or it would stay in
    // the scene.
    engine::Destroy(shown);
    return nullptr;
  }
  layer->sortingOrder(order);
  return layer;
}

}  // namespace game
