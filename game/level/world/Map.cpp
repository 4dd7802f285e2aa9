/*
 * Looks up a vehicle once at start and follows it with the map camera each frame; with none found,
 * Update does nothing.
 */
#include "game/level/world/Map.h"

#include "engine/core/GameObject.h"
#include "game/level/vehicle/VehicleControl.h"

namespace game {

void Map::Start() {
  if (auto* vc = engine::FindObjectOfType<VehicleControl>()) player = &vc->transform();
}

void Map::Update() {
  if (!player) return;
  const engine::Vec3 p = player->position();
  if (playerCam) {
    playerCam->position(engine::Vec3(p.x, playerCam->position().y, p.z));
  }
  if (playerMark) {
    // Keeps the marker's heading and overwrites its pitch and roll.
    playerMark->eulerAngles(engine::Vec3(90.0f, playerMark->eulerAngles().y, 0.0f));
  }
}

}  // namespace game
