#pragma once

#include "content/scenes/City.h"
#include "content/scenes/FreeDriveCity.h"
#include "content/traffic/CityTraffic.h"
#include "engine/math/Math.h"

// Where the streets of the two cities lie, for the scenes that build them and the level tables
// that drive on them. Headings are degrees: 0 north (+z), 90 east (+x), 180 south, 270 west; a
// car keeps to the right, so the lane of a car heading north lies east of the road's centre.
//
// In a chapter level the city keeps its learner's corridors free of car traffic and walkers (no
// lane runs in them and no walkway crosses them); the levels' routes stay on them:
// - the first city: the avenue's northbound lane from its south end to z 90, both lanes of the
//   market street east of the avenue, the yard spur north of it and the yard;
// - the second city: both lanes of the harbour road south of the cross street, both lanes of
//   the market street east from x 150, the yard spur east of the harbour road and the yard.
// kCity1Corridors and kCity2Corridors below are these corridors as boxes on the ground.
namespace content::city_map {

// Positions the city scenes and their traffic already name are taken from them.

// The first city (ground x and z from -200 to 200).
inline constexpr float kAvenueX = 0.0f;  // runs north, z from -160 to 160, 12 m wide
inline constexpr float kAvenueLane = traffic::kAvenueLane;  // lane centres from its centre
inline constexpr float kAvenueSouthZ = -160.0f;
inline constexpr float kMarketZ = kMarketStreetZ;  // runs east, x from -150 to 150, 10 m wide
inline constexpr float kCrossZ = kCrossStreetZ;    // runs east, x from -150 to 150, 10 m wide
inline constexpr float kStreetLane = traffic::kStreetLane;  // lane centres from its centre
inline constexpr float kRailwayZ = content::kRailwayZ;      // the railway across the avenue
inline constexpr float kCity1EastX = 150.0f;  // where the first city's streets end eastwards
// A one-way lane north from the market street's west end to the cross street, 6 m wide.
inline constexpr float kWestLaneX = -146.0f;
// The first city's yard (the special scenes' area): a spur runs north from the market street
// at x kYard1X to the yard's gate at z kYard1GateZ; the yard lies north of the gate, x from
// kYard1X - 20 to kYard1X + 20, z from kYard1GateZ to kYard1GateZ + 50.
inline constexpr float kYard1X = 110.0f;
inline constexpr float kYard1GateZ = 20.0f;

// The second city (ground x from 200 to 360, z from -200 to 200), east of the first.
inline constexpr float kHarbourX = kHarbourRoadX;  // runs north, z from -130 to 130, 10 m wide
inline constexpr float kHarbourLane = 3.0f;
inline constexpr float kHarbourSouthZ = kHarbourRoadSouthZ;
inline constexpr float kHarbourNorthZ = kHarbourRoadNorthZ;
// The market and cross streets run on east from x 150 to the harbour road at the same z.
// The second city's yard: a spur runs east from the harbour road at z kYard2Z to the gate at
// x kYard2GateX; the yard lies east of it, x from kYard2GateX to kYard2GateX + 50, z from
// kYard2Z - 20 to kYard2Z + 20.
inline constexpr float kYard2Z = -40.0f;
inline constexpr float kYard2GateX = 270.0f;
// Behind the yard the cross street runs on east of the harbour road to the quay road (x kQuayX,
// 10 m wide, from the cross street south to z -130), whose traffic keeps to itself.
inline constexpr float kQuayX = 340.0f;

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

// Inside a yard (40 m across, 50 m deep): the spur's two lanes run on from the gate along the
// yard's axis, and two rows of painted bays lie kYardRow either side of it, each a lane of its
// own. A car drives in on the spur's inbound lane, crosses to the right-hand row just inside the
// gate, drives up it past the bays, turns round at kYardTurnIn into the left-hand row and comes
// back down it towards the gate. The bays of a row are kYardBayLength long and centred at
// kYardBayIn[] from the gate; a bay on a row is parked facing the row's way (yaw = heading + 90).
// Solid things of the yard (walls, towers, buildings) stand more than kYardClear from the axis
// or beyond kYardTurnIn + kYardRow from the gate.
inline constexpr float kYardHalfWidth = 20.0f;
inline constexpr float kYardDepth = 50.0f;
inline constexpr float kYardRow = 10.0f;
inline constexpr float kYardTurnIn = 36.0f;
inline constexpr float kYardBayLength = 13.0f;
inline constexpr float kYardBayWidth = 3.5f;
inline constexpr float kYardBayIn[] = {13.0f, 27.0f};
inline constexpr float kYardClear = 12.5f;
// The special scenes in a yard: the subway's bus lay-by lies on the left-hand row, kLayByLength
// long and centred kLayByIn from the gate, beside the station's platform (a bus coming back down
// the row has its door on the platform's side); the jail's barrier stands across the inbound
// lane kBarrierIn from the gate and lifts for each car, and its bays are the rows' bays.
inline constexpr float kLayByIn = 26.0f;
inline constexpr float kLayByLength = 22.0f;
inline constexpr float kBarrierIn = 4.0f;

// A point of a yard in its own frame: `across` metres right of the axis for a car driving in,
// `in` metres in from the gate. Headings of a car driving in: 0 in the first yard, 90 in the
// second.
inline constexpr float kYard1InHeading = 0.0f;
inline constexpr float kYard2InHeading = 90.0f;
inline engine::Vec3 Yard1Point(float across, float in) {
  return {kYard1X + across, 0.0f, kYard1GateZ + in};
}
inline engine::Vec3 Yard2Point(float across, float in) {
  return {kYard2GateX + in, 0.0f, kYard2Z - across};
}
// The rows: the right-hand one driven inwards (north in the first yard, east in the second),
// the left-hand one driven back towards the gate.
inline engine::Vec3 Yard1EastRow(float z) { return {kYard1X + kYardRow, 0.0f, z}; }
inline engine::Vec3 Yard1WestRow(float z) { return {kYard1X - kYardRow, 0.0f, z}; }
inline engine::Vec3 Yard2SouthRow(float x) { return {x, 0.0f, kYard2Z - kYardRow}; }
inline engine::Vec3 Yard2NorthRow(float x) { return {x, 0.0f, kYard2Z + kYardRow}; }

// A corridor as a box on the ground.
struct Corridor {
  const char* name;
  float xMin, xMax, zMin, zMax;
  bool Contains(const engine::Vec3& p) const {
    return p.x > xMin && p.x < xMax && p.z > zMin && p.z < zMax;
  }
};
inline constexpr Corridor kCity1Corridors[] = {
    {"AvenueNorthbound", kAvenueX, kAvenueX + 6.0f, kAvenueSouthZ, 90.0f},
    {"MarketEast", kAvenueX + 7.0f, kCity1EastX, kMarketZ - 5.0f, kMarketZ + 5.0f},
    {"Yard1Spur", kYard1X - 5.0f, kYard1X + 5.0f, kMarketZ + 5.0f, kYard1GateZ},
    {"Yard1", kYard1X - kYardHalfWidth, kYard1X + kYardHalfWidth, kYard1GateZ,
     kYard1GateZ + kYardDepth},
};
inline constexpr Corridor kCity2Corridors[] = {
    {"HarbourRoad", kHarbourX - 5.0f, kHarbourX + 5.0f, kHarbourSouthZ, kCrossZ - 5.0f},
    {"MarketEast", kCity1EastX, kHarbourX - 5.0f, kMarketZ - 5.0f, kMarketZ + 5.0f},
    {"Yard2Spur", kHarbourX + 5.0f, kYard2GateX, kYard2Z - 5.0f, kYard2Z + 5.0f},
    {"Yard2", kYard2GateX, kYard2GateX + kYardDepth, kYard2Z - kYardHalfWidth,
     kYard2Z + kYardHalfWidth},
};

}  // namespace content::city_map
