#include "content/levels/Chapters.h"
#include "content/levels/RowKit.h"
#include "content/levels/Streets.h"
#include "content/roads/Lanes.h"
#include "content/roads/Railway.h"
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
using level::CarDef;
namespace map = city_map;
using namespace rowkit;
using namespace streets;

Vec3 Avenue(float z) { return map::AvenueNorthbound(z); }

const engine::Color kParkedGrey(0.55f, 0.6f, 0.7f);

// Level 1: checkpoints up the avenue, the first just ahead of the bus; a full stop at the line
// before the railway, then no faster than 40 up to the bays.
void Level1Judges(game::GameManager&) {
  RailwayStop();
  roads::SpeedLimitZone("AvenueLimit", Avenue(map::kRailwayZ + 3.0f), Avenue(-44), 40);
  guidance::CheckpointRun("Checkpoints", {Avenue(-93), Avenue(-75), Avenue(-52)}, 5.6f);
}

// Level 2: the light at the market street crossing holds the avenue's northbound lanes; the
// market street east of the avenue is one-way towards it, so a bus turning right into it goes
// the wrong way. The bus leaves through a barrier that lifts for it, and the gate before the
// depot bay swings open as the bus comes through the checkpoint.
void Level2Judges(game::GameManager&) {
  AvenueLight("MarketSignal", map::kMarketZ - 7.0f);
  roads::OneWayStreet("MarketOneWay", {{60, 0, map::kMarketZ}, {7, 0, map::kMarketZ}, 10.0f});
  guidance::Barrier("ExitBarrier",
                    {.post = Vec3(6.8f, 0, -104), .triggerCentre = Vec3(-3.5f, 1.5f, -6)});
  game::Gateentry* right = guidance::GateLeaf(
      "GateRight", {.hinge = Vec3(6.3f, 0, 21), .leafLength = 3.0f, .isRight = true});
  game::Gateentry* left =
      guidance::GateLeaf("GateLeft", {.hinge = Vec3(0.3f, 0, 21), .leafLength = 3.0f});
  guidance::GateToggle("GateToggle", Vec3(map::kAvenueLane, 2, -4), Vec3(6, 4, 4), {right, left});
}

// Level 3: the train is met as the bus moves off, so it is past before a bus at full speed
// reaches the rails, and a player who waits at the barrier sees it go by. The market crossroads
// judges the indicators, and a double line runs up the avenue to it.
constexpr float kLevel3SpawnZ = -130.0f;
void Level3Judges(game::GameManager&) {
  roads::Railway(kLevel3SpawnZ + 8.5f);
  AvenueCrossroads("MarketCrossroads", 6.0f);
  roads::PaintedDoubleLine("AvenueDoubleLine", {map::kAvenueX, 0, -78}, {map::kAvenueX, 0, -26});
}

}  // namespace

const std::vector<LevelRow>& Chapter1Rows() {
  static const std::vector<LevelRow> rows = {
      // Pull into the first bay ahead, then back up into the yellow bay behind it, where the
      // passengers get out. Its right axis points back down the avenue, so only a bus still
      // facing north, backing in, is let in.
      {.level = 1,
       .introChar = game::IntroChars::Dispatch1,
       .intro = "Welcome aboard! Follow the green arrow through the checkpoints. Come to a full "
                "stop at the stop sign and keep under 40 up the avenue. Park in the white bay "
                "ahead, then back into the yellow bay behind it.",
       .spawn = Avenue(-100),
       .route = {Park(Avenue(-40), kNorth, "Well parked!"),
                 DropOff(Avenue(-62), kNorth, "Nice reversing!")},
       .judges = Level1Judges},
      // Stop at the bus stop, pass the crossing checkpoint, and back into the depot bay; the
      // companion rides along.
      {.level = 2,
       .introChar = game::IntroChars::Dispatch1,
       .intro = "Park in the white bay ahead, stop at the crossing's red light until it turns "
                "green, drive on through the next white bay, then back into the yellow bay "
                "beyond it. Do not turn right at the crossing: that street is one-way towards "
                "the avenue. The barrier and the gate open for you.",
       .spawn = Avenue(-120),
       .route = {Park(Avenue(-60), kNorth), Checkpoint(Avenue(0), kNorth),
                 DrivePast(Avenue(45), kNorth),
                 WithoutPointer(BackInto(Avenue(30), kNorth, "Passengers are happy!"))},
       .judges = Level2Judges,
       .riders = Riders::Companion},
      // Over the railway and through the market crossroads, back into the stop beyond them to
      // let passengers out, then on back into the passengers' bay behind it.
      {.level = 3,
       .introChar = game::IntroChars::Dispatch2,
       .intro = "Wait at the railway crossing while its barriers are down, back into the yellow "
                "bay beyond it to let passengers out, then back into the yellow bay behind that. "
                "At the crossroads, indicate before you turn; straight on needs no indicator. "
                "Keep off the double line.",
       .spawn = Avenue(kLevel3SpawnZ),
       .route = {DrivePast(Avenue(45), kNorth), WithoutPointer(DropOff(Avenue(30), kNorth)),
                 WithoutPointer(
                     WatchingTraffic(DropOff(Avenue(8), kNorth, "Everyone is out. Well done!")))},
       .judges = Level3Judges},
      // Three buses wait in a row on the avenue; each is driven in turn to its own bay, the
      // front one to the farthest, so that no bus passes one already parked.
      {.level = 4,
       .introChar = game::IntroChars::Dispatch1,
       .intro = "Three buses wait in a row, each with a white bay of its own. Drive them in "
                "turn: park in the farthest bay with the front bus, then park in the next bay "
                "with the second and park in the nearest bay with the last.",
       .spawn = Avenue(-100),
       .route = {Park(Avenue(-30), kNorth, "One bus parked, two to go!"),
                 Park(Avenue(-50), kNorth, "Two buses parked, one to go!"),
                 Park(Avenue(-70), kNorth, "All three buses parked!")},
       .cars = {CarDef{"ts_bus_017", Avenue(-100)}, CarDef{"ts_bus_021", Avenue(-125)},
                CarDef{"ts_bus_024", Avenue(-150)}}},
      {
          .level = 5,
          .city = CityScenes::City1_Day,
          .special = SpecialScenes::SubwayScene_Day,
          .introChar = IntroChars::Dispatch2,
          .intro = "Drive along the street and park in the white bay. Slow down at the "
                   "yield sign, indicate left at the junction, turn up the yard lane and park in "
                   "the white bay there.",
          .spawn = map::MarketEastbound(20),
          .spawnHeading = 90,
          .route =
              {
                  Park(map::MarketEastbound(55), kEast, "Well parked!"),
                  Park(map::Yard1Northbound(8), kNorth, "Nicely indicated!", {kMarketIntoSpur1}),
              },
          .judges =
              [](game::GameManager&) {
                roads::YieldSign("YardYield", Line(map::MarketEastbound(93), kEast));
                Spur1Crossroads("YardCrossroads", 6.0f);
              },
          .riders = Riders::Aboard,
          .trafficCars = 4,
          .walkers = 6,
      },
      {
          .level = 6,
          .city = CityScenes::City2_Day,
          .special = SpecialScenes::SubwayScene_Day,
          .introChar = IntroChars::Dispatch3,
          .intro = "Park in the white bay ahead. Do not turn into the yard lane on the right: "
                   "it is no entry. Come to a full stop at the stop sign, turn left into the "
                   "side street, one-way away from the main road, and park in the white "
                   "bay there.",
          .spawn = map::HarbourNorthbound(-115),
          .route =
              {
                  Park(map::HarbourNorthbound(-75), kNorth, "Well parked!"),
                  Park(map::MarketWestbound(206), kWest, "Right way round!", {kHarbourIntoMarket}),
              },
          .judges =
              [](game::GameManager&) {
                roads::StopSign("HarbourStop", {.at = map::HarbourNorthbound(-27)});
                SecondCityOneWays();
              },
          .riders = Riders::Aboard,
          .trafficCars = 4,
          .walkers = 6,
      },
      {
          .level = 7,
          .city = CityScenes::City2_Day,
          .special = SpecialScenes::SubwayScene_Day,
          .introChar = IntroChars::Dispatch2,
          .intro = "Your passengers get on as the level opens. Keep under 40 along the main "
                   "road, stop at the stop sign and park in the white bay, then drive past the "
                   "yellow bay ahead and back into it to let them out.",
          .spawn = map::HarbourNorthbound(-120),
          .route =
              {
                  Park(map::HarbourNorthbound(-75), kNorth, "Well parked!"),
                  DrivePast(map::HarbourNorthbound(-15), kNorth),
                  DropOff(map::HarbourNorthbound(-36), kNorth, "Everyone is out. Well done!"),
              },
          .judges =
              [](game::GameManager&) {
                roads::SpeedLimitZone("HarbourLimit", map::HarbourNorthbound(-112),
                                      map::HarbourNorthbound(-82), 40);
                roads::StopSign("HarbourStop", {.at = map::HarbourNorthbound(-60)});
              },
          .riders = Riders::WalkIn,
          .trafficCars = 6,
          .walkers = 8,
      },
      {
          .level = 8,
          .city = CityScenes::City2_Day,
          .special = SpecialScenes::SubwayScene_Day,
          .introChar = IntroChars::Dispatch3,
          .intro = "Watch for walkers at the zebra crossings and let them cross. Park in the "
                   "white bay ahead, wait at the red light until it turns green, then turn left "
                   "into the side street and park in the white bay past the crossing.",
          .spawn = map::HarbourNorthbound(-122),
          .route =
              {
                  Park(map::HarbourNorthbound(-70), kNorth, "Well parked!"),
                  Park(map::MarketWestbound(207), kWest, "Safely past the crossing!",
                       {kHarbourIntoMarket}),
              },
          .judges =
              [](game::GameManager&) {
                Light("HarbourSignal", {map::kHarbourX, 0, -30.0f}, kNorth);
              },
          .riders = Riders::Aboard,
          .trafficCars = 6,
          .walkers = 14,
      },
      {
          .level = 9,
          .city = CityScenes::City1_Night,
          .special = SpecialScenes::SubwayScene_Night,
          .introChar = IntroChars::Dispatch1,
          .intro = "Park in the white bay ahead, then drive past the yellow bay between the "
                   "parked cars and back into it without touching them.",
          .spawn = map::AvenueNorthbound(-110),
          .route =
              {
                  Park(map::AvenueNorthbound(-65), kNorth, "Well parked!"),
                  DrivePast(map::AvenueNorthbound(-20), kNorth),
                  BackInto(map::AvenueNorthbound(-38), kNorth, "Nice reversing!"),
              },
          .judges =
              [](game::GameManager&) {
                props::ParkedCar("ParkedLeft", {-0.15f, 0, -38}, kNorth, kParkedGrey);
                props::ParkedCar("ParkedRight", {8.0f, 0, -38}, kNorth, kParkedGrey);
              },
          .riders = Riders::Aboard,
          .trafficCars = 6,
          .walkers = 8,
      },
      {
          .level = 10,
          .city = CityScenes::City1_Night,
          .special = SpecialScenes::SubwayScene_Night,
          .introChar = IntroChars::Dispatch3,
          .intro = "The final test, to finish in time. Your passengers get on as the level "
                   "opens. Stop at the stop sign before the railway, keep under 40 and off the "
                   "double line, and park in the white bay. Wait at the red light until it turns "
                   "green and drive straight over the crossroads: indicate only to turn. Then "
                   "drive past the yellow bay and back into it to let your passengers out.",
          .spawn = map::AvenueNorthbound(-130),
          .route =
              {
                  Park(map::AvenueNorthbound(-58), kNorth, "Well parked!"),
                  DrivePast(Avenue(45), kNorth),
                  DropOff(map::AvenueNorthbound(25), kNorth, "Everyone is out. You passed!"),
              },
          .judges =
              [](game::GameManager&) {
                RailwayStop();
                roads::SpeedLimitZone("AvenueLimit", map::AvenueNorthbound(map::kRailwayZ + 3.0f),
                                      map::AvenueNorthbound(-40), 40);
                roads::PaintedDoubleLine("AvenueDoubleLine", {map::kAvenueX, 0, -78},
                                         {map::kAvenueX, 0, -26});
                AvenueLight("MarketSignal", map::kMarketZ - 7.0f);
                AvenueCrossroads("MarketCrossroads", 6.0f);
              },
          .riders = Riders::WalkIn,
          .timeLimit = 125,
          .trafficCars = 8,
          .walkers = 12,
      },
  };
  return rows;
}

}  // namespace content::levels
