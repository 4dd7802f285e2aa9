#pragma once

#include "engine/math/Math.h"

// Where the streets of the two cities lie, for the scenes that build them and the level tables
// that drive on them. Headings are degrees: 0 north (+z), 90 east (+x), 180 south, 270 west; a
// car keeps to the right, so the lane of a car heading north lies east of the road's centre.
//
// In a chapter level the city keeps its learner's corridors free of car traffic and walkers;
// the levels' routes stay on them:
// - the first city: the avenue's northbound lane from its south end to z 90, both lanes of the
//   market street east of the avenue, and the yard spur north of it;
// - the second city: both lanes of the harbour road south of the cross street, both lanes of
//   the market street east from x 150, and the yard spur east of the harbour road.
namespace content::city_map {

// The first city (ground x and z from -200 to 200).
inline constexpr float kAvenueX = 0.0f;        // runs north, z from -160 to 160, 12 m wide
inline constexpr float kAvenueLane = 3.0f;     // lane centres from the avenue's centre
inline constexpr float kAvenueSouthZ = -160.0f;
inline constexpr float kMarketZ = -14.0f;      // runs east, x from -150 to 150, 10 m wide
inline constexpr float kCrossZ = 100.0f;       // runs east, x from -150 to 150, 10 m wide
inline constexpr float kStreetLane = 2.5f;     // lane centres from a street's centre
inline constexpr float kRailwayZ = -86.0f;     // the railway across the avenue
inline constexpr float kCity1EastX = 150.0f;   // where the first city's streets end eastwards
// The first city's yard (the special scenes' area): a spur runs north from the market street
// at x kYard1X to the yard's gate at z kYard1GateZ; the yard lies north of the gate, x from
// kYard1X - 20 to kYard1X + 20, z from kYard1GateZ to kYard1GateZ + 50.
inline constexpr float kYard1X = 110.0f;
inline constexpr float kYard1GateZ = 20.0f;

// The second city (ground x from 200 to 360, z from -200 to 200), east of the first.
inline constexpr float kHarbourX = 230.0f;     // runs north, z from -130 to 130, 10 m wide
inline constexpr float kHarbourLane = 3.0f;
inline constexpr float kHarbourSouthZ = -130.0f;
inline constexpr float kHarbourNorthZ = 130.0f;
// The market and cross streets run on east from x 150 to the harbour road at the same z.
// The second city's yard: a spur runs east from the harbour road at z kYard2Z to the gate at
// x kYard2GateX; the yard lies east of it, x from kYard2GateX to kYard2GateX + 50, z from
// kYard2Z - 20 to kYard2Z + 20.
inline constexpr float kYard2Z = -40.0f;
inline constexpr float kYard2GateX = 270.0f;

// Lane centres, on the ground.
inline engine::Vec3 AvenueNorthbound(float z) { return {kAvenueX + kAvenueLane, 0.0f, z}; }
inline engine::Vec3 AvenueSouthbound(float z) { return {kAvenueX - kAvenueLane, 0.0f, z}; }
inline engine::Vec3 MarketEastbound(float x) { return {x, 0.0f, kMarketZ - kStreetLane}; }
inline engine::Vec3 MarketWestbound(float x) { return {x, 0.0f, kMarketZ + kStreetLane}; }
inline engine::Vec3 CrossEastbound(float x) { return {x, 0.0f, kCrossZ - kStreetLane}; }
inline engine::Vec3 CrossWestbound(float x) { return {x, 0.0f, kCrossZ + kStreetLane}; }
inline engine::Vec3 Yard1Northbound(float z) { return {kYard1X + kStreetLane, 0.0f, z}; }
inline engine::Vec3 Yard1Southbound(float z) { return {kYard1X - kStreetLane, 0.0f, z}; }
inline engine::Vec3 HarbourNorthbound(float z) { return {kHarbourX + kHarbourLane, 0.0f, z}; }
inline engine::Vec3 HarbourSouthbound(float z) { return {kHarbourX - kHarbourLane, 0.0f, z}; }
inline engine::Vec3 Yard2Eastbound(float x) { return {x, 0.0f, kYard2Z - kStreetLane}; }
inline engine::Vec3 Yard2Westbound(float x) { return {x, 0.0f, kYard2Z + kStreetLane}; }

}  // namespace content::city_map
