/*
 * Gives routes their way into the two yards and places the judges on the spurs leading there. A
 * path begins at the corner point shared with the streets, passes the gate on the inbound lane and
 * moves onto a row. The two cities mirror each other, with depth along z in the first and along x
 * in the second.
 */
#include "content/levels/Yards.h"

#include "content/levels/Streets.h"
#include "content/roads/Lanes.h"
#include "content/roads/Signs.h"

namespace content::levels::yards {

using engine::Vec3;
namespace map = city_map;

std::vector<Vec3> IntoYard1(const YardWay& way) {
  // Row1 adds the gate's position itself, so rowIn is passed as a bare depth, while the lane point
  // needs the gate added here.
  std::vector<Vec3> via = {streets::kMarketIntoSpur1,
                           map::Yard1Northbound(map::kYard1GateZ + way.laneIn), Row1(way.rowIn)};
  if (way.round) {
    // Both points share one depth, so the car crosses level from the right-hand row to the left;
    // their order sets the way round.
    via.push_back(Row1(map::kYardTurnIn));
    via.push_back(map::Yard1WestRow(map::kYard1GateZ + map::kYardTurnIn));
  }
  return via;
}

std::vector<Vec3> IntoYard2(const YardWay& way) {
  std::vector<Vec3> via = {streets::kHarbourIntoSpur2,
                           map::Yard2Eastbound(map::kYard2GateX + way.laneIn), Row2(way.rowIn)};
  if (way.round) {
    via.push_back(Row2(map::kYardTurnIn));
    via.push_back(map::Yard2NorthRow(map::kYard2GateX + map::kYardTurnIn));
  }
  return via;
}

Vec3 Row1(float in) { return map::Yard1EastRow(map::kYard1GateZ + in); }
Vec3 Row2(float in) { return map::Yard2SouthRow(map::kYard2GateX + in); }

void SpurOneWay1() {
  roads::OneWayStreet(
      "JailRoadOneWay",
      {{map::kYard1X, 0, map::kMarketZ + 6.0f}, {map::kYard1X, 0, map::kYard1GateZ - 1.0f}, 10.0f});
}
void SpurOneWay2() {
  roads::OneWayStreet("JailRoadOneWay", {{map::kHarbourX + 6.0f, 0, map::kYard2Z},
                                         {map::kYard2GateX - 1.0f, 0, map::kYard2Z},
                                         10.0f});
}
void GateStop1() {
  roads::StopSign("JailGateStop",
                  streets::Line(map::Yard1Northbound(map::kYard1GateZ - 6.0f), 0.0f));
}
void GateStop2() {
  roads::StopSign("JailGateStop",
                  streets::Line(map::Yard2Eastbound(map::kYard2GateX - 6.0f), 90.0f));
}

}  // namespace content::levels::yards
