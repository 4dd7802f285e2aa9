#include "content/kit/Kit.h"
#include "content/levels/Chapters.h"
#include "content/levels/ParkedCar.h"
#include "content/roads/Lanes.h"
#include "content/roads/Signals.h"
#include "content/roads/Signs.h"
#include "content/scenes/CityMap.h"
#include "game/level/GameManager.h"

namespace content::levels {

namespace {

using engine::Vec3;
using game::CityScenes;
using game::IntroChars;
using game::SpecialScenes;
using level::SpotKind;
namespace map = city_map;

// The avenue's crossing with the market street, where the buses turn right into it.
const Vec3 kMarketCorner = map::AvenueNorthbound(map::kMarketZ - map::kStreetLane);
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
      {
          .level = 5,
          .city = CityScenes::City1_Day,
          .special = SpecialScenes::SubwayScene_Day,
          .introChar = IntroChars::Dispatch2,
          .intro = "Park in the white bay ahead. Slow down at the yield sign, indicate right at "
                   "the crossroads and turn into the market street, then park in the white bay "
                   "there and in the white bay beyond it.",
          .spawn = map::AvenueNorthbound(-75),
          .route =
              {
                  {.at = map::AvenueNorthbound(-50), .message = "Well parked!"},
                  {.via = {kMarketCorner},
                   .at = map::MarketEastbound(45),
                   .heading = 90,
                   .message = "Nicely indicated!"},
                  {.at = map::MarketEastbound(85), .heading = 90, .message = "Great driving!"},
              },
          .judges =
              [](game::GameManager&) {
                roads::YieldSign("MarketYield", {.at = map::AvenueNorthbound(-30)});
                MarketCrossroads();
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
                   "market street, one-way away from the harbour road, and park in the white "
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
          .intro = "Your passengers get on as the level opens. Keep under 40 along the harbour "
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
                   "into the market street and park in the white bay past the crossing.",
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
          .intro = "The final test, against the clock. Stop at the stop sign, keep under 40 and "
                   "park in the white bay. Wait for green at the crossroads, indicate right and "
                   "turn into the market street; park in the white bay there, then drive past "
                   "the yellow bay and back into it to let your passengers out.",
          .spawn = map::AvenueNorthbound(-130),
          .route =
              {
                  {.at = map::AvenueNorthbound(-58), .message = "Well parked!"},
                  {.via = {kMarketCorner},
                   .at = map::MarketEastbound(50),
                   .heading = 90,
                   .message = "Nicely indicated!"},
                  {.at = map::MarketEastbound(100), .heading = 90, .spot = false},
                  {.at = map::MarketEastbound(80),
                   .reverse = true,
                   .heading = 90,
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
                MarketSignal();
                MarketCrossroads();
              },
          .riders = Riders::WalkIn,
          .timeLimit = 240,
          .trafficCars = 8,
          .walkers = 12,
      },
  };
  return rows;
}

}  // namespace content::levels
