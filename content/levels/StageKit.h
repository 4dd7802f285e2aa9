#pragma once

#include <string>
#include <vector>

#include "content/levels/LevelTable.h"
#include "content/roads/Signs.h"
#include "content/scenes/CityMap.h"
#include "engine/math/Math.h"

// Short forms for writing a chapter's rows: the stages of a route and the few judges placed
// the same way on every street.
namespace content::levels::stage_kit {

inline constexpr float kNorth = 0.0f;
inline constexpr float kEast = 90.0f;
inline constexpr float kSouth = 180.0f;
inline constexpr float kWest = 270.0f;
// A street's lane, 5 m wide.
inline constexpr float kLaneWidth = 5.0f;

// A white bay at `at`, reached through `via`.
Stage Bay(const engine::Vec3& at, float heading, std::string message,
          std::vector<engine::Vec3> via = {}, bool watchTraffic = false);

// Drives on beyond a yellow bay, to back into it next.
Stage Past(const engine::Vec3& at, float heading, std::vector<engine::Vec3> via = {});

// Backs along the lane into a yellow bay, still facing `heading`.
Stage BackInto(const engine::Vec3& at, float heading, std::string message,
               bool charactersExit = false);

// A stop or yield line across a street's lane.
roads::StopLine Line(const engine::Vec3& at, float heading);

// A light holding the right-hand lane of a 10 m street for the traffic heading `yaw`;
// `stopLineCentre` is on the street's centre.
void Signal(const std::string& name, const engine::Vec3& stopLineCentre, float yaw);

// Two parked cars (solid blocks `length` long) either side of a bay on a lane heading north,
// east, south or west, their centres `gap` from the lane's centre.
void ParkedBeside(const std::string& name, const engine::Vec3& bay, float heading, float gap,
                  float length);

// The jails' roads. Corners on the lanes a car turning left takes: from the market street's
// eastbound lane up the first city's jail road, from the harbour road's southbound lane into
// the second city's.
inline const engine::Vec3 kJailTurn1{city_map::kYard1X + city_map::kStreetLane, 0.0f,
                                     city_map::kMarketZ - city_map::kStreetLane};
inline const engine::Vec3 kJailTurn2{city_map::kHarbourX - city_map::kHarbourLane, 0.0f,
                                     city_map::kYard2Z - city_map::kStreetLane};

// Into a jail yard from its jail road: through the gate on the inbound lane, then across to the
// yard's right-hand row of bays, which a car drives up away from the gate.
std::vector<engine::Vec3> IntoYard1();
std::vector<engine::Vec3> IntoYard2();
// A point on the right-hand row of a yard, `in` metres from its gate.
engine::Vec3 YardRow1(float in);
engine::Vec3 YardRow2(float in);
// Where the rows' bays are, and how far up its row a car drives to back into one.
inline constexpr float kNearBay = city_map::kYardBayIn[0];
inline constexpr float kFarBay = city_map::kYardBayIn[1];
inline constexpr float kRowEnd = 38.0f;

// The jail road, one-way towards the yard's gate.
void JailRoadOneWay1();
void JailRoadOneWay2();
// The stop sign before the jail's gate.
void GateStop1();
void GateStop2();
// The crossroads of the market street and the first city's jail road.
void JailCrossroads1();
// The second city's market street, no entry from the harbour road.
void MarketNoEntry2();

}  // namespace content::levels::stage_kit
