/*
 * Keeps the first instance of each container type; the two types hold separate handles.
 */
#include "game/state/CarsPrefabContainer.h"

#include "engine/core/LongLived.h"

namespace game {

void CarsPrefabContainer::Awake() { engine::KeepFirstInstance(this, instance); }
void CarsPrefabContainerBundle::Awake() { engine::KeepFirstInstance(this, instance); }

}  // namespace game
