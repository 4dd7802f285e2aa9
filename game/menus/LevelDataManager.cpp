/*
 * Rebuilds a level or a free drive from several scenes. The public calls put the overlay up at
 * once and start a coroutine, which after its wait issues the loads in one go. The Single load has
 * to come first because it replaces what is loaded; the others are added on top. City and special
 * scene names for a level pass through static fields of VornCrossGame.
 */
#include "game/menus/LevelDataManager.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/LongLived.h"
#include "engine/core/Scene.h"
#include "engine/store/Store.h"
#include "game/state/ChapterConfig.h"
#include "game/state/VornCrossGame.h"
#include "game/state/VornGameConstants.h"

namespace game {

namespace {

using VGC = VornGameConstants;

// A scene content does not have is named in the log and left out.
void Load(const std::string& scene, engine::LoadSceneMode mode) {
  if (!engine::SceneManager::Exists(scene)) {
    engine::Log::Warning("LevelDataManager: no scene \"{}\"", scene);
    return;
  }
  engine::SceneManager::LoadScene(scene, mode);
}

}  // namespace

void LevelDataManager::Awake() { engine::KeepFirstInstance(this, instance); }

void LevelDataManager::RestartLevel(int levelno) {
  Load(VornCrossGame::LoadingScene, engine::LoadSceneMode::Additive);
  StartCoroutine(ComposeLevel(levelno));
}

void LevelDataManager::RestartFreeDrive() {
  Load(VornCrossGame::LoadingScene, engine::LoadSceneMode::Additive);
  StartCoroutine(ComposeFreeDrive(VGC::freeDrive_mode));
}

engine::Routine LevelDataManager::ComposeLevel(int levelno) {
  co_await engine::WaitRealtime(0.2f);
  std::string level;
  // The chapter asset supplies both scene names and the level's own: a chapter named "X" gives
  // "X_Level_7" for level 7. Without it the static names keep their earlier values and `level`
  // stays empty, which skips the level scene below.
  if (auto config = ChapterConfig::Load(VGC::gameMode())) {
    VornCrossGame::LevelScene = config->GetCityScene(levelno);
    VornCrossGame::SubwaySceneDay = config->GetSpecialScene(levelno);
    level = config->name + "_Level_" + std::to_string(levelno);
  } else {
    engine::Log::Warning("LevelDataManager: no chapter asset for {}; the city loads alone",
                         ToString(VGC::gameMode()));
  }
  Load(VornCrossGame::LevelScene, engine::LoadSceneMode::Single);
  if (!level.empty()) Load(level, engine::LoadSceneMode::Additive);
  Load(VornCrossGame::SubwaySceneDay, engine::LoadSceneMode::Additive);
}

engine::Routine LevelDataManager::ComposeFreeDrive(int mode) {
  co_await engine::WaitRealtime(0.1f);
  VGC::gameMode(GameMode::FREE_DRIVE);
  VGC::freeDrive_mode = mode;
  const std::string name = ToString(static_cast<FreeDriveModes>(mode));
  Load(VornCrossGame::City1Prefix + name, engine::LoadSceneMode::Single);
  Load(VornCrossGame::City2Prefix + name, engine::LoadSceneMode::Additive);
  Load(VornCrossGame::SubwaySceneDay, engine::LoadSceneMode::Additive);
  // The count picks the start: 0 gives S1, 5 gives S2 and -1 gives S4.
  const int spawnPoints = engine::Prefs::GetInt("spawnPoints", 0);
  // Floored, so that a negative count still gives one of the four.
  const int k = ((spawnPoints % 4) + 4) % 4 + 1;
  Load(VornCrossGame::FreeDrivePrefix + name + "_S" + std::to_string(k),
       engine::LoadSceneMode::Additive);
  // Stored unwrapped, and advanced even when the scene was missing.
  engine::Prefs::SetInt("spawnPoints", spawnPoints + 1);
}

}  // namespace game
