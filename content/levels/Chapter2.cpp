/*
 * Supplies the second chapter as a table of ten rows, each pairing plain data (city, spawn point,
 * riders, traffic) with a route and a judges function. The route lists the steps in driving order,
 * built from helpers such as Park, DrivePast and BackInto, while the judges lambda places the
 * signs, lights, parked cars and speed zones along it. The two are tied only by coordinates, so
 * moving a bay means checking the judges and the intro text of the same row. The table is built
 * once and handed out by reference.
 */
#include "content/levels/Chapters.h"
#include "content/levels/RowKit.h"
#include "content/levels/Streets.h"
#include "content/roads/Lanes.h"
#include "content/roads/Signals.h"
#include "content/roads/Signs.h"
#include "content/scenes/CityMap.h"
#include "content/scenes/CityProps.h"
#include "content/scenes/Guidance.h"
#include "game/level/GameManager.h"

namespace content::levels {

namespace {

using engine::Vec3;
using game::CityScenes;
using game::IntroChars;
using game::SpecialScenes;
namespace map = city_map;
using namespace rowkit;
using namespace streets;

// Private to this file: Chapter1.cpp defines the same name with the same values, so a change here
// recolours only this chapter's parked cars.
const engine::Color kParkedGrey(0.55f, 0.6f, 0.7f);

// The light before the market crossroads, its line far enough back that a car turning right
// there keeps clear of its pole on the corner.
void MarketSignal() { AvenueLight("MarketSignal", map::kMarketZ - 11.0f); }

}  // namespace

// The table is a function-local static, so it is built on the first call, once even if several
// threads arrive together, and later calls return the same vector. Building it only stores the
// judges lambdas; what they place appears when one of them is called with a GameManager.
const std::vector<LevelRow>& Chapter2Rows() {
  // Fields left out keep the defaults of LevelRow, and those written must follow its declaration
  // order, as designated initialisers require. Positions run along the road: driving north raises
  // z, driving east raises x, driving west lowers it. A bay to back into therefore lies behind the
  // point before it: level 6 drives west past x = 216 to 204, then reverses 12 to 216. A step that
  // starts with a turn onto another road carries that turn's constant, such as kAvenueIntoMarket;
  // steps that stay on the road carry none. Rows with Riders::WalkIn end in a DropOff.
  static const std::vector<LevelRow> rows = {
      {
          .level = 1,
          .city = CityScenes::City1_Day,
          .special = SpecialScenes::SubwayScene_Day,
          .introChar = IntroChars::Dispatch2,
          .intro = "Follow the green arrow through the checkpoints up the avenue and park in the "
                   "white bay. Turn right into the side street and park in the white bay "
                   "there, then drive past the yellow bay beyond it and back into it.",
          .spawn = map::AvenueNorthbound(-125),
          .route =
              {
                  Park(map::AvenueNorthbound(-45), kNorth, "Well parked!"),
                  Park(map::MarketEastbound(45), kEast, "Well parked!", {kAvenueIntoMarket}),
                  DrivePast(map::MarketEastbound(85), kEast),
                  BackInto(map::MarketEastbound(65), kEast, "Nice reversing!"),
              },
          .judges =
              [](game::GameManager&) {
                // The bus starts at -125 and parks at -45, so the checkpoints come 10, 30 and 55
                // along in the order listed, and the last leaves 25 to slow down for the bay.
                guidance::CheckpointRun("Checkpoints",
                                        {map::AvenueNorthbound(-115), map::AvenueNorthbound(-95),
                                         map::AvenueNorthbound(-70)},
                                        5.6f);
              },
          .riders = Riders::Aboard,
          .trafficCars = 6,
          .walkers = 8,
      },
      {
          .level = 2,
          .city = CityScenes::City2_Day,
          .special = SpecialScenes::SubwayScene_Day,
          .introChar = IntroChars::Dispatch2,
          .intro = "Come to a full stop at each of the three stop signs along the main road. "
                   "Park in the white bay between the first two, then turn left into the side "
                   "street and park in the white bay there.",
          .spawn = map::HarbourNorthbound(-122),
          .route =
              {
                  Park(map::HarbourNorthbound(-75), kNorth, "Well parked!"),
                  Park(map::MarketWestbound(207), kWest, "Every stop made!", {kHarbourIntoMarket}),
              },
          .judges =
              [](game::GameManager&) {
                // The bay at -75 has to stay between this line and the middle one at -55, as the
                // intro promises. Only .at is given, which keeps the sign's other fields at their
                // defaults; the eastbound signs in this file go through Line with kEast instead.
                roads::StopSign("HarbourStopSouth", {.at = map::HarbourNorthbound(-97)});
                roads::StopSign("HarbourStopMiddle", {.at = map::HarbourNorthbound(-55)});
                // The last stop comes 29 after the middle one and before the left turn into the
                // side street.
                roads::StopSign("HarbourStopNorth", {.at = map::HarbourNorthbound(-26)});
              },
          .riders = Riders::Aboard,
          .trafficCars = 6,
          .walkers = 8,
      },
      {
          .level = 3,
          .city = CityScenes::City1_Day,
          .special = SpecialScenes::SubwayScene_Day,
          .introChar = IntroChars::Dispatch3,
          .intro = "Park in the white bay ahead. Wait at the crossroads' red light until it "
                   "turns green, indicate right and turn into the side street; park in the "
                   "white bay there, wait at the next light and park in the white bay beyond it.",
          .spawn = map::AvenueNorthbound(-120),
          .route =
              {
                  Park(map::AvenueNorthbound(-70), kNorth, "Well parked!"),
                  Park(map::MarketEastbound(45), kEast, "Well parked!", {kAvenueIntoMarket}),
                  Park(map::MarketEastbound(125), kEast, "Green means go!"),
              },
          .judges =
              [](game::GameManager&) {
                MarketSignal();
                // Judges the indicators at the crossing the light controls, so the player has to
                // satisfy both: wait for green, and indicate right for the turn.
                AvenueCrossroads("MarketCrossroads", 6.0f);
                // x = 80 falls between the bays at 45 and 125, leaving 35 to pull away and stop
                // again, then 45 to the last bay. The position uses kMarketZ itself, whereas the
                // bays go through MarketEastbound.
                Light("MarketEastSignal", {80, 0, map::kMarketZ}, kEast);
              },
          .riders = Riders::Aboard,
          .trafficCars = 8,
          .walkers = 10,
      },
      {
          .level = 4,
          .city = CityScenes::City2_Day,
          .special = SpecialScenes::SubwayScene_Day,
          .introChar = IntroChars::Dispatch2,
          .intro = "Park in the white bay in the side street, stop at the stop sign and turn "
                   "left up the main road. Keep at 30 or more through the speed check, park "
                   "in the white bay beyond it, then back into the yellow bay behind you.",
          .spawn = map::MarketEastbound(168),
          .spawnHeading = 90,
          .route =
              {
                  Park(map::MarketEastbound(200), kEast, "Well parked!"),
                  Park(map::HarbourNorthbound(75), kNorth, "Well parked!",
                       {kMarketIntoHarbourNorth}),
                  BackInto(map::HarbourNorthbound(58), kNorth, "Nice reversing!"),
              },
          .judges =
              [](game::GameManager& gm) {
                // Comes 22 after the bay at x = 200 and before the left turn that the next step
                // takes.
                roads::StopSign("MarketStop", Line(map::MarketEastbound(222), kEast));
                // The 30 stands here, in the zone below and in the intro text, and nothing links
                // the three, so change them together. The same holds for level 10.
                gm.minSpeedLimit = 30;
                // The bus has to be up to speed by z = 10, soon after its turn. The zone's end at
                // 40 leaves 35 to brake for the bay at 75, and the reversing bay at 58 lies 18
                // past that end, so backing up slowly stays out of the check.
                roads::MinimumSpeedZone("SpeedCheck", map::HarbourNorthbound(10),
                                        map::HarbourNorthbound(40), 30, 5.0f);
              },
          .riders = Riders::Aboard,
          .trafficCars = 8,
          .walkers = 10,
      },
      {
          .level = 5,
          .city = CityScenes::City1_Day,
          .special = SpecialScenes::SubwayScene_Day,
          .introChar = IntroChars::Dispatch4,
          .intro = "Park in the white bay ahead. Slow down at the yield sign, indicate right at "
                   "the crossroads and park in the white bay in the side street. Slow down at "
                   "the next yield sign, indicate left and turn up the yard lane to park in the "
                   "white bay there.",
          .spawn = map::AvenueNorthbound(-75),
          .route =
              {
                  Park(map::AvenueNorthbound(-55), kNorth, "Well parked!"),
                  Park(map::MarketEastbound(55), kEast, "Nicely indicated!", {kAvenueIntoMarket}),
                  Park(map::Yard1Northbound(8), kNorth, "Well done!", {kMarketIntoSpur1}),
              },
          .judges =
              [](game::GameManager&) {
                // Lies 25 past the bay at -55, so the bus has parked before it meets the sign.
                roads::YieldSign("MarketYield", {.at = map::AvenueNorthbound(-30)});
                AvenueCrossroads("MarketCrossroads", 6.0f);
                roads::YieldSign("YardYield", Line(map::MarketEastbound(95), kEast));
                // Each of the route's two turns has a crossroads judge of its own; this one covers
                // the left turn into the yard lane, the one above the right turn off the avenue.
                Spur1Crossroads("YardCrossroads", 6.0f);
              },
          .riders = Riders::Aboard,
          .trafficCars = 8,
          .walkers = 12,
      },
      {
          .level = 6,
          .city = CityScenes::City2_Day,
          .special = SpecialScenes::SubwayScene_Day,
          .introChar = IntroChars::Dispatch3,
          .intro = "It is raining. Park in the white bay ahead. Do not turn into the yard lane on "
                   "the right: it is no entry. Stop at the stop sign, turn left into the side "
                   "street, one-way away from the main road, drive past the yellow bay and "
                   "back into it.",
          .spawn = map::HarbourNorthbound(-120),
          .route =
              {
                  Park(map::HarbourNorthbound(-85), kNorth, "Well parked!"),
                  DrivePast(map::MarketWestbound(204), kWest, {kHarbourIntoMarket}),
                  BackInto(map::MarketWestbound(216), kWest, "Right way round!"),
              },
          .judges =
              [](game::GameManager&) {
                roads::StopSign("HarbourStop", {.at = map::HarbourNorthbound(-27)});
                // The intro's no-entry lane and one-way street rest on this call. The route keeps
                // the bus facing west all along the side street, even while it reverses from 204
                // to 216.
                SecondCityOneWays();
              },
          .riders = Riders::Aboard,
          .trafficCars = 8,
          .walkers = 12,
          .raining = true,
      },
      {
          .level = 7,
          .city = CityScenes::City1_Night,
          .special = SpecialScenes::SubwayScene_Night,
          .introChar = IntroChars::Dispatch4,
          .intro = "Your passengers get in as the level opens. Stop at the stop sign before the "
                   "railway and park in the white bay. Wait at the red light until it turns "
                   "green, indicate right, drive past the yellow bay in the side street and back "
                   "into it to let them out.",
          .spawn = map::AvenueNorthbound(-120),
          .route =
              {
                  Park(map::AvenueNorthbound(-60), kNorth, "Well parked!"),
                  DrivePast(map::MarketEastbound(75), kEast, {kAvenueIntoMarket}),
                  DropOff(map::MarketEastbound(55), kEast, "Everyone is out. Well done!"),
              },
          .judges =
              [](game::GameManager&) {
                // The calls follow the order of the drive: railway, light, crossroads.
                RailwayStop();
                MarketSignal();
                AvenueCrossroads("MarketCrossroads", 6.0f);
              },
          .riders = Riders::WalkIn,
          .trafficCars = 10,
          .walkers = 12,
      },
      {
          .level = 8,
          .city = CityScenes::City2_Night,
          .special = SpecialScenes::SubwayScene_Night,
          .introChar = IntroChars::Dispatch2,
          .intro = "Watch for walkers at the zebra crossings and let them cross. Park in the "
                   "white bay ahead, wait at the red light until it turns green, turn left into "
                   "the side street past the crossing, drive past the yellow bay and back "
                   "into it.",
          .spawn = map::HarbourNorthbound(-124),
          .route =
              {
                  Park(map::HarbourNorthbound(-70), kNorth, "Well parked!"),
                  DrivePast(map::MarketWestbound(204), kWest, {kHarbourIntoMarket}),
                  BackInto(map::MarketWestbound(214), kWest, "Safely past the crossing!"),
              },
          .judges =
              [](game::GameManager&) {
                // The light is 40 past the bay at -70, and its x is kHarbourX itself rather than a
                // lane point from HarbourNorthbound.
                Light("HarbourSignal", {map::kHarbourX, 0, -30.0f}, kNorth);
              },
          .riders = Riders::Aboard,
          .trafficCars = 10,
          .walkers = 20,
      },
      {
          .level = 9,
          .city = CityScenes::City1_Day,
          .special = SpecialScenes::SubwayScene_Day,
          .introChar = IntroChars::Dispatch3,
          .intro = "It is raining. Stop at the stop sign before the railway and park in the "
                   "white bay. Drive past the yellow bay between the parked cars and back into "
                   "it without touching them, then turn right into the side street and park "
                   "in the white bay there.",
          .spawn = map::AvenueNorthbound(-125),
          .route =
              {
                  Park(map::AvenueNorthbound(-70), kNorth, "Well parked!"),
                  DrivePast(map::AvenueNorthbound(-24), kNorth),
                  BackInto(map::AvenueNorthbound(-40), kNorth, "Nice reversing!"),
                  Park(map::MarketEastbound(70), kEast, "Well done!", {kAvenueIntoMarket}),
              },
          .judges =
              [](game::GameManager&) {
                RailwayStop();
                // Both cars stand at z = -40, level with the BackInto bay, so they must move with
                // it. Their x values are literals, not taken from the lane: 0.3 and 7.6 put the
                // centres 7.3 apart, tighter than the 8.15 of level 9 in Chapter1.cpp.
                props::ParkedCar("ParkedLeft", {0.3f, 0, -40}, kNorth, kParkedGrey);
                props::ParkedCar("ParkedRight", {7.6f, 0, -40}, kNorth, kParkedGrey);
              },
          .riders = Riders::Aboard,
          .trafficCars = 10,
          .walkers = 14,
          .raining = true,
      },
      {
          .level = 10,
          .city = CityScenes::City2_Day,
          .special = SpecialScenes::SubwayScene_Day,
          .introChar = IntroChars::Dispatch4,
          .intro = "The final test, to finish in time. Your passengers get in as the level "
                   "opens. Stop at the stop sign, keep at 30 or more through the speed check and "
                   "park in the white bay, then keep under 40 to the red light. Do not turn into "
                   "the yard lane: it is no entry. Turn left into the one-way side street, "
                   "watch for walkers at the crossing, drive past the yellow bay between the "
                   "parked cars and back into it to let them out.",
          .spawn = map::HarbourNorthbound(-124),
          .route =
              {
                  Park(map::HarbourNorthbound(-52), kNorth, "Well parked!"),
                  DrivePast(map::MarketWestbound(203), kWest, {kHarbourIntoMarket}),
                  DropOff(map::MarketWestbound(214), kWest, "Everyone is out. You passed!"),
              },
          .judges =
              [](game::GameManager& gm) {
                // Only 12 ahead of the spawn at -124. From this full stop the bus has 22 to reach
                // 30 before the speed check starts at -90.
                roads::StopSign("HarbourStop", {.at = map::HarbourNorthbound(-112)});
                gm.minSpeedLimit = 30;
                // A short check, 10 long against 30 in level 4. It ends 28 before the bay at -52
                // and well before the upper limit begins at -45, so the two speed rules do not
                // overlap.
                roads::MinimumSpeedZone("SpeedCheck", map::HarbourNorthbound(-90),
                                        map::HarbourNorthbound(-80), 30, 5.0f);
                // Starts 7 past the bay and ends 3 short of the light at -30, so it covers the
                // approach to the red light.
                roads::SpeedLimitZone("HarbourLimit", map::HarbourNorthbound(-45),
                                      map::HarbourNorthbound(-33), 40, 5.0f);
                Light("HarbourSignal", {map::kHarbourX, 0, -30.0f}, kNorth);
                SecondCityOneWays();
                // The offsets are added to the lane point, so the cars follow the lane, but the
                // 214 is repeated from the DropOff and has to change with it. Facing west, lower z
                // is on the left, hence the negative offset here.
                props::ParkedCar("ParkedLeft", map::MarketWestbound(214) + Vec3(0, 0, -2.7f), kWest,
                                 kParkedGrey);
                // With 2.7 on the other side, the centres are 6.3 apart, 1.0 less than in level 9.
                // The lane point is not midway: the left car is 0.9 nearer to it.
                props::ParkedCar("ParkedRight", map::MarketWestbound(214) + Vec3(0, 0, 3.6f), kWest,
                                 kParkedGrey);
              },
          .riders = Riders::WalkIn,
          .timeLimit = 85,
          .trafficCars = 12,
          .walkers = 20,
      },
  };
  return rows;
}

}  // namespace content::levels
