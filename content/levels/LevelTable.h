#pragma once

#include <functional>
#include <string>
#include <vector>

#include "content/scenes/LevelKit.h"
#include "content/scenes/MultiCarLevel.h"
#include "engine/math/Math.h"
#include "game/state/ChapterConfig.h"

namespace game {
class GameManager;
}

// The levels of the game, one table per chapter: each row says what its level scene holds and
// the route a driver takes through it. The level scenes are built from the rows, and the
// chapter assets take their cities, special scenes and intro texts from them.
namespace content::levels {

// One stage of a level's route: the car drives (or backs, `reverse`) along its lane from where
// the last stage ended through `via` to `at`, where its centre comes to rest; the route turns at
// each point of `via`. Headings are degrees, 0 north (+z), 90 east (+x).
struct Stage {
  std::vector<engine::Vec3> via = {};
  engine::Vec3 at = {};
  bool reverse = false;
  // The car's heading once at `at`: the way it faces, whether it drove or backed in.
  float heading = 0.0f;
  // A spot at `at`, served in route order; a stage without one only turns the car round
  // (drive past a bay to back into it). A checkpoint is served at speed.
  bool spot = true;
  level::SpotKind kind = level::SpotKind::Plain;
  std::string message = {};
  bool charactersExit = false;
  bool watchTraffic = false;
  bool showReversePointer = false;
};

// Who rides: passengers who walk to the car when the level opens and get out where a stage
// says; passengers already aboard; the companion, who rides along; or nobody.
enum class Riders { WalkIn, Aboard, Companion, Nobody };

struct LevelRow {
  int level = 1;
  game::CityScenes city = game::CityScenes::City1_Day;
  game::SpecialScenes special = game::SpecialScenes::SubwayScene_Day;
  game::IntroChars introChar = game::IntroChars::Dispatch1;
  // What the level's intro page says; it describes the level as built.
  std::string intro = {};
  engine::Vec3 spawn = {};
  float spawnHeading = 0.0f;
  std::vector<Stage> route = {};
  // The judges and guidance along the route (signs, lights, lanes, checkpoints, barriers), as
  // calls of the road kit; run after the spots are placed.
  std::function<void(game::GameManager&)> judges = {};
  Riders riders = Riders::WalkIn;
  // A time limit in seconds (the level is a time trial), 0 for none.
  int timeLimit = 0;
  // Several cars driven in turn, each to the next spot (the spawn then places none).
  std::vector<level::CarDef> cars = {};
  // The city's traffic around the level: cars and walkers at most; -1 keeps the city's.
  int trafficCars = -1;
  int walkers = -1;
  bool raining = false;
};

// The two night cities.
inline bool IsNight(game::CityScenes city) {
  return city == game::CityScenes::City1_Night || city == game::CityScenes::City2_Night;
}

// The rows of a chapter ("Chapter1" to "Chapter8"), levels 1 to 10 in order; empty for any
// other name.
const std::vector<LevelRow>& Chapter(const std::string& chapter);

// The row of a level scene name ("Chapter3_Level_7"), or null.
const LevelRow* Find(const std::string& levelScene);

// Builds the level scene of `row` into the current scene.
void BuildLevelScene(const LevelRow& row);

// Registers the 80 level scenes.
void RegisterLevelScenes();

}  // namespace content::levels
