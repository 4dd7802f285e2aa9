/*
 * Decides at start, from the current chapter and level number, whether its own object stays
 * active.
 */
#include "game/state/ITSEnabler.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/state/StateHooks.h"
#include "game/state/VornGameConstants.h"

namespace game {

void ITSEnabler::DisableITS() {
  const int level = VornGameConstants::currentLevelNumber;
  const auto& levelControllerExists = StateHooks::Get().levelControllerExists;
  if (levelControllerExists && levelControllerExists()) {
    engine::Log::Info("LevelNumber {}", level);
  }
  // Both tests must hold: level 4 of Chapter1 switches the object off, level 4 of Chapter2 does
  // not.
  if (VornGameConstants::gameMode() == GameMode::Chapter1 &&
      std::find(ITSOFF_LEVELS.begin(), ITSOFF_LEVELS.end(), level) != ITSOFF_LEVELS.end()) {
    engine::Log::Info("itsoff{}", level);
    gameObject().SetActive(false);
  }
}

}  // namespace game
