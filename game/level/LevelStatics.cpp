#include "game/level/LevelStatics.h"

#include "game/level/AllCarsContainer.h"
#include "game/level/AudioManager.h"
#include "game/level/GameManager.h"
#include "game/level/hud/UIManager.h"
#include "game/level/parking/ParkCheck.h"
#include "game/level/parking/ParkedCarsContainer.h"

namespace game {

void ResetLevelStatics() {
  GameManager::ResetStatics();
  UIManager::ResetStatics();
  AllCarsContainer::instance.reset();
  AudioManager::aud.reset();
  ParkedCarsContainer::instance.reset();
  ParkCheck::count = 0;
}

}  // namespace game
