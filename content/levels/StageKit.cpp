/*
 * Fills in the stages of a route and places the judges on the two cities' jail roads and the
 * streets by them. The stage builders return a plain Stage and touch nothing else, while the
 * functions that return nothing act through the roads and kit helpers. Depth into a yard is
 * measured from its gate, along z in the first city and along x in the second.
 */
#include "content/levels/StageKit.h"

#include <cmath>
#include <utility>

#include "content/kit/Kit.h"
#include "content/roads/Lanes.h"
#include "content/roads/Signals.h"
#include "content/scenes/CityMap.h"

namespace content::levels::stage_kit {

using engine::Vec3;

Stage Bay(const Vec3& at, float heading, std::string message, std::vector<Vec3> via,
          bool watchTraffic) {
  // Fields not set here, kind and spot among them, keep Stage's own defaults, so a change to those
  // defaults changes what a plain bay is.
  Stage stage;
  stage.via = std::move(via);
  stage.at = at;
  stage.heading = heading;
  stage.message = std::move(message);
  stage.watchTraffic = watchTraffic;
  return stage;
}

Stage Past(const Vec3& at, float heading, std::vector<Vec3> via) {
  Stage stage;
  stage.via = std::move(via);
  stage.at = at;
  stage.heading = heading;
  // With no spot the point only positions the car, and BackInto, which sets no via, then reverses
  // straight from here.
  stage.spot = false;
  return stage;
}

Stage BackInto(const Vec3& at, float heading, std::string message, bool charactersExit) {
  Stage stage;
  stage.at = at;
  stage.reverse = true;
  // The heading is where the nose points, not the way of travel: at heading 0 the car moves
  // towards lower z.
  stage.heading = heading;
  stage.kind = level::SpotKind::ReverseOnly;
  stage.message = std::move(message);
  stage.charactersExit = charactersExit;
  stage.showReversePointer = true;
  return stage;
}

roads::StopLine Line(const Vec3& at, float heading) {
  return {.at = at, .heading = heading, .laneWidth = kLaneWidth};
}

void Signal(const std::string& name, const Vec3& stopLineCentre, float yaw) {
  roads::SignalCrossing(name, {.stopLine = stopLineCentre,
                               .yaw = yaw,
                               .roadHalfWidth = 5.0f,
                               .laneFrom = 0.0f,
                               .laneTo = 5.0f,
                               .verge = 4.0f});
}

void ParkedBeside(const std::string& name, const Vec3& bay, float heading, float gap,
                  float length) {
  const engine::Color grey(0.45f, 0.47f, 0.5f);
  // Along x for a lane heading east or west, along z for one heading north or south.
  const bool alongX = std::fabs(std::sin(heading * 3.14159265f / 180.0f)) > 0.5f;
  // Left and Right follow the axes, not the driver: Left is the side of lower x or z. At heading
  // 90 the sine is 1, so the cars sit `gap` apart from the bay along z; at 180 it is almost 0, and
  // the 0.5 threshold absorbs the rounding.
  const Vec3 side = alongX ? Vec3(0, 0, gap) : Vec3(gap, 0, 0);
  const Vec3 size = alongX ? Vec3(length, 1.8f, 2.0f) : Vec3(2.0f, 1.8f, length);
  const Vec3 up(0, 0.9f, 0);
  kit::Box(name + "Left", bay - side + up, size, grey);
  kit::Box(name + "Right", bay + side + up, size, grey);
}

namespace cm = city_map;

// The car leaves the inbound lane just inside the gate and is on the row by the near bay.
std::vector<Vec3> IntoYard1() {
  // The point 3 m inside the gate holds the route on the inbound lane; without it the path would
  // cut from the corner straight to the row.
  return {kJailTurn1, cm::Yard1Northbound(cm::kYard1GateZ + 3.0f), YardRow1(kNearBay)};
}
std::vector<Vec3> IntoYard2() {
  return {kJailTurn2, cm::Yard2Eastbound(cm::kYard2GateX + 3.0f), YardRow2(kNearBay)};
}
Vec3 YardRow1(float in) { return cm::Yard1EastRow(cm::kYard1GateZ + in); }
Vec3 YardRow2(float in) { return cm::Yard2SouthRow(cm::kYard2GateX + in); }

void JailRoadOneWay1() {
  roads::OneWayStreet(
      "JailRoadOneWay",
      {{cm::kYard1X, 0, cm::kMarketZ + 6.0f}, {cm::kYard1X, 0, cm::kYard1GateZ - 1.0f}, 10.0f});
}
void JailRoadOneWay2() {
  roads::OneWayStreet(
      "JailRoadOneWay",
      {{cm::kHarbourX + 6.0f, 0, cm::kYard2Z}, {cm::kYard2GateX - 1.0f, 0, cm::kYard2Z}, 10.0f});
}
void GateStop1() {
  roads::StopSign("JailGateStop", Line(cm::Yard1Northbound(cm::kYard1GateZ - 6.0f), kNorth));
}
void GateStop2() {
  roads::StopSign("JailGateStop", Line(cm::Yard2Eastbound(cm::kYard2GateX - 6.0f), kEast));
}
void JailCrossroads1() {
  roads::Crossroads("JailRoadCrossroads", {cm::kYard1X, 0, cm::kMarketZ}, 10.0f, 10.0f, 8.0f);
}
void MarketNoEntry2() {
  // The closed stretch runs from 8 m to 35 m west of the harbour road's centre, 27 m in all.
  roads::NoEntry(
      "MarketNoEntry",
      {{cm::kHarbourX - 8.0f, 0, cm::kMarketZ}, {cm::kHarbourX - 35.0f, 0, cm::kMarketZ}, 10.0f});
}

}  // namespace content::levels::stage_kit
