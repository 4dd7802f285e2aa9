#include "content/levels/Chapters.h"
#include "content/levels/ParkedCar.h"
#include "content/roads/Lanes.h"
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
using level::SpotKind;
namespace map = city_map;

// Where the routes turn: right from the avenue into the market street, left from the market
// street up the yard spur, left from the harbour road into the market street, and left from the
// market street up the harbour road.
const Vec3 kMarketCorner = map::AvenueNorthbound(map::kMarketZ - map::kStreetLane);
const Vec3 kYardCorner = map::Yard1Northbound(map::kMarketZ - map::kStreetLane);
const Vec3 kHarbourCorner = map::HarbourNorthbound(map::kMarketZ + map::kStreetLane);
const Vec3 kHarbourTurnNorth = map::HarbourNorthbound(map::kMarketZ - map::kStreetLane);

void MarketCrossroads() {
  roads::Crossroads("MarketCrossroads", {map::kAvenueX, 0, map::kMarketZ}, 12.0f, 10.0f, 6.0f);
}
// The light before the market crossroads, its line far enough back that a car turning right
// there keeps clear of its pole on the corner.
void MarketSignal() {
  roads::SignalCrossing("MarketSignal",
                        {.stopLine = Vec3(map::kAvenueX, 0, map::kMarketZ - 11.0f)});
}
void RailwayStop() {
  roads::StopSign("RailwayStop",
                  {.at = map::AvenueNorthbound(map::kRailwayZ - 3.5f), .wrongWayEntry = true});
}
// The light on the harbour road's northbound lane before the market street.
void HarbourSignal() {
  roads::SignalCrossing("HarbourSignal", {.stopLine = Vec3(map::kHarbourX, 0, -30.0f),
                                          .roadHalfWidth = 5.0f,
                                          .laneTo = 5.0f,
                                          .verge = 4.0f});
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

}  // namespace

const std::vector<LevelRow>& Chapter2Rows() {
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
                  {.at = map::AvenueNorthbound(-45), .message = "Well parked!"},
                  {.via = {kMarketCorner},
                   .at = map::MarketEastbound(45),
                   .heading = 90,
                   .message = "Well parked!"},
                  {.at = map::MarketEastbound(85), .heading = 90, .spot = false},
                  {.at = map::MarketEastbound(65),
                   .reverse = true,
                   .heading = 90,
                   .kind = SpotKind::ReverseOnly,
                   .message = "Nice reversing!",
                   .showReversePointer = true},
              },
          .judges =
              [](game::GameManager&) {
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
                  {.at = map::HarbourNorthbound(-75), .message = "Well parked!"},
                  {.via = {kHarbourCorner},
                   .at = map::MarketWestbound(207),
                   .heading = 270,
                   .message = "Every stop made!"},
              },
          .judges =
              [](game::GameManager&) {
                roads::StopSign("HarbourStopSouth", {.at = map::HarbourNorthbound(-97)});
                roads::StopSign("HarbourStopMiddle", {.at = map::HarbourNorthbound(-55)});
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
                  {.at = map::AvenueNorthbound(-70), .message = "Well parked!"},
                  {.via = {kMarketCorner},
                   .at = map::MarketEastbound(45),
                   .heading = 90,
                   .message = "Well parked!"},
                  {.at = map::MarketEastbound(125), .heading = 90, .message = "Green means go!"},
              },
          .judges =
              [](game::GameManager&) {
                MarketSignal();
                MarketCrossroads();
                roads::SignalCrossing("MarketEastSignal", {.stopLine = Vec3(80, 0, map::kMarketZ),
                                                           .yaw = 90,
                                                           .roadHalfWidth = 5.0f,
                                                           .laneTo = 5.0f,
                                                           .verge = 4.0f});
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
                  {.at = map::MarketEastbound(200), .heading = 90, .message = "Well parked!"},
                  {.via = {kHarbourTurnNorth},
                   .at = map::HarbourNorthbound(75),
                   .message = "Well parked!"},
                  {.at = map::HarbourNorthbound(58),
                   .reverse = true,
                   .kind = SpotKind::ReverseOnly,
                   .message = "Nice reversing!",
                   .showReversePointer = true},
              },
          .judges =
              [](game::GameManager& gm) {
                roads::StopSign(
                    "MarketStop",
                    {.at = map::MarketEastbound(222), .heading = 90, .laneWidth = 5.0f});
                gm.minSpeedLimit = 30;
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
                  {.at = map::AvenueNorthbound(-55), .message = "Well parked!"},
                  {.via = {kMarketCorner},
                   .at = map::MarketEastbound(55),
                   .heading = 90,
                   .message = "Nicely indicated!"},
                  {.via = {kYardCorner}, .at = map::Yard1Northbound(8), .message = "Well done!"},
              },
          .judges =
              [](game::GameManager&) {
                roads::YieldSign("MarketYield", {.at = map::AvenueNorthbound(-30)});
                MarketCrossroads();
                roads::YieldSign(
                    "YardYield",
                    {.at = map::MarketEastbound(95), .heading = 90, .laneWidth = 5.0f});
                roads::Crossroads("YardCrossroads", {map::kYard1X, 0, map::kMarketZ}, 10.0f, 10.0f,
                                  6.0f);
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
                  {.at = map::HarbourNorthbound(-85), .message = "Well parked!"},
                  {.via = {kHarbourCorner},
                   .at = map::MarketWestbound(204),
                   .heading = 270,
                   .spot = false},
                  {.at = map::MarketWestbound(216),
                   .reverse = true,
                   .heading = 270,
                   .kind = SpotKind::ReverseOnly,
                   .message = "Right way round!",
                   .showReversePointer = true},
              },
          .judges =
              [](game::GameManager&) {
                roads::StopSign("HarbourStop", {.at = map::HarbourNorthbound(-27)});
                HarbourOneWays();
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
                  {.at = map::AvenueNorthbound(-60), .message = "Well parked!"},
                  {.via = {kMarketCorner},
                   .at = map::MarketEastbound(75),
                   .heading = 90,
                   .spot = false},
                  {.at = map::MarketEastbound(55),
                   .reverse = true,
                   .heading = 90,
                   .kind = SpotKind::ReverseOnly,
                   .message = "Everyone is out. Well done!",
                   .charactersExit = true,
                   .showReversePointer = true},
              },
          .judges =
              [](game::GameManager&) {
                RailwayStop();
                MarketSignal();
                MarketCrossroads();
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
                  {.at = map::HarbourNorthbound(-70), .message = "Well parked!"},
                  {.via = {kHarbourCorner},
                   .at = map::MarketWestbound(204),
                   .heading = 270,
                   .spot = false},
                  {.at = map::MarketWestbound(214),
                   .reverse = true,
                   .heading = 270,
                   .kind = SpotKind::ReverseOnly,
                   .message = "Safely past the crossing!",
                   .showReversePointer = true},
              },
          .judges = [](game::GameManager&) { HarbourSignal(); },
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
                  {.at = map::AvenueNorthbound(-70), .message = "Well parked!"},
                  {.at = map::AvenueNorthbound(-24), .spot = false},
                  {.at = map::AvenueNorthbound(-40),
                   .reverse = true,
                   .kind = SpotKind::ReverseOnly,
                   .message = "Nice reversing!",
                   .showReversePointer = true},
                  {.via = {kMarketCorner},
                   .at = map::MarketEastbound(70),
                   .heading = 90,
                   .message = "Well done!"},
              },
          .judges =
              [](game::GameManager&) {
                RailwayStop();
                ParkedCar("ParkedLeft", {0.3f, 0, -40}, 0);
                ParkedCar("ParkedRight", {7.6f, 0, -40}, 0);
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
                  {.at = map::HarbourNorthbound(-52), .message = "Well parked!"},
                  {.via = {kHarbourCorner},
                   .at = map::MarketWestbound(203),
                   .heading = 270,
                   .spot = false},
                  {.at = map::MarketWestbound(214),
                   .reverse = true,
                   .heading = 270,
                   .kind = SpotKind::ReverseOnly,
                   .message = "Everyone is out. You passed!",
                   .charactersExit = true,
                   .showReversePointer = true},
              },
          .judges =
              [](game::GameManager& gm) {
                roads::StopSign("HarbourStop", {.at = map::HarbourNorthbound(-112)});
                gm.minSpeedLimit = 30;
                roads::MinimumSpeedZone("SpeedCheck", map::HarbourNorthbound(-90),
                                        map::HarbourNorthbound(-80), 30, 5.0f);
                roads::SpeedLimitZone("HarbourLimit", map::HarbourNorthbound(-45),
                                      map::HarbourNorthbound(-33), 40, 5.0f);
                HarbourSignal();
                HarbourOneWays();
                ParkedCar("ParkedLeft", map::MarketWestbound(214) + Vec3(0, 0, -2.7f), 270);
                ParkedCar("ParkedRight", map::MarketWestbound(214) + Vec3(0, 0, 3.6f), 270);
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
