#pragma once

#include <string>
#include <utility>
#include <vector>

#include "content/levels/LevelTable.h"

// Short ways to write a chapter's rows: the stages of a route by what the car does there, and a
// row's heading fields in one call.
namespace content::levels::rowkit {

// Drive through `via` to `at` and stop there, facing `heading`, with no spot: the car turns
// round or pulls past a bay it then backs into.
inline Stage Drive(const engine::Vec3& at, float heading, std::vector<engine::Vec3> via = {}) {
  Stage s;
  s.via = std::move(via);
  s.at = at;
  s.heading = heading;
  s.spot = false;
  return s;
}

// A white bay, parked in.
inline Stage Bay(const engine::Vec3& at, float heading, std::string message,
                 std::vector<engine::Vec3> via = {}) {
  Stage s;
  s.via = std::move(via);
  s.at = at;
  s.heading = heading;
  s.message = std::move(message);
  return s;
}

// A checkpoint, served at speed.
inline Stage Checkpoint(const engine::Vec3& at, float heading, std::vector<engine::Vec3> via = {}) {
  Stage s = Bay(at, heading, "", std::move(via));
  s.kind = level::SpotKind::Checkpoint;
  return s;
}

// A yellow bay backed into from where the last stage stopped, through `via`, the car still
// facing `heading`.
inline Stage BackIn(const engine::Vec3& at, float heading, std::string message,
                    std::vector<engine::Vec3> via = {}) {
  Stage s = Bay(at, heading, std::move(message), std::move(via));
  s.reverse = true;
  s.kind = level::SpotKind::ReverseOnly;
  s.showReversePointer = true;
  return s;
}

// The yellow bay where the riders get out, backed into as BackIn.
inline Stage DropOff(const engine::Vec3& at, float heading, std::string message,
                     std::vector<engine::Vec3> via = {}) {
  Stage s = BackIn(at, heading, std::move(message), std::move(via));
  s.charactersExit = true;
  return s;
}

inline bool IsNight(game::CityScenes city) {
  return city == game::CityScenes::City1_Night || city == game::CityScenes::City2_Night;
}

// A row in `city` with its subway scene of the same time of day.
inline LevelRow Row(int level, game::CityScenes city, game::IntroChars introChar, std::string intro,
                    const engine::Vec3& spawn, float spawnHeading, std::vector<Stage> route) {
  LevelRow row;
  row.level = level;
  row.city = city;
  row.special =
      IsNight(city) ? game::SpecialScenes::SubwayScene_Night : game::SpecialScenes::SubwayScene_Day;
  row.introChar = introChar;
  row.intro = std::move(intro);
  row.spawn = spawn;
  row.spawnHeading = spawnHeading;
  row.route = std::move(route);
  return row;
}

}  // namespace content::levels::rowkit
