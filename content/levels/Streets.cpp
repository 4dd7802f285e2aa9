/*
 * Supplies the turning path, lines, lights and other judges that routes share at the cities'
 * junctions. Each function turns map constants into a position and hands it to the roads or props
 * helpers, keeping no state of its own, so a shift of a street in the map moves its judges too.
 */
#include "content/levels/Streets.h"

#include <cmath>

#include "content/roads/Lanes.h"
#include "content/roads/Signals.h"
#include "content/scenes/CityProps.h"

namespace content::levels::streets {

using engine::Vec3;

std::vector<Vec3> WideRightIntoMarket() {
  // The first two points lie on the far lane, and the path crosses to the near one between x 26
  // and x 44, an 18 m run that spreads the lane change out.
  return {{map::kAvenueLane, 0.0f, map::kMarketZ + map::kStreetLane},
          {26.0f, 0.0f, map::kMarketZ + map::kStreetLane},
          {44.0f, 0.0f, map::kMarketZ - map::kStreetLane}};
}

roads::StopLine Line(const Vec3& at, float heading) {
  return {.at = at, .heading = heading, .laneWidth = kLaneWidth};
}

void RailwayStop() {
  // The line lies 3.5 m south of the railway's z, so northbound traffic meets it before the rails.
  roads::StopSign("RailwayStop",
                  {.at = map::AvenueNorthbound(map::kRailwayZ - 3.5f), .wrongWayEntry = true});
}

void Light(const std::string& name, const Vec3& stopLine, float heading, float verge) {
  roads::SignalCrossing(name, {.stopLine = stopLine,
                               .yaw = heading,
                               .roadHalfWidth = 5.0f,
                               .laneTo = 5.0f,
                               .verge = verge});
}

void AvenueLight(const std::string& name, float lineZ) {
  // Only the stop line is given; the heading, widths and verge are the signal type's defaults.
  roads::SignalCrossing(name, {.stopLine = Vec3(map::kAvenueX, 0, lineZ)});
}

void AvenueCrossroads(const std::string& name, float signBack) {
  roads::Crossroads(name, {map::kAvenueX, 0, map::kMarketZ}, 12.0f, 10.0f, signBack);
}

void HarbourCrossroads(const std::string& name, float z) {
  roads::Crossroads(name, {map::kHarbourX, 0, z}, 10.0f, 10.0f, 8.0f);
}

void Spur1Crossroads(const std::string& name, float signBack) {
  roads::Crossroads(name, {map::kYard1X, 0, map::kMarketZ}, 10.0f, 10.0f, signBack);
}

void SecondCityOneWays() {
  // The first point is the entry end and the second the exit, so swapping them would reverse the
  // allowed direction. SecondMarketNoEntry closes part of this street, so a level uses one or the
  // other.
  roads::OneWayStreet("MarketOneWay",
                      {{map::kHarbourX - 2.0f, 0, map::kMarketZ}, {185, 0, map::kMarketZ}, 10.0f});
  roads::NoEntry(
      "YardNoEntry",
      {{map::kHarbourX + 6.5f, 0, map::kYard2Z}, {map::kYard2GateX - 8.0f, 0, map::kYard2Z}, 8.0f});
}

void SecondMarketNoEntry() {
  roads::NoEntry("MarketNoEntry", {{map::kHarbourX - 8.0f, 0, map::kMarketZ},
                                   {map::kHarbourX - 35.0f, 0, map::kMarketZ},
                                   10.0f});
}

void ParkedEitherSide(const std::string& name, const Vec3& bay, float heading, float gap,
                      float length) {
  const engine::Color grey(0.45f, 0.47f, 0.5f);
  // Across the lane is z for a lane heading east or west, x for one heading north or south.
  const bool alongX = std::fabs(std::sin(heading * 3.14159265f / 180.0f)) > 0.5f;
  // Only the offset depends on the axis, as ParkedCar is given the heading itself. For a bay at z
  // 10, heading 270 and gap 4, the cars stand at z 6 and z 14.
  const Vec3 side = alongX ? Vec3(0, 0, gap) : Vec3(gap, 0, 0);
  props::ParkedCar(name + "Left", bay - side, heading, grey, length);
  props::ParkedCar(name + "Right", bay + side, heading, grey, length);
}

}  // namespace content::levels::streets
