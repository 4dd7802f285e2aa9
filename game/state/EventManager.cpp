/*
 * Keeps one event holder and resets the shared events between runs.
 */
#include "game/state/EventManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/LongLived.h"

namespace game {

void EventManager::Awake() { engine::KeepFirstInstance(this, instance); }

void EventManager::ResetStatics() {
  instance.reset();
  // The events are static, so dropping the instance alone would leave their listeners attached.
  NoInternetEvent.Clear();
  VideoForFDUnlockEvent.Clear();
}

}  // namespace game
