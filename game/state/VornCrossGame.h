#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/core/RunState.h"

namespace game {

// Fixed naming tables of the game: chapter names, scene names and analytics labels.
class VornCrossGame {
 public:
  inline static const std::string gameName = "Tollmere";
  inline static const std::string City1Prefix = "City1_";
  inline static const std::string City2Prefix = "City2_";
  inline static const std::string FreeDrivePrefix = "FreeDrive_";
  inline static const std::string LoadingScene = "Loading";
  inline static const std::string ITSSceneLevels = "ITS_RoadSigns";
  // City and special scene of the level being composed; the level loader overwrites them.
  inline static std::string LevelScene = "City1_Day";
  inline static std::string SubwaySceneDay = "SubwayScene_Day";

  // Display name of each chapter, by GameMode value.
  static constexpr std::array<std::string_view, 9> ChapterNames = {
      "City Drive",      "Shuttle Service",  "Tourist Drive", "Crazy Bus Drive", "Party Bus Drive",
      "Celebrity Drive", "Prisoner's Drive", "Police Drive",  "Free Drive"};

  // Analytics label of the current mode and level, such as "crazy_bus_7".
  static std::string CurrentChapterLevelGA();
  static std::string NextChapterLevelGA();
  // Analytics prefix of a GameMode value; empty for any other value.
  static std::string ChapterPrefixGA(int mode);
  // Vehicle name of a category value; "City Bus" outside 1 to 7.
  static std::string GetVehicleName(int category);
  // Chapter name of a category value; the first chapter's outside 1 to 7.
  static std::string GetVehicleCategory(int category);

  // The scene names back to their start values.
  static void ResetStatics();
  inline static const engine::RunStateReset runStateReset{engine::RunScope::Run, &ResetStatics};
};

}  // namespace game
