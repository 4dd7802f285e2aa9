/*
 * Picks a random scene name from the chosen list; an empty list gives an empty name before any
 * index is drawn from it.
 */
#include "game/state/LevelConfig.h"

#include "engine/core/Random.h"

namespace game {
namespace {

std::string Pick(const std::vector<std::string>& scenes) {
  if (scenes.empty()) return {};
  return scenes[engine::Random::Range(0, static_cast<int>(scenes.size()))];
}

}  // namespace

std::string LevelConfig::GetLevelScene() const { return Pick(_levelScenes); }
std::string LevelConfig::GetEnvironmentScene() const { return Pick(_environmentScenes); }

}  // namespace game
