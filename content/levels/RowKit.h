#pragma once

#include <string>
#include <utility>
#include <vector>

#include "content/levels/LevelTable.h"

// Short forms for a chapter's rows: the stages of a route by what the car does there, and a
// row's first fields in one call. Headings are degrees, 0 north (+z), 90 east (+x).
namespace content::levels::rowkit {

inline constexpr float kNorth = 0.0f;
inline constexpr float kEast = 90.0f;
inline constexpr float kSouth = 180.0f;
inline constexpr float kWest = 270.0f;

// A white bay, parked in: the car drives through `via` to `at` and stops there facing `heading`.
inline Stage Park(const engine::Vec3& at, float heading, std::string message = {},
                  std::vector<engine::Vec3> via = {}) {
  return {.via = std::move(via), .at = at, .heading = heading, .message = std::move(message)};
}

// A checkpoint, driven through at speed.
inline Stage Checkpoint(const engine::Vec3& at, float heading, std::vector<engine::Vec3> via = {}) {
  Stage s = Park(at, heading, {}, std::move(via));
  s.kind = level::SpotKind::Checkpoint;
  return s;
}

// Drive on to `at` without a spot: past a yellow bay to back into it next, or round a corner.
inline Stage DrivePast(const engine::Vec3& at, float heading, std::vector<engine::Vec3> via = {}) {
  Stage s = Park(at, heading, {}, std::move(via));
  s.spot = false;
  return s;
}

// A yellow bay, backed into from where the last stage stopped, through `via`, the car still
// facing `heading`; the reverse pointer shows the way in.
inline Stage BackInto(const engine::Vec3& at, float heading, std::string message = {},
                      std::vector<engine::Vec3> via = {}) {
  Stage s = Park(at, heading, std::move(message), std::move(via));
  s.reverse = true;
  s.kind = level::SpotKind::ReverseOnly;
  s.showReversePointer = true;
  return s;
}

// The yellow bay where the passengers get out, backed into as BackInto.
inline Stage DropOff(const engine::Vec3& at, float heading, std::string message = {},
                     std::vector<engine::Vec3> via = {}) {
  Stage s = BackInto(at, heading, std::move(message), std::move(via));
  s.charactersExit = true;
  return s;
}

// The same stage, its spot's corners watching for traffic.
inline Stage WatchingTraffic(Stage s) {
  s.watchTraffic = true;
  return s;
}

// The same reversing stage, with no pointer arrows pointing to its spot.
inline Stage WithoutPointer(Stage s) {
  s.showReversePointer = false;
  return s;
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
