#include "content/levels/Chapters.h"
#include "content/levels/ParkedCar.h"
#include "content/roads/Lanes.h"
#include "content/roads/Railway.h"
#include "content/roads/Signals.h"
#include "content/roads/Signs.h"
#include "content/scenes/CityMap.h"
#include "content/scenes/Guidance.h"
#include "game/level/GameManager.h"

namespace content::levels {

namespace {

using engine::Vec3;
using game::CityScenes;
using game::IntroChars;
using game::SpecialScenes;
using level::CarDef;
using level::SpotKind;
namespace map = city_map;

Vec3 Avenue(float z) { return map::AvenueNorthbound(z); }

// Level 1: checkpoints up the avenue, the first just ahead of the bus; a full stop at the line
// before the railway, then no faster than 40 up to the bays.
void Level1Judges(game::GameManager&) {
  roads::StopSign("RailwayStop", {.at = Avenue(map::kRailwayZ - 3.5f), .wrongWayEntry = true});
  roads::SpeedLimitZone("AvenueLimit", Avenue(map::kRailwayZ + 3.0f), Avenue(-44), 40);
  guidance::CheckpointRun("Checkpoints", {Avenue(-93), Avenue(-75), Avenue(-52)}, 5.6f);
}

// Level 2: the light at the market street crossing holds the avenue's northbound lanes; the
// market street east of the avenue is one-way towards it, so a bus turning right into it goes
// the wrong way. The bus leaves through a barrier that lifts for it, and the gate before the
// depot bay swings open as the bus comes through the checkpoint.
void Level2Judges(game::GameManager&) {
  roads::SignalCrossing("MarketSignal", {.stopLine = Vec3(0, 0, map::kMarketZ - 7.0f)});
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
  roads::Crossroads("MarketCrossroads", {map::kAvenueX, 0, map::kMarketZ}, 12.0f, 10.0f, 6.0f);
  roads::PaintedDoubleLine("AvenueDoubleLine", {map::kAvenueX, 0, -78}, {map::kAvenueX, 0, -26});
}

// A plain stop up the avenue that makes no spot: the bus passes a bay to back into it.
Stage PassTo(float z) {
  Stage s;
  s.at = Avenue(z);
  s.spot = false;
  return s;
}

// Where the market street meets the yard spur, turned into leftwards from the east lane. A bus
// turns left there; turning right off the avenue, its tail would swing over the kerb.
const Vec3 kYardCorner = map::Yard1Northbound(map::kMarketZ - map::kStreetLane);
// The harbour road's corner into the market street, turned into leftwards from the north lane.
const Vec3 kHarbourCorner = map::HarbourNorthbound(map::kMarketZ + map::kStreetLane);

// The market crossroads: its indicator judge, and the light that holds the avenue before it.
void MarketCrossroads() {
  roads::Crossroads("MarketCrossroads", {map::kAvenueX, 0, map::kMarketZ}, 12.0f, 10.0f, 6.0f);
}
void MarketSignal() {
  roads::SignalCrossing("MarketSignal", {.stopLine = Vec3(map::kAvenueX, 0, map::kMarketZ - 7.0f)});
}

// The market street in the second city is one-way away from the harbour road, and the yard
// spur across the road may not be entered from it.
void HarbourOneWays() {
  roads::OneWayStreet("MarketOneWay",
                      {{map::kHarbourX - 2.0f, 0, map::kMarketZ}, {185, 0, map::kMarketZ}, 10.0f});
  roads::NoEntry(
      "YardNoEntry",
      {{map::kHarbourX + 6.5f, 0, map::kYard2Z}, {map::kYard2GateX - 8.0f, 0, map::kYard2Z}, 8.0f});
}

// The light on the harbour road's northbound lane before the market street.
void HarbourSignal() {
  roads::SignalCrossing("HarbourSignal", {.stopLine = Vec3(map::kHarbourX, 0, -30.0f),
                                          .roadHalfWidth = 5.0f,
                                          .laneTo = 5.0f,
                                          .verge = 4.0f});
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
       .route = {{.at = Avenue(-40), .message = "Well parked!"},
                 {.at = Avenue(-62),
                  .reverse = true,
                  .kind = SpotKind::ReverseOnly,
                  .message = "Nice reversing!",
                  .charactersExit = true,
                  .showReversePointer = true}},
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
       .route = {{.at = Avenue(-60)},
                 {.at = Avenue(0), .kind = SpotKind::Checkpoint},
                 PassTo(45),
                 {.at = Avenue(30),
                  .reverse = true,
                  .kind = SpotKind::ReverseOnly,
                  .message = "Passengers are happy!"}},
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
       .route = {PassTo(45),
                 {.at = Avenue(30),
                  .reverse = true,
                  .kind = SpotKind::ReverseOnly,
                  .charactersExit = true},
                 {.at = Avenue(8),
                  .reverse = true,
                  .kind = SpotKind::ReverseOnly,
                  .message = "Everyone is out. Well done!",
                  .charactersExit = true,
                  .watchTraffic = true}},
       .judges = Level3Judges},
      // Three buses wait in a row on the avenue; each is driven in turn to its own bay, the
      // front one to the farthest, so that no bus passes one already parked.
      {.level = 4,
       .introChar = game::IntroChars::Dispatch1,
       .intro = "Three buses wait in a row, each with a white bay of its own. Drive them in "
                "turn: park in the farthest bay with the front bus, then park in the next bay "
                "with the second and park in the nearest bay with the last.",
       .spawn = Avenue(-100),
       .route = {{.at = Avenue(-30), .message = "One bus parked, two to go!"},
                 {.at = Avenue(-50), .message = "Two buses parked, one to go!"},
                 {.at = Avenue(-70), .message = "All three buses parked!"}},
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
                  {.at = map::MarketEastbound(55), .heading = 90, .message = "Well parked!"},
                  {.via = {kYardCorner},
                   .at = map::Yard1Northbound(8),
                   .message = "Nicely indicated!"},
              },
          .judges =
              [](game::GameManager&) {
                roads::YieldSign(
                    "YardYield",
                    {.at = map::MarketEastbound(93), .heading = 90, .laneWidth = 5.0f});
                roads::Crossroads("YardCrossroads", {map::kYard1X, 0, map::kMarketZ}, 10.0f, 10.0f,
                                  6.0f);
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
                  {.at = map::HarbourNorthbound(-75), .message = "Well parked!"},
                  {.via = {kHarbourCorner},
                   .at = map::MarketWestbound(206),
                   .heading = 270,
                   .message = "Right way round!"},
              },
          .judges =
              [](game::GameManager&) {
                roads::StopSign("HarbourStop", {.at = map::HarbourNorthbound(-27)});
                HarbourOneWays();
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
                  {.at = map::HarbourNorthbound(-75), .message = "Well parked!"},
                  {.at = map::HarbourNorthbound(-15), .spot = false},
                  {.at = map::HarbourNorthbound(-36),
                   .reverse = true,
                   .kind = SpotKind::ReverseOnly,
                   .message = "Everyone is out. Well done!",
                   .charactersExit = true,
                   .showReversePointer = true},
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
                  {.at = map::HarbourNorthbound(-70), .message = "Well parked!"},
                  {.via = {kHarbourCorner},
                   .at = map::MarketWestbound(207),
                   .heading = 270,
                   .message = "Safely past the crossing!"},
              },
          .judges = [](game::GameManager&) { HarbourSignal(); },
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
                  {.at = map::AvenueNorthbound(-65), .message = "Well parked!"},
                  {.at = map::AvenueNorthbound(-20), .spot = false},
                  {.at = map::AvenueNorthbound(-38),
                   .reverse = true,
                   .kind = SpotKind::ReverseOnly,
                   .message = "Nice reversing!",
                   .showReversePointer = true},
              },
          .judges =
              [](game::GameManager&) {
                ParkedCar("ParkedLeft", {-0.15f, 0, -38}, 0);
                ParkedCar("ParkedRight", {8.0f, 0, -38}, 0);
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
                  {.at = map::AvenueNorthbound(-58), .message = "Well parked!"},
                  PassTo(45),
                  {.at = map::AvenueNorthbound(25),
                   .reverse = true,
                   .kind = SpotKind::ReverseOnly,
                   .message = "Everyone is out. You passed!",
                   .charactersExit = true,
                   .showReversePointer = true},
              },
          .judges =
              [](game::GameManager&) {
                roads::StopSign("RailwayStop", {.at = map::AvenueNorthbound(map::kRailwayZ - 3.5f),
                                                .wrongWayEntry = true});
                roads::SpeedLimitZone("AvenueLimit", map::AvenueNorthbound(map::kRailwayZ + 3.0f),
                                      map::AvenueNorthbound(-40), 40);
                roads::PaintedDoubleLine("AvenueDoubleLine", {map::kAvenueX, 0, -78},
                                         {map::kAvenueX, 0, -26});
                MarketSignal();
                MarketCrossroads();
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
