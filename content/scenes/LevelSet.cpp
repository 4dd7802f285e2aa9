/*
 * Works out which scenes a level scene name stands for, and sets the game state that goes with it.
 * A name is tried as a free-drive spawn first, then split at "_Level_", and otherwise stands for
 * itself. LoadLevelSceneSet sets the free-drive mode before it requests the loads, but it does not
 * call EnterChapterOf, so a caller that needs the chapter's mode and car has to call that too.
 */
#include "content/scenes/LevelSet.h"

#include <charconv>
#include <optional>
#include <utility>

#include "engine/core/Log.h"
#include "game/menus/hub/LevelDataManager.h"
#include "game/state/CarDynamicData.h"
#include "game/state/ChapterConfig.h"
#include "game/state/EnumHelper.h"
#include "game/state/EnumNames.h"
#include "game/state/VornCrossGame.h"
#include "game/state/VornGameConstants.h"

namespace content {

namespace {

// The free drive a spawn scene "FreeDrive_<Day|Night>_S<k>" starts, k from 1 to 4.
std::optional<std::pair<game::FreeDriveModes, int>> FreeDriveSpawn(const std::string& scene) {
  for (game::FreeDriveModes mode : {game::FreeDriveModes::Day, game::FreeDriveModes::Night}) {
    const std::string prefix = game::VornCrossGame::FreeDrivePrefix + game::ToString(mode) + "_S";
    // Exactly one character may follow the prefix, so "FreeDrive_Night_S2" gives Night and 2,
    // while a name ending in "_S12" is no spawn scene.
    if (scene.size() != prefix.size() + 1 || scene.compare(0, prefix.size(), prefix) != 0) continue;
    const int k = scene.back() - '0';
    if (k >= 1 && k <= 4) return std::pair(mode, k);
  }
  return std::nullopt;
}

}  // namespace

std::optional<LevelSceneName> SplitLevelScene(const std::string& levelScene) {
  const std::string marker = "_Level_";
  const auto at = levelScene.find(marker);
  if (at == std::string::npos) return std::nullopt;
  // For "Chapter3_Level_7" the marker is found at 8 and is 7 long, so the number starts at 15.
  const char* digits = levelScene.data() + at + marker.size();
  const char* end = levelScene.data() + levelScene.size();
  int level = 0;
  // The number must reach the end of the name: "7b" stops short of it, and an empty or overflowing
  // number sets an error.
  if (const auto parsed = std::from_chars(digits, end, level);
      parsed.ec != std::errc() || parsed.ptr != end) {
    return std::nullopt;
  }
  return LevelSceneName{levelScene.substr(0, at), level};
}

std::vector<std::string> LevelSceneSet(const std::string& levelScene) {
  if (const auto spawn = FreeDriveSpawn(levelScene)) {
    // Scene names count spawns from 1, the argument from 0: S2 passes 1.
    return game::LevelDataManager::FreeDriveSceneSet(spawn->first, "", spawn->second - 1);
  }
  const auto name = SplitLevelScene(levelScene);
  if (!name) return {levelScene};
  if (!game::ChapterConfig::Load(name->chapter)) {
    engine::Log::Warning("No chapter asset '{}' for scene '{}'", name->chapter, levelScene);
    return {levelScene};
  }
  return game::LevelDataManager::LevelSceneSet(name->chapter, name->level,
                                               game::LevelComposer::LevelDataManager);
}

void EnterChapterOf(const std::string& levelScene) {
  const auto name = SplitLevelScene(levelScene);
  const auto config = name ? game::ChapterConfig::Load(name->chapter) : nullptr;
  if (!config) return;
  // FREE_DRIVE doubles as the answer for a name that matches no mode, and the next line then
  // leaves everything unchanged.
  const game::GameMode mode = game::EnumHelper::ToEnum(config->name, game::GameMode::FREE_DRIVE);
  if (mode == game::GameMode::FREE_DRIVE) return;
  game::VornGameConstants::gameMode(mode);
  const auto* catalogue = game::CarDynamicData::carDynamicData.get();
  if (!catalogue) return;
  const std::string car = game::VornGameConstants::CurrentCar();
  // A car of the chapter's category is kept, even if it is not the default one.
  if (static_cast<int>(catalogue->GetCurrentCarCategory(car)) == config->_vehicleCategory) return;
  engine::Log::Info("'{}' is a car of another category; {} drives the chapter's {}", car,
                    levelScene, config->DefaultVehiclePrefab);
  game::VornGameConstants::CurrentCar(config->DefaultVehiclePrefab);
}

std::vector<std::string> LoadLevelSceneSet(const std::string& levelScene) {
  if (const auto spawn = FreeDriveSpawn(levelScene)) {
    game::VornGameConstants::gameMode(game::GameMode::FREE_DRIVE);
    game::VornGameConstants::freeDrive_mode = static_cast<int>(spawn->first);
  }
  const std::vector<std::string> set = LevelSceneSet(levelScene);
  game::LevelDataManager::LoadSceneSet(set);
  return set;
}

}  // namespace content
