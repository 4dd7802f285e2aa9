#include "content/scenes/LevelSet.h"

#include <charconv>

#include "engine/core/Log.h"
#include "game/menus/hub/LevelDataManager.h"
#include "game/state/ChapterConfig.h"

namespace content {

std::vector<std::string> LevelSceneSet(const std::string& levelScene) {
  const std::string marker = "_Level_";
  const auto at = levelScene.find(marker);
  if (at == std::string::npos) return {levelScene};
  const std::string chapter = levelScene.substr(0, at);
  const char* digits = levelScene.data() + at + marker.size();
  const char* end = levelScene.data() + levelScene.size();
  int level = 0;
  if (const auto parsed = std::from_chars(digits, end, level);
      parsed.ec != std::errc() || parsed.ptr != end) {
    return {levelScene};
  }
  if (!game::ChapterConfig::Load(chapter)) {
    engine::Log::Warning("No chapter asset '{}' for scene '{}'", chapter, levelScene);
    return {levelScene};
  }
  return game::LevelDataManager::LevelSceneSet(chapter, level,
                                               game::LevelComposer::LevelDataManager);
}

std::vector<std::string> LoadLevelSceneSet(const std::string& levelScene) {
  const std::vector<std::string> set = LevelSceneSet(levelScene);
  game::LevelDataManager::LoadSceneSet(set);
  return set;
}

}  // namespace content
