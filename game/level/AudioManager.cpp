#include "game/level/AudioManager.h"

#include "engine/core/GameObject.h"

namespace game {

void AudioManager::Awake() {
  if (aud) {
    engine::Destroy(&gameObject());
    return;
  }
  engine::DontDestroyOnLoad(&gameObject());
  aud = this;
}

}  // namespace game
