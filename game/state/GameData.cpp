/*
 * Resets the static level flags: a clear leaves parking forbidden, while a run reset restores the
 * declared starting values, where parking is allowed.
 */
#include "game/state/GameData.h"

#include "engine/store/Store.h"

namespace game {

void GameData::ClearLevelData() {
  levelWon = false;
  canPark = false;
}

bool GameData::shouldAttemptLogin() { return engine::Prefs::GetInt("shouldAttemptLogin", 0) == 1; }

void GameData::shouldAttemptLogin(bool value) {
  engine::Prefs::SetInt("shouldAttemptLogin", value ? 1 : 0);
}

void GameData::ResetStatics() {
  levelWon = false;
  canPark = true;
  level = 1;
  reasonToLose.clear();
}

}  // namespace game
