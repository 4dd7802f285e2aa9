/*
 * Publishes the first instance, then switches the map behaviour, its object and its UI items
 * together, skipping those not set.
 */
#include "game/level/world/MiniMapManager.h"

namespace game {

void MiniMapManager::Awake() {
  if (!instance) instance = this;
  if (miniMapObject) miniMapObject->SetActive(false);
  if (miniMapUIItems) miniMapUIItems->SetActive(false);
  if (miniMap) miniMap->enabled(false);
}

void MiniMapManager::EnableMiniMap() {
  if (miniMapObject) miniMapObject->SetActive(true);
  if (miniMapUIItems) miniMapUIItems->SetActive(true);
  if (miniMap) miniMap->enabled(true);
}

}  // namespace game
