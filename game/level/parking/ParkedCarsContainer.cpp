/*
 * Leaves it to KeepFirstInstance to settle which container holds the shared `instance`.
 */
#include "game/level/parking/ParkedCarsContainer.h"

#include "engine/core/GameObject.h"
#include "engine/core/LongLived.h"

namespace game {

void ParkedCarsContainer::Awake() { engine::KeepFirstInstance(this, instance); }

}  // namespace game
