#pragma once

#include <string>
#include <utility>
#include <vector>

#include "content/kit/Kit.h"
#include "content/levels/LevelTable.h"
#include "content/roads/Lanes.h"
#include "content/roads/Signals.h"
#include "content/scenes/CityMap.h"

// Short ways of writing a route's stages, the junctions the routes turn at with their lights and
// indicator judges, and the parked cars some levels put beside their bays.
namespace content::levels::steps {

// Drive to a white bay and park in it.
inline Stage Park(const engine::Vec3& at, float heading, std::string message,
                  std::vector<engine::Vec3> via = {}) {
  return {.via = std::move(via), .at = at, .heading = heading, .message = std::move(message)};
}

// Drive on past the next bay without stopping in one, to back into it from there.
inline Stage Pass(const engine::Vec3& at, float heading, std::vector<engine::Vec3> via = {}) {
  return {.via = std::move(via), .at = at, .heading = heading, .spot = false, .message = {}};
}

// Back into a yellow bay, still facing `heading`; with `charactersExit` the passengers get out
// there.
inline Stage BackInto(const engine::Vec3& at, float heading, std::string message,
                      bool charactersExit = false) {
  return {.via = {},
          .at = at,
          .reverse = true,
          .heading = heading,
          .kind = level::SpotKind::ReverseOnly,
          .message = std::move(message),
          .charactersExit = charactersExit,
          .showReversePointer = true};
}

// Traffic lights holding every lane of one way of a road: `stopLine` is the road's centre at the
// line, `heading` the way the held traffic travels.
inline void Lights(const std::string& name, const engine::Vec3& stopLine, float heading,
                   float roadHalfWidth) {
  roads::SignalCrossing(name, {.stopLine = stopLine,
                               .yaw = heading,
                               .roadHalfWidth = roadHalfWidth,
                               .laneTo = roadHalfWidth});
}

// A parked car, nose to `heading`: a solid block of a car's size the driver must keep clear of.
inline void ParkedCar(const std::string& name, const engine::Vec3& at, float heading,
                      const engine::Color& color) {
  engine::GameObject* car =
      kit::Box(name, engine::Vec3(at.x, 0.75f, at.z), engine::Vec3(1.8f, 1.5f, 4.4f), color);
  car->transform().eulerAngles(engine::Vec3(0.0f, heading, 0.0f));
}

namespace headings {
inline constexpr float kNorth = 0.0f;
inline constexpr float kEast = 90.0f;
inline constexpr float kSouth = 180.0f;
inline constexpr float kWest = 270.0f;
}  // namespace headings

// The junctions the routes turn at: the corner points where the lane centres cross, the lights
// for each approach and the indicator judges.
namespace junctions {

using city_map::kAvenueLane;
using city_map::kHarbourLane;
using city_map::kHarbourX;
using city_map::kMarketZ;
using city_map::kStreetLane;
using city_map::kYard1X;
using city_map::kYard2Z;

inline constexpr engine::Vec3 kMarketIntoYard1{kYard1X + kStreetLane, 0.0f, kMarketZ - kStreetLane};
inline constexpr engine::Vec3 kMarketIntoHarbourNorth{kHarbourX + kHarbourLane, 0.0f,
                                                      kMarketZ - kStreetLane};
inline constexpr engine::Vec3 kHarbourIntoMarketWest{kHarbourX + kHarbourLane, 0.0f,
                                                     kMarketZ + kStreetLane};
inline constexpr engine::Vec3 kHarbourSouthIntoYard{kHarbourX - kHarbourLane, 0.0f,
                                                    kYard2Z - kStreetLane};

// A right turn from the avenue into the market street is too tight for a bus in the near lane:
// it turns into the far one, then moves over to its own lane.
inline std::vector<engine::Vec3> AvenueRightIntoMarket() {
  return {{kAvenueLane, 0.0f, kMarketZ + kStreetLane},
          {26.0f, 0.0f, kMarketZ + kStreetLane},
          {44.0f, 0.0f, kMarketZ - kStreetLane}};
}

// Into a yard from its spur: through the gate on the inbound lane, then across to the right-hand
// row; with `round`, on up the row, round at the yard's turning place and into the
// left-hand row, back towards the gate.
inline std::vector<engine::Vec3> IntoYard1(bool round) {
  using namespace city_map;
  std::vector<engine::Vec3> via = {kMarketIntoYard1, Yard1Northbound(kYard1GateZ + 2.0f),
                                   Yard1EastRow(kYard1GateZ + 14.0f)};
  if (round) {
    via.push_back(Yard1EastRow(kYard1GateZ + kYardTurnIn));
    via.push_back(Yard1WestRow(kYard1GateZ + kYardTurnIn));
  }
  return via;
}
inline std::vector<engine::Vec3> IntoYard2(bool round) {
  using namespace city_map;
  std::vector<engine::Vec3> via = {kHarbourSouthIntoYard, Yard2Eastbound(kYard2GateX + 2.0f),
                                   Yard2SouthRow(kYard2GateX + 16.0f)};
  if (round) {
    via.push_back(Yard2SouthRow(kYard2GateX + kYardTurnIn));
    via.push_back(Yard2NorthRow(kYard2GateX + kYardTurnIn));
  }
  return via;
}

// The avenue's northbound lanes at the market street.
inline void AvenueSignal(const std::string& name) {
  Lights(name, engine::Vec3(city_map::kAvenueX, 0, kMarketZ - 7.0f), headings::kNorth, 6.0f);
}
// The market street's approaches to the harbour road, and the harbour road's at the market
// street.
inline void MarketSignalNorthbound(const std::string& name) {
  Lights(name, engine::Vec3(kHarbourX, 0, kMarketZ - 7.0f), headings::kNorth, 5.0f);
}
inline void MarketSignalSouthbound(const std::string& name) {
  Lights(name, engine::Vec3(kHarbourX, 0, kMarketZ + 7.0f), headings::kSouth, 5.0f);
}
inline void MarketSignalEastbound(const std::string& name) {
  Lights(name, engine::Vec3(kHarbourX - 7.0f, 0, kMarketZ), headings::kEast, 5.0f);
}

// A junction of the harbour road at `z`.
inline void HarbourCrossroads(const std::string& name, float z) {
  roads::Crossroads(name, engine::Vec3(kHarbourX, 0, z), 10.0f, 10.0f, 8.0f);
}

}  // namespace junctions

}  // namespace content::levels::steps
