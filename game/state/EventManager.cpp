#include "game/state/EventManager.h"

#include "engine/core/GameObject.h"

namespace game {

void EventManager::Awake() {
  if (instance) {
    engine::Destroy(&gameObject());
    return;
  }
  engine::DontDestroyOnLoad(&gameObject());
  instance = this;
}

void EventManager::ResetStatics() {
  instance.reset();
  NoInternetEvent.Clear();
  VideoForFDUnlockEvent.Clear();
}

}  // namespace game
