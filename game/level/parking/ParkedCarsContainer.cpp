#include "game/level/parking/ParkedCarsContainer.h"

#include "engine/core/GameObject.h"

namespace game {

void ParkedCarsContainer::Awake() {
  if (instance) {
    engine::Destroy(&gameObject());
    return;
  }
  engine::DontDestroyOnLoad(&gameObject());
  instance = this;
}

}  // namespace game
