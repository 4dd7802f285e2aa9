/*
 * Works out which scenes make up a level from its name and the chapter asset, then requests their
 * loads. Every path returns at least the level scene itself, so the loader's first request, the
 * one in Single mode, is always made.
 */
#include "content/scenes/LevelSet.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "game/state/ChapterConfig.h"

namespace content {

std::vector<std::string> LevelSceneSet(const std::string& levelScene) {
  const std::string marker = "_Level_";
  const auto at = levelScene.find(marker);
  if (at == std::string::npos) return {levelScene};
  // "Chapter1_Level_1" gives the chapter "Chapter1" here and, past the marker's 7 characters,
  // level 1.
  const std::string chapter = levelScene.substr(0, at);
  int level = 0;
  try {
    level = std::stoi(levelScene.substr(at + marker.size()));
  } catch (...) {
    // stoi throws when no number follows the marker or it does not fit an int; the name then
    // stands alone.
    return {levelScene};
  }
  auto config = game::ChapterConfig::Load(chapter);
  if (!config) {
    engine::Log::Warning("No chapter asset '{}' for scene '{}'", chapter, levelScene);
    return {levelScene};
  }
  std::vector<std::string> set;
  const std::string city = config->GetCityScene(level);
  if (!city.empty()) set.push_back(city);
  set.push_back(levelScene);
  const std::string special = config->GetSpecialScene(level);
  if (!special.empty() && engine::SceneManager::Exists(special)) set.push_back(special);
  return set;
}

std::vector<std::string> LoadLevelSceneSet(const std::string& levelScene) {
  const std::vector<std::string> set = LevelSceneSet(levelScene);
  for (size_t i = 0; i < set.size(); ++i) {
    engine::SceneManager::LoadScene(
        set[i], i == 0 ? engine::LoadSceneMode::Single : engine::LoadSceneMode::Additive);
  }
  return set;
}

}  // namespace content
