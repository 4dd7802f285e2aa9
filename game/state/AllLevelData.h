#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace game {

// One entry of the level intro list; entry n - 1 belongs to level n of whichever chapter is
// played. `isImageLoaded` lives only in memory: it says the intro image file matches the link.
struct LevelData {
  std::string IntroText;
  std::string IntroImageLink;
  std::string DestinationName;
  bool isImageLoaded = false;
};

// The level intro list ("AllLevels" among the resources).
struct AllLevelData {
  std::vector<LevelData> _levelsData = std::vector<LevelData>(10);

  // Maps the JSON text onto a fresh list as the record mapper does: members that are absent keep
  // their initial values (an absent or empty list is logged), a member of the wrong type keeps
  // it too (logged). False (logged) when the text is not a JSON object, leaving `out` untouched.
  static bool FromJson(const std::string& text, AllLevelData& out);
  nlohmann::ordered_json ToJson() const;
};

}  // namespace game
