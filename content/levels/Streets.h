#pragma once

#include <string>
#include <vector>

#include "content/roads/Signs.h"
#include "content/scenes/CityMap.h"
#include "engine/math/Math.h"

// The cities' junctions as the level routes use them: the corner points a route turns at, and
// the judges placed the same way at any of them (stop and yield lines, lights, crossroads).
namespace content::levels::streets {

namespace map = city_map;

// A street's lane is 5 m wide (the avenue's and the harbour road's are wider).
inline constexpr float kLaneWidth = 5.0f;

// Corner points where the lane centres cross, named by the turn: from the avenue right into the
// market street, from the market street left up the first city's yard spur, from the harbour
// road left into the market street, from the market street left or right onto the harbour road,
// and from the harbour road left into the second city's yard spur.
inline const engine::Vec3 kAvenueIntoMarket =
    map::AvenueNorthbound(map::kMarketZ - map::kStreetLane);
inline const engine::Vec3 kMarketIntoSpur1 = map::Yard1Northbound(map::kMarketZ - map::kStreetLane);
inline const engine::Vec3 kHarbourIntoMarket =
    map::HarbourNorthbound(map::kMarketZ + map::kStreetLane);
inline const engine::Vec3 kMarketIntoHarbourNorth =
    map::HarbourNorthbound(map::kMarketZ - map::kStreetLane);
inline const engine::Vec3 kMarketIntoHarbourSouth =
    map::HarbourSouthbound(map::kMarketZ - map::kStreetLane);
inline const engine::Vec3 kHarbourIntoSpur2 =
    map::HarbourSouthbound(map::kYard2Z - map::kStreetLane);

// A right turn from the avenue into the market street is too tight for a bus in the near lane:
// it turns into the far one, then moves over to its own lane.
std::vector<engine::Vec3> WideRightIntoMarket();

// A stop or yield line across a 5 m street lane; `at` is on the lane's centre.
roads::StopLine Line(const engine::Vec3& at, float heading);

// The stop sign before the avenue's railway crossing.
void RailwayStop();

// Lights holding every lane of one way of a 10 m street (the harbour road, the market street,
// a yard spur): `stopLine` is on the street's centre, `heading` the way the held traffic travels,
// `verge` how far beside the kerbs a car dodging round the light is caught.
void Light(const std::string& name, const engine::Vec3& stopLine, float heading,
           float verge = 4.0f);
// Lights holding the avenue's northbound lanes, the stop line at `lineZ`.
void AvenueLight(const std::string& name, float lineZ);

// The indicator judges of the junctions with the market street: the avenue's, the harbour
// road's at `z` (the market street or the yard spur) and the first city's yard spur's;
// `signBack` is how far before the junction its plates stand.
void AvenueCrossroads(const std::string& name, float signBack);
void HarbourCrossroads(const std::string& name, float z);
void Spur1Crossroads(const std::string& name, float signBack);

// The second city's market street, one-way away from the harbour road, and its yard spur, no
// entry from the road; or the market street, no entry from the harbour road.
void SecondCityOneWays();
void SecondMarketNoEntry();

// Two parked cars either side of a bay whose centre is `bay`, on a lane heading north, east,
// south or west, their centres `gap` across from the bay's and `length` long.
void ParkedEitherSide(const std::string& name, const engine::Vec3& bay, float heading, float gap,
                      float length);

}  // namespace content::levels::streets
