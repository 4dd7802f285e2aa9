/*
 * Lays out ten levels for the buses: seven in the city with the avenue, the market street and the
 * first yard, three in the one with the dock road. Routes are lists of stops, and a stop on
 * another street carries the points of the turn that leads to it. Those points come from shared
 * helpers, and are joined here when a single stop lies two turns away. Each level's judges then
 * place signs, lights and zones along that same way, and the finished list is built once and
 * shared by all callers.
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

// The crazy buses are short and quick, and their timetable never waits: most levels run against
// the clock, day and night by turns, and the buses turn right into the market street as well.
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

// A bus leaves the spur's lane just inside the gate and is on the yard's row short of its near
// bay; or drives on round the yard's far end.
constexpr YardWay kIntoTheYard{.laneIn = 2.0f, .rowIn = 14.0f};
// For the levels that end at the yard's west row, which is driven southwards: the bus enters
// heading north and has to come round the far end to face that way. Levels 7 and 10 use it.
constexpr YardWay kRoundTheYard{.laneIn = 2.0f, .rowIn = 14.0f, .round = true};

// From the avenue into the side street and on into the yard, round its far end.
std::vector<Vec3> AvenueToYardRound() {
  // Starts from the right turn off the avenue and appends the yard's points after it. The order
  // matters, as the points are listed the way they are driven. Level 10 needs the joined list
  // because it has no stop in the market street; level 7 parks there and so gives each half to its
  // own route entry.
  std::vector<Vec3> via = WideRightIntoMarket();
  for (const Vec3& p : IntoYard1(kRoundTheYard)) via.push_back(p);
  return via;
}

// The stop line on the avenue before the market street.
constexpr float kAvenueMarketLineZ = map::kMarketZ - 7.0f;

// Each push_back is one level, numbered in the order of the list. Levels with a clock set
// .timeLimit and say "in time" in the intro; 1, 2 and 8 have neither. Texts, route and judges
// repeat the same facts by hand, such as a limit of 40, so a change to one has to be carried into
// the others.
std::vector<LevelRow> Rows() {
  std::vector<LevelRow> rows;

  // The right turn belongs to the first Park, as the spawn is on the avenue and the bay on the
  // market street. After that everything is in one eastbound lane: park at 58, drive on to 95,
  // reverse 19 to 76.
  rows.push_back({
      .level = 1,
      .city = CityScenes::City1_Day,
      .introChar = IntroChars::Dispatch4,
      .intro = "Follow the green arrow through the checkpoints up the avenue and keep under 40 "
               "to the side street. Turn right into it, park in the white bay, drive on past the "
               "yellow bay, then back into it.",
      .spawn = map::AvenueNorthbound(-150),
      .spawnHeading = kNorth,
      .route = {Park(map::MarketEastbound(58), kEast, "Well parked!", WideRightIntoMarket()),
                DrivePast(map::MarketEastbound(95), kEast),
                BackInto(map::MarketEastbound(76), kEast, "Nice reversing!")},
      .judges =
          [](game::GameManager&) {
            // Starts 15 beyond the spawn. The points must stay in driving order and short of the
            // turn into the market street.
            guidance::CheckpointRun("Checkpoints",
                                    {map::AvenueNorthbound(-135), map::AvenueNorthbound(-115),
                                     map::AvenueNorthbound(-65), map::AvenueNorthbound(-40)},
                                    6.0f);
            // Starts between the second and third checkpoints and ends at -25, so the bus is under
            // the limit as it comes up to the side street.
            roads::SpeedLimitZone("AvenueLimit", map::AvenueNorthbound(-80),
                                  map::AvenueNorthbound(-25), 40);
          },
      .cars = {},
  });

  // Both bays are entered forwards, so there is no DrivePast or BackInto. The second Park starts
  // from the market street and therefore carries only the way into the yard; kYardBayIn[1] is the
  // far bay.
  rows.push_back({
      .level = 2,
      .city = CityScenes::City1_Night,
      .special = SpecialScenes::SubwayScene_Night,
      .introChar = IntroChars::Dispatch4,
      .intro = "Come to a full stop at each stop sign: before the railway, at the side street "
               "and before the yard. Turn right into the side street and park in the white bay, "
               "then turn left into the yard and park in the far white bay on its right.",
      .spawn = map::AvenueNorthbound(-150),
      .spawnHeading = kNorth,
      .route = {Park(map::MarketEastbound(62), kEast, "Well stopped!", WideRightIntoMarket()),
                Park(map::Yard1EastRow(map::kYard1GateZ + map::kYardBayIn[1]), kNorth,
                     "Safe and sound in the yard!", IntoYard1(kIntoTheYard))},
      .judges =
          [](game::GameManager&) {
            RailwayStop();
            // The one place that reads kAvenueMarketLineZ. The lights of levels 3, 4, 7, 8 and 10
            // work out kMarketZ - 7.0f themselves, so moving the line means changing them too.
            roads::StopSign("MarketStop", {.at = map::AvenueNorthbound(kAvenueMarketLineZ)});
            // The lane into the yard runs north, so the sign stands 6 below the gate and needs no
            // .heading.
            roads::StopSign("GateStop", {.at = map::Yard1Northbound(map::kYard1GateZ - 6.0f)});
          },
      .cars = {},
  });

  // The yellow bay at 120 lies beyond the white one at 92, so the bus first goes on to 138 and
  // then reverses 18.
  rows.push_back({
      .level = 3,
      .city = CityScenes::City1_Day,
      .introChar = IntroChars::Dispatch2,
      .intro = "In time. Wait at the red light at the side street, turn right into it and wait "
               "at the next red light too. Park in the white bay, drive on past the yellow bay, "
               "then back into it.",
      .spawn = map::AvenueNorthbound(-150),
      .spawnHeading = kNorth,
      .route = {Park(map::MarketEastbound(92), kEast, "Right on time!", WideRightIntoMarket()),
                DrivePast(map::MarketEastbound(138), kEast),
                BackInto(map::MarketEastbound(120), kEast, "Well done!")},
      .judges =
          [](game::GameManager&) {
            AvenueLight("MarketSignal", map::kMarketZ - 7.0f);
            // Stands at 60, after the turn and 32 before the white bay, so the bus meets it in the
            // market street with room to pull away and park.
            Light("ShopsSignal", Vec3(60, 0, map::kMarketZ), kEast, 6.0f);
          },
      .timeLimit = 130,
      .cars = {},
  });

  // Spawns at -155 rather than the -150 of levels 1, 2, 3 and 7. The first minimum-speed stretch
  // starts at -140, so the bus has 15 instead of 10 to get up to speed. Level 10 does the same for
  // the same stretch.
  rows.push_back({
      .level = 4,
      .city = CityScenes::City1_Night,
      .special = SpecialScenes::SubwayScene_Night,
      .introChar = IntroChars::Dispatch4,
      .intro = "In time, and never below 30 on the blue-signed stretches. Halt at the stop sign "
               "before the railway, wait at the red light at the side street and turn right. "
               "Park in the white bay, then turn left into the yard and park in the far white "
               "bay on its right.",
      .spawn = map::AvenueNorthbound(-155),
      .spawnHeading = kNorth,
      .route = {Park(map::MarketEastbound(98), kEast, "Keep it moving!", WideRightIntoMarket()),
                Park(map::Yard1EastRow(map::kYard1GateZ + map::kYardBayIn[1]), kNorth,
                     "Right on schedule!", IntoYard1(kIntoTheYard))},
      .judges =
          [](game::GameManager& gm) {
            // Three zones below take this value as they are built, so it has to be set first.
            gm.minSpeedLimit = 30;
            roads::MinimumSpeedZone("SouthMinimum", map::AvenueNorthbound(-140),
                                    map::AvenueNorthbound(-120), gm.minSpeedLimit);
            RailwayStop();
            // Lies beyond the railway stop and ends at -48, so the bus may slow down again before
            // the red light at the side street.
            roads::MinimumSpeedZone("AvenueMinimum", map::AvenueNorthbound(-70),
                                    map::AvenueNorthbound(-48), gm.minSpeedLimit);
            AvenueLight("MarketSignal", map::kMarketZ - 7.0f);
            // Ends at 72, 26 before the white bay at 98, which leaves room to brake for it outside
            // the stretch.
            roads::MinimumSpeedZone("MarketMinimum", map::MarketEastbound(54),
                                    map::MarketEastbound(72), gm.minSpeedLimit);
          },
      .timeLimit = 125,
      .cars = {},
  });

  // Starts on the side street and turns left, so the first Park takes the turn. On the dock road
  // the bus parks at 35, goes on to 84 and reverses 20 to 64.
  rows.push_back({
      .level = 5,
      .city = CityScenes::City2_Day,
      .introChar = IntroChars::Dispatch2,
      .intro = "In time. Come to a full stop at the stop sign on the side street, slow down for "
               "the yield sign at its end, indicate left and turn up the dock road. Park in the "
               "white bay, drive on past the yellow bay, then back into it.",
      .spawn = map::MarketEastbound(158),
      .spawnHeading = kEast,
      .route = {Park(map::HarbourNorthbound(35), kNorth, "Well signalled!",
                     {kMarketIntoHarbourNorth}),
                DrivePast(map::HarbourNorthbound(84), kNorth),
                BackInto(map::HarbourNorthbound(64), kNorth, "Well done!")},
      .judges =
          [](game::GameManager&) {
            // The market street runs along x, so 180 is an x position, 22 beyond the spawn at 158,
            // and the eastbound heading has to be given.
            roads::StopSign("StreetStop", {.at = map::MarketEastbound(180), .heading = kEast});
            roads::YieldSign("MarketYield",
                             {.at = map::MarketEastbound(map::kHarbourX - 7.0f), .heading = kEast});
            HarbourCrossroads("MarketCrossroads", map::kMarketZ);
          },
      .timeLimit = 105,
      .cars = {},
  });

  // The bus passes the market street and turns at the next junction, into the yard road. Only that
  // second Park has a turn, and neither bay is reversed into. The 75 on the clock is the shortest
  // of the chapter.
  rows.push_back({
      .level = 6,
      .city = CityScenes::City2_Night,
      .special = SpecialScenes::SubwayScene_Night,
      .introChar = IntroChars::Dispatch4,
      .intro = "In time. The side street runs one-way towards the dock road: do not turn into "
               "it. Park in the white bay down the dock road, wait at the red light, then "
               "indicate left into the one-way yard road and park in the white bay there.",
      .spawn = map::HarbourSouthbound(85),
      .spawnHeading = kSouth,
      .route = {Park(map::HarbourSouthbound(20), kSouth, "Well parked!"),
                Park(map::Yard2Eastbound(259), kEast, "You read the signs right!",
                     {kHarbourIntoSpur2})},
      .judges =
          [](game::GameManager&) {
            Light("MarketSignal", Vec3(map::kHarbourX, 0, map::kMarketZ + 7.0f), kSouth, 6.0f);
            // Runs from 152 towards the dock road, so a bus turning in from there would be going
            // against it.
            roads::OneWayStreet("MarketOneWay",
                                {Vec3(152, 0, map::kMarketZ),
                                 Vec3(map::kHarbourX - 5.0f, 0, map::kMarketZ), 10.0f});
            // Runs from the dock road to the gate, the way the bus goes, so the left turn into it
            // is allowed while the one into the market street is not.
            roads::OneWayStreet("YardOneWay",
                                {Vec3(map::kHarbourX + 6.0f, 0, map::kYard2Z),
                                 Vec3(map::kYard2GateX - 2.0f, 0, map::kYard2Z), 10.0f});
            HarbourCrossroads("YardCrossroads", map::kYard2Z);
          },
      .timeLimit = 75,
      .cars = {},
      .trafficCars = 8,
  });

  // Each leg carries the turn that starts it: none up the avenue, the right turn to the market
  // bay, then the way round the yard. On the west row the bus heads south and the numbers fall, so
  // it passes the lay-by at 24 beyond the gate, goes on to 10 and reverses 14.
  rows.push_back({
      .level = 7,
      .city = CityScenes::City1_Day,
      .introChar = IntroChars::Dispatch2,
      .intro = "In time. The passengers board; halt at the stop sign before the railway and park "
               "in the white bay up the avenue. Wait at the red light, turn right and park in "
               "the white bay on the side street, then turn left into the yard and drive round "
               "its far end, on past the yellow lay-by at the station. Back into it to let the "
               "passengers out.",
      .spawn = map::AvenueNorthbound(-150),
      .spawnHeading = kNorth,
      .route = {Park(map::AvenueNorthbound(-52), kNorth, "Next stop, the market!"),
                Park(map::MarketEastbound(70), kEast, "Next stop, the station!",
                     WideRightIntoMarket()),
                DrivePast(map::Yard1WestRow(map::kYard1GateZ + 10.0f), kSouth,
                          IntoYard1(kRoundTheYard)),
                DropOff(map::Yard1WestRow(map::kYard1GateZ + 24.0f), kSouth,
                        "Everyone is out. Well done!")},
      .judges =
          [](game::GameManager&) {
            RailwayStop();
            AvenueLight("MarketSignal", map::kMarketZ - 7.0f);
          },
      .timeLimit = 190,
      .cars = {},
      .trafficCars = 10,
      .walkers = 10,
  });

  // Two buses wait in a row on the avenue; the front one goes to the farther bay.
  rows.push_back({
      .level = 8,
      .city = CityScenes::City1_Night,
      .special = SpecialScenes::SubwayScene_Night,
      .introChar = IntroChars::Dispatch4,
      .intro = "Walkers are out tonight. Two buses wait in a row on the avenue, each with a "
               "white bay of its own on the side street. Keep under 30 by the zebra crossings, "
               "wait at the red light and turn right. Park in the farther bay with the front "
               "bus, then park in the nearer with the other.",
      .spawn = map::AvenueNorthbound(-120),
      .spawnHeading = kNorth,
      .route = {Park(map::MarketEastbound(82), kEast, "One bus parked, one to go!",
                     WideRightIntoMarket()),
                Park(map::MarketEastbound(55), kEast, "Both buses parked!", WideRightIntoMarket())},
      .judges =
          [](game::GameManager&) {
            // The light and both limits judge either bus, since each drives the same way from the
            // avenue. That is also why both Park entries carry the full right turn. The front bus
            // takes the bay at 82, so the second can stop at 55 without passing it.
            AvenueLight("MarketSignal", map::kMarketZ - 7.0f);
            roads::SpeedLimitZone("CrossingLimit", map::AvenueNorthbound(-50),
                                  map::AvenueNorthbound(-23), 30);
            // Ends at 40, 15 before the nearer bay, so parking itself is not under the limit.
            roads::SpeedLimitZone("MarketLimit", Vec3(7, 0, map::kMarketZ),
                                  Vec3(40, 0, map::kMarketZ), 30, 10.0f);
          },
      .cars = {{"kr_bus_031", map::AvenueNorthbound(-120)},
               {"kr_bus_033", map::AvenueNorthbound(-138)}},
      .trafficCars = 10,
      .walkers = 40,
  });

  // The first bay is on the near side of the crossroads and the yellow one beyond it. The
  // DrivePast at 66 puts the bus 21 beyond the bay at 45, still inside the limit that ends at 75.
  rows.push_back({
      .level = 9,
      .city = CityScenes::City2_Day,
      .introChar = IntroChars::Dispatch2,
      .intro = "In time. Come to a full stop at the stop sign at the crossroads and keep under "
               "40 beyond it. Park in the white bay, drive on past the yellow bay between the "
               "parked cars, then back into it without touching them.",
      .spawn = map::HarbourNorthbound(-125),
      .spawnHeading = kNorth,
      .route = {Park(map::HarbourNorthbound(-62), kNorth, "Well parked!"),
                DrivePast(map::HarbourNorthbound(66), kNorth),
                BackInto(map::HarbourNorthbound(45), kNorth, "A perfect fit!")},
      .judges =
          [](game::GameManager&) {
            roads::StopSign("MarketStop", {.at = map::HarbourNorthbound(map::kMarketZ - 7.0f)});
            roads::SpeedLimitZone("QuayLimit", map::HarbourNorthbound(-5),
                                  map::HarbourNorthbound(75), 40);
            // The yellow bay lies between the kerb and cars parked in the other lane.
            const engine::Color blue(0.15f, 0.3f, 0.6f), white(0.85f, 0.85f, 0.85f);
            // The cars stand 3.5 to either side of the bay's centre at 45, a little closer
            // together than the pair in Chapter 3, which are 4 to either side. Move them with the
            // bay.
            props::ParkedCar("ParkedCarBehind", map::HarbourSouthbound(41.5f), kSouth, blue, 4.4f);
            props::ParkedCar("ParkedCarAhead", map::HarbourSouthbound(48.5f), kSouth, white, 4.4f);
          },
      .timeLimit = 105,
      .cars = {},
      .trafficCars = 12,
      .walkers = 20,
  });

  // The DrivePast covers everything from the avenue to the yard's west row in one go, so it takes
  // the joined list. The signs on the way are not route entries; only the judges below look after
  // them.
  rows.push_back({
      .level = 10,
      .city = CityScenes::City1_Night,
      .special = SpecialScenes::SubwayScene_Night,
      .introChar = IntroChars::Dispatch4,
      .intro = "The final test, in time. The passengers board; keep up to at least 30 on the "
               "blue-signed stretch, halt at the stop sign before the railway and park in the "
               "white bay up the avenue. Wait at the red light, indicate right into the side "
               "street and keep under 30. Slow down for the yield sign before the yard, stop at "
               "the next stop sign, drive round the yard's far end, on past the yellow lay-by at "
               "the station, then back into it to let the passengers out.",
      .spawn = map::AvenueNorthbound(-155),
      .spawnHeading = kNorth,
      .route = {Park(map::AvenueNorthbound(-52), kNorth, "Nearly there!"),
                DrivePast(map::Yard1WestRow(map::kYard1GateZ + 10.0f), kSouth, AvenueToYardRound()),
                DropOff(map::Yard1WestRow(map::kYard1GateZ + 24.0f), kSouth,
                        "Final test passed. Bravo!")},
      .judges =
          [](game::GameManager& gm) {
            gm.minSpeedLimit = 30;
            roads::MinimumSpeedZone("SouthMinimum", map::AvenueNorthbound(-140),
                                    map::AvenueNorthbound(-120), gm.minSpeedLimit);
            RailwayStop();
            AvenueLight("MarketSignal", map::kMarketZ - 7.0f);
            // Set up here because the intro asks for a signal before the right turn; levels 1 to
            // 4, 7 and 8 make the same turn without asking for one and without this call.
            AvenueCrossroads("MarketCrossroads", 8.0f);
            // Twice as far as in level 8 and more: it ends at 80, 16 before the yield sign, so the
            // bus is already slow when it nears the yard.
            roads::SpeedLimitZone("MarketLimit", Vec3(7, 0, map::kMarketZ),
                                  Vec3(80, 0, map::kMarketZ), 30, 10.0f);
            roads::YieldSign("SpurYield", {.at = map::MarketEastbound(96), .heading = kEast});
            // The last sign on the way: the bus meets it after the yield sign and before the gate,
            // and then goes round the yard.
            roads::StopSign("GateStop", {.at = map::Yard1Northbound(map::kYard1GateZ - 6.0f)});
          },
      .timeLimit = 190,
      .cars = {},
      .trafficCars = 14,
      .walkers = 25,
  });

  return rows;
}

}  // namespace

const std::vector<LevelRow>& Chapter4Rows() {
  // Both chapters use the same pattern, but each has its own list, built when its own function is
  // first called. Rows must not call Chapter4Rows, as entering a static's initialiser again from
  // within itself is undefined behaviour.
  static const std::vector<LevelRow> rows = Rows();
  return rows;
}

}  // namespace content::levels
