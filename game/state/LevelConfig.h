#pragma once

#include <string>
#include <vector>

namespace game {

// Content asset: a destination and the scenes one of which a level may load at random.
struct LevelConfig {
  std::string DestinationName;
  std::vector<std::string> _levelScenes;
  std::vector<std::string> _environmentScenes;

  // A uniformly random element of the list (the engine's random source); empty when the list
  // is empty.
  std::string GetLevelScene() const;
  std::string GetEnvironmentScene() const;
};

}  // namespace game
