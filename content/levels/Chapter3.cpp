/*
 * Builds the ten levels of the touring coaches once and hands out one shared, read-only list of
 * them. Each row holds plain data (city, spawn, route, traffic) and a judges function that puts up
 * the signs, lights and zones its intro tells the player about. Route and judges do not refer to
 * each other: they fit together only because both use coordinates of the same city map. Whoever
 * moves a bay, a sign or a zone must therefore check the other two, and the intro text as well.
 */
#include "content/levels/Chapters.h"
#include "content/levels/RowKit.h"
#include "content/levels/Streets.h"
#include "content/levels/Yards.h"
#include "content/roads/Lanes.h"
#include "content/roads/Signs.h"
#include "content/scenes/CityMap.h"
#include "content/scenes/CityProps.h"
#include "content/scenes/Guidance.h"
#include "game/level/GameManager.h"

// The touring coaches are the longest cars of the game, and they turn wide: their routes keep
// to the harbour road's long straights, turn left (into the far side of a junction) and back
// into bays only in a straight line.
namespace content::levels {

namespace {

namespace map = city_map;
using engine::Vec3;
using game::CityScenes;
using game::IntroChars;
using game::SpecialScenes;
using namespace rowkit;
using namespace streets;
using namespace yards;

// A coach leaves the spur's lane just inside the gate and is on the yard's row beyond its near
// bay.
constexpr YardWay kIntoTheYard{.laneIn = 2.0f, .rowIn = 16.0f};

// The unnamed namespace keeps this Rows apart from the one in Chapter4.cpp; without it the two
// would clash at link time. Designated initialisers must follow the order in which LevelRow
// declares its fields, so .special stands between .city and .introChar, and .timeLimit before
// .cars; a field left out keeps its default. Where .cars is filled, its first entry repeats the
// spawn point, so change both together. The judges capture nothing and can run long after this
// function has returned.
std::vector<LevelRow> Rows() {
  std::vector<LevelRow> rows;

  // The number given to a lane is the place along the road, and northbound it grows with the
  // drive. The white bay at 25 lies 23 beyond the yellow one at 2, so a parked coach already
  // stands ahead of the yellow bay and can reverse straight in, with no DrivePast between.
  rows.push_back({
      .level = 1,
      .city = CityScenes::City2_Day,
      .introChar = IntroChars::Dispatch3,
      .intro = "Follow the green arrow through the checkpoints up the dock road and keep under "
               "40. Park in the white bay beyond the crossroads, then back into the yellow bay "
               "behind it. A coach is long: bring all of it into the bay.",
      .spawn = map::HarbourNorthbound(-125),
      .spawnHeading = kNorth,
      .route = {Park(map::HarbourNorthbound(25), kNorth, "Well parked!"),
                BackInto(map::HarbourNorthbound(2), kNorth, "Nice reversing!")},
      .judges =
          [](game::GameManager&) {
            // Listed in driving order: the first is 13 beyond the spawn at -125, the others follow
            // 20 apart.
            guidance::CheckpointRun("Checkpoints",
                                    {map::HarbourNorthbound(-112), map::HarbourNorthbound(-92),
                                     map::HarbourNorthbound(-72), map::HarbourNorthbound(-52)},
                                    5.6f);
            // The zone runs up to the white bay at 25, so it also holds while the coach reverses
            // to 2.
            roads::SpeedLimitZone("HarbourLimit", map::HarbourNorthbound(-100),
                                  map::HarbourNorthbound(25), 40);
          },
      .cars = {},
  });

  // Here the white bay at 50 comes before the yellow one at 69. The DrivePast at 86 brings the
  // coach 17 beyond the yellow bay first; without it the coach would stand short of the bay it has
  // to reverse into.
  rows.push_back({
      .level = 2,
      .city = CityScenes::City2_Day,
      .introChar = IntroChars::Dispatch3,
      .intro = "Come to a full stop at both stop signs up the dock road, the second at the "
               "crossroads, and keep under 40 beyond it. Park in the white bay, drive on past "
               "the yellow bay, then back into it.",
      .spawn = map::HarbourNorthbound(-125),
      .spawnHeading = kNorth,
      .route = {Park(map::HarbourNorthbound(50), kNorth, "Well stopped and parked!"),
                DrivePast(map::HarbourNorthbound(86), kNorth),
                BackInto(map::HarbourNorthbound(69), kNorth, "The visitors can see the quay!")},
      .judges =
          [](game::GameManager&) {
            // Signs on a northbound lane leave .heading out; those on southbound and eastbound
            // lanes name it, as in level 5.
            roads::StopSign("DockStop", {.at = map::HarbourNorthbound(-70)});
            // A northbound coach reaches the crossroads from below, so the sign stands 7 short of
            // kMarketZ; a southbound approach adds the 7 instead.
            roads::StopSign("MarketStop",
                            {.at = map::HarbourNorthbound(map::kMarketZ - 5.0f - 2.0f)});
            // Ends 2 beyond the DrivePast at 86, so the limit holds for the whole manoeuvre.
            roads::SpeedLimitZone("QuayLimit", map::HarbourNorthbound(-5),
                                  map::HarbourNorthbound(88), 40);
          },
      .cars = {},
  });

  // The spawn and the bays are on different streets, so the first Park also gets the turn between
  // them. BackInto needs no such list: from 72 to 52 is a straight reverse of 20 in one lane.
  rows.push_back({
      .level = 3,
      .city = CityScenes::City2_Day,
      .introChar = IntroChars::Dispatch1,
      .intro = "Wait at the red light where the side street meets the dock road, then turn left, "
               "wide, up the dock road. Wait at the next red light too, park in the white bay, "
               "then back into the yellow bay behind it.",
      .spawn = map::MarketEastbound(158),
      .spawnHeading = kEast,
      .route = {Park(map::HarbourNorthbound(72), kNorth, "Green means go. Well done!",
                     {kMarketIntoHarbourNorth}),
                BackInto(map::HarbourNorthbound(52), kNorth, "Nicely backed in!")},
      .judges =
          [](game::GameManager&) {
            Light("MarketSignal", Vec3(map::kHarbourX - 7.0f, 0, map::kMarketZ), kEast, 6.0f);
            // At 35 this light comes before both bays, and reversing to 52 does not bring the
            // coach back to it.
            Light("QuaySignal", Vec3(map::kHarbourX, 0, 35), kNorth, 6.0f);
          },
      .cars = {},
  });

  // Three coaches wait in a row on the avenue; the front one goes to the farthest bay, so that
  // no coach passes one already parked.
  rows.push_back({
      .level = 4,
      .city = CityScenes::City1_Day,
      .introChar = IntroChars::Dispatch3,
      .intro = "Three coaches wait in a row on the avenue, each with a white bay of its own. "
               "Halt at the stop sign before the railway and keep up to at least 30 on the "
               "blue-signed stretch. Park in the farthest bay with the front coach, then park in "
               "the next with the second and park in the nearest with the last.",
      .spawn = map::AvenueNorthbound(-110),
      .spawnHeading = kNorth,
      .route = {Park(map::AvenueNorthbound(62), kNorth, "One coach parked, two to go!"),
                Park(map::AvenueNorthbound(38), kNorth, "Two coaches parked, one to go!"),
                Park(map::AvenueNorthbound(14), kNorth, "All three coaches parked!")},
      .judges =
          [](game::GameManager& gm) {
            // Must come before the zone below, which gets the value at the moment of the call; set
            // later, the zone would be built with whatever the manager held before.
            gm.minSpeedLimit = 30;
            RailwayStop();
            roads::MinimumSpeedZone("AvenueMinimum", map::AvenueNorthbound(-62),
                                    map::AvenueNorthbound(-32), gm.minSpeedLimit);
          },
      .cars = {{"ts_coach_011", map::AvenueNorthbound(-110)},
               {"ts_coach_014", map::AvenueNorthbound(-130)},
               {"ts_dd_002", map::AvenueNorthbound(-150)}},
  });

  // Southbound the numbers fall along the drive: 88 at the spawn, 45 at the stop sign. The left
  // turn then leads east, where they grow, so the white bay at 262 is 15 beyond the yellow one at
  // 247 and no DrivePast is needed.
  rows.push_back({
      .level = 5,
      .city = CityScenes::City2_Day,
      .introChar = IntroChars::Dispatch1,
      .intro = "Come to a full stop at the stop sign, then slow down for the yield sign at the "
               "crossroads and drive on. Indicate left before you turn into the yard road, park "
               "in the white bay there, then back into the yellow bay behind it.",
      .spawn = map::HarbourSouthbound(88),
      .spawnHeading = kSouth,
      .route = {Park(map::Yard2Eastbound(262), kEast, "Well signalled!", {kHarbourIntoSpur2}),
                BackInto(map::Yard2Eastbound(247), kEast, "Tidy reversing!")},
      .judges =
          [](game::GameManager&) {
            roads::StopSign("DockStop", {.at = map::HarbourSouthbound(45), .heading = kSouth});
            roads::YieldSign("MarketYield", {.at = map::HarbourSouthbound(map::kMarketZ + 7.0f),
                                             .heading = kSouth});
            // Goes with the levels whose intro speaks of indicating; levels 3 and 6 turn left too,
            // but their texts ask for no signal and they make no such call. The second argument
            // picks the junction along the dock road.
            HarbourCrossroads("YardCrossroads", map::kYard2Z);
          },
      .cars = {},
  });

  // Westbound the numbers fall: the coach parks at 205, drives past the yellow bay to 163 and
  // reverses 19 to 182.
  rows.push_back({
      .level = 6,
      .city = CityScenes::City2_Day,
      .introChar = IntroChars::Dispatch4,
      .intro = "The side street runs one-way, away from the dock road, and the yard road is no "
               "entry. Wait at the red light at the crossroads, turn left into the side street, "
               "park in the white bay, drive on past the yellow bay, then back into it.",
      .spawn = map::HarbourNorthbound(-125),
      .spawnHeading = kNorth,
      .route = {Park(map::MarketWestbound(205), kWest, "You read the signs right!",
                     {kHarbourIntoMarket}),
                DrivePast(map::MarketWestbound(163), kWest),
                BackInto(map::MarketWestbound(182), kWest, "Well done!")},
      .judges =
          [](game::GameManager&) {
            Light("MarketSignal", Vec3(map::kHarbourX, 0, map::kMarketZ - 7.0f), kNorth, 6.0f);
            // The first point is where one-way traffic enters and the second where it leaves, so
            // this street runs west, away from the dock road; swapping them would turn it round.
            // It reaches to 152, beyond the DrivePast at 163, so the whole manoeuvre lies within
            // it.
            roads::OneWayStreet("MarketOneWay", {Vec3(map::kHarbourX - 5.0f, 0, map::kMarketZ),
                                                 Vec3(152, 0, map::kMarketZ), 10.0f});
            roads::NoEntry("YardNoEntry", {Vec3(map::kHarbourX + 6.0f, 0, map::kYard2Z),
                                           Vec3(map::kYard2GateX - 2.0f, 0, map::kYard2Z), 10.0f});
          },
      .cars = {},
  });

  // The way into the yard belongs to DrivePast, the first entry inside the yard. The coach joins
  // the row at 16, goes on to 30 beyond the gate and then only has to reverse into the bay at
  // kYardBayIn[0].
  rows.push_back({
      .level = 7,
      .city = CityScenes::City2_Day,
      .introChar = IntroChars::Dispatch3,
      .intro = "The visitors board at the quay. Park in the white bay down the dock road, wait "
               "at the red light at the crossroads and indicate left into the yard road. Drive "
               "on past the yellow bay on the right of the station yard, then back into it to "
               "let the visitors out.",
      .spawn = map::HarbourSouthbound(88),
      .spawnHeading = kSouth,
      .route = {Park(map::HarbourSouthbound(40), kSouth, "Next stop, the station!"),
                DrivePast(map::Yard2SouthRow(map::kYard2GateX + 30.0f), kEast,
                          IntoYard2(kIntoTheYard)),
                DropOff(map::Yard2SouthRow(map::kYard2GateX + map::kYardBayIn[0]), kEast,
                        "Everyone is out. Well done!")},
      .judges =
          [](game::GameManager&) {
            Light("MarketSignal", Vec3(map::kHarbourX, 0, map::kMarketZ + 7.0f), kSouth, 6.0f);
            HarbourCrossroads("YardCrossroads", map::kYard2Z);
          },
      .cars = {},
  });

  // Only the second Park carries a turn: the first bay, at 186, is in the spawn's own lane, 28
  // ahead.
  rows.push_back({
      .level = 8,
      .city = CityScenes::City2_Day,
      .introChar = IntroChars::Dispatch1,
      .intro = "Walkers are out, and time is short. Park in the white bay on the side street, "
               "keep under 30 by the zebra crossing, wait at the red light and indicate left up "
               "the dock road. Park in the white bay, drive on past the yellow bay, then back "
               "into it.",
      .spawn = map::MarketEastbound(158),
      .spawnHeading = kEast,
      .route = {Park(map::MarketEastbound(186), kEast, "Mind the walkers!"),
                Park(map::HarbourNorthbound(55), kNorth, "Everyone crossed safely!",
                     {kMarketIntoHarbourNorth}),
                DrivePast(map::HarbourNorthbound(86), kNorth),
                BackInto(map::HarbourNorthbound(70), kNorth, "Well done!")},
      .judges =
          [](game::GameManager&) {
            // Begins 18 beyond the first bay and ends 4 short of kHarbourX. The light below stands
            // 7 short, so the limit still holds while the coach waits and for 3 more as it pulls
            // away.
            roads::SpeedLimitZone("ZebraLimit", Vec3(204, 0, map::kMarketZ),
                                  Vec3(map::kHarbourX - 4.0f, 0, map::kMarketZ), 30, 10.0f);
            Light("MarketSignal", Vec3(map::kHarbourX - 7.0f, 0, map::kMarketZ), kEast, 6.0f);
            HarbourCrossroads("MarketCrossroads", map::kMarketZ);
          },
      .timeLimit = 105,
      .cars = {},
      .trafficCars = 8,
      .walkers = 30,
  });

  // Night rows name a special scene as well as the night city; day rows leave .special out.
  rows.push_back({
      .level = 9,
      .city = CityScenes::City2_Night,
      .special = SpecialScenes::SubwayScene_Night,
      .introChar = IntroChars::Dispatch4,
      .intro = "Come to a full stop at the stop sign at the crossroads and keep under 40 beyond "
               "it. Park in the white bay, drive on past the yellow bay between the parked cars, "
               "then back into it without touching them.",
      .spawn = map::HarbourNorthbound(-125),
      .spawnHeading = kNorth,
      .route = {Park(map::HarbourNorthbound(-62), kNorth, "Well parked!"),
                DrivePast(map::HarbourNorthbound(70), kNorth),
                BackInto(map::HarbourNorthbound(42), kNorth, "A perfect fit!")},
      .judges =
          [](game::GameManager&) {
            roads::StopSign("MarketStop",
                            {.at = map::HarbourNorthbound(map::kMarketZ - 5.0f - 2.0f)});
            roads::SpeedLimitZone("QuayLimit", map::HarbourNorthbound(-5),
                                  map::HarbourNorthbound(80), 40);
            // The yellow bay lies between cars parked in the other lane at its ends.
            const engine::Color grey(0.55f, 0.55f, 0.6f), red(0.6f, 0.1f, 0.1f);
            // The two cars stand 4 to either side of the yellow bay at 42, so a bay that moves
            // must take both with it.
            props::ParkedCar("ParkedCarBehind", map::HarbourSouthbound(38), kSouth, grey, 4.4f);
            props::ParkedCar("ParkedCarAhead", map::HarbourSouthbound(46), kSouth, red, 4.4f);
          },
      .cars = {},
      .trafficCars = 10,
      .walkers = 20,
  });

  // The whole drive stays in one lane, so no entry needs turning points. The judges below are
  // listed in the order the coach meets them.
  rows.push_back({
      .level = 10,
      .city = CityScenes::City2_Night,
      .special = SpecialScenes::SubwayScene_Night,
      .introChar = IntroChars::Dispatch3,
      .intro = "The final test, in time. The visitors board; park in the white bay up the dock "
               "road, stop at the first stop sign, wait at the red light at the crossroads and "
               "drive straight on: indicate only to turn. Keep up to at least 30 past the quay, "
               "stop at the next stop sign, keep under 40, drive on past the yellow bay, then "
               "back into it to let the visitors out.",
      .spawn = map::HarbourNorthbound(-125),
      .spawnHeading = kNorth,
      .route = {Park(map::HarbourNorthbound(-95), kNorth, "All aboard!"),
                DrivePast(map::HarbourNorthbound(88), kNorth),
                DropOff(map::HarbourNorthbound(72), kNorth, "Final test passed. Bravo!")},
      .judges =
          [](game::GameManager& gm) {
            gm.minSpeedLimit = 30;
            roads::StopSign("DockStop", {.at = map::HarbourNorthbound(-60)});
            Light("MarketSignal", Vec3(map::kHarbourX, 0, map::kMarketZ - 7.0f), kNorth, 6.0f);
            // The route goes straight on here, yet the crossroads is still set up, as the intro
            // tells the player to indicate only to turn.
            HarbourCrossroads("MarketCrossroads", map::kMarketZ);
            // Ends at 30, which leaves 28 to brake before the stop sign at 58. The 40 limit starts
            // at 60, so the two speed rules never overlap.
            roads::MinimumSpeedZone("QuayMinimum", map::HarbourNorthbound(8),
                                    map::HarbourNorthbound(30), gm.minSpeedLimit);
            roads::StopSign("QuayStop", {.at = map::HarbourNorthbound(58)});
            // Covers the DrivePast at 88 and the bay at 72; reversing between them stays beyond
            // the stop sign at 58.
            roads::SpeedLimitZone("QuayLimit", map::HarbourNorthbound(60),
                                  map::HarbourNorthbound(92), 40);
          },
      .timeLimit = 115,
      .cars = {},
      .trafficCars = 12,
      .walkers = 20,
  });

  return rows;
}

}  // namespace

const std::vector<LevelRow>& Chapter3Rows() {
  // Built on the first call, and only once even if several threads arrive together. The list lives
  // until the program ends, so callers may keep references to its rows.
  static const std::vector<LevelRow> rows = Rows();
  return rows;
}

}  // namespace content::levels
