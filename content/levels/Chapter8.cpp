#include <string>
#include <vector>

#include "content/levels/Chapters.h"
#include "content/levels/StageKit.h"
#include "content/roads/Lanes.h"
#include "content/roads/Railway.h"
#include "content/roads/Signs.h"
#include "content/scenes/CityMap.h"
#include "content/scenes/Guidance.h"
#include "game/level/GameManager.h"

// The police chapter, the game's last: patrols over every corridor of both cities, suspects
// taken to the jail, against the clock from the middle of the chapter on. The category's
// longest car is a bus, so the routes keep to left turns as the prison buses' do.
namespace content::levels {

namespace {

using engine::Vec3;
using game::CityScenes;
using game::IntroChars;
using game::SpecialScenes;
namespace cm = city_map;
using namespace stage_kit;

// Corners of the routes, on the lanes a car turning left takes: from the harbour road into the
// market street westwards and from the market street onto the harbour road northwards.
const Vec3 kMarketTurn2{cm::kHarbourX + cm::kHarbourLane, 0.0f, cm::kMarketZ + cm::kStreetLane};
const Vec3 kHarbourTurn2{cm::kHarbourX + cm::kHarbourLane, 0.0f, cm::kMarketZ - cm::kStreetLane};

// The patrol's starts: the first city's market street, the harbour road's north and south
// ends, and the second city's market street.
const Vec3 kMarketStart1 = cm::MarketEastbound(20.0f);
const Vec3 kHarbourNorth = cm::HarbourSouthbound(92.0f);
const Vec3 kHarbourSouth = cm::HarbourNorthbound(-120.0f);
const Vec3 kMarketStart2 = cm::MarketEastbound(160.0f);

void HarbourCrossroads2() {
  roads::Crossroads("HarbourCrossroads", {cm::kHarbourX, 0, cm::kMarketZ}, 10.0f, 10.0f, 8.0f);
}

}  // namespace

const std::vector<LevelRow>& Chapter8Rows() {
  static const std::vector<LevelRow> rows = {
      {.level = 1,
       .city = CityScenes::City2_Day,
       .special = SpecialScenes::SubwayScene_Day,
       .introChar = IntroChars::PoliceDispatch1,
       .intro = "Your first patrol. Follow the green arrow through the checkpoints up the "
                "harbour road and park in the white bay, then turn left into the market "
                "street, drive past the yellow bay and back into it.",
       .spawn = kHarbourSouth,
       .spawnHeading = kNorth,
       .route = {Bay(cm::HarbourNorthbound(-70.0f), kNorth, "Patrol under way!"),
                 Past(cm::MarketWestbound(168.0f), kWest, {kMarketTurn2}),
                 BackInto(cm::MarketWestbound(186.0f), kWest, "Parked by the station!")},
       .judges =
           [](game::GameManager&) {
             guidance::CheckpointRun("Checkpoints",
                                     {cm::HarbourNorthbound(-100.0f), cm::HarbourNorthbound(-45.0f),
                                      cm::MarketWestbound(212.0f)},
                                     5.6f);
           },
       .riders = Riders::Companion},
      {.level = 2,
       .city = CityScenes::City2_Night,
       .special = SpecialScenes::JailScene_Night,
       .introChar = IntroChars::PoliceDispatch2,
       .intro = "Come to a full stop at each of the three stop signs: on the harbour road, "
                "before the market street and at the jail gate. Park in the white bay, turn "
                "left to the jail, then drive past the yellow bay in the yard and back into "
                "it.",
       .spawn = kHarbourNorth,
       .spawnHeading = kSouth,
       .route = {Bay(cm::HarbourSouthbound(45.0f), kSouth, "Checked in with dispatch!"),
                 Past(cm::Yard2Eastbound(306.0f), kEast, {kJailTurn2}),
                 BackInto(cm::Yard2Eastbound(290.0f), kEast, "Suspect handed over!")},
       .judges =
           [](game::GameManager&) {
             roads::StopSign("HarbourStop", Line(cm::HarbourSouthbound(25.0f), kSouth));
             roads::StopSign("MarketStop", Line(cm::HarbourSouthbound(-4.0f), kSouth));
             GateStop2();
           },
       .riders = Riders::Nobody,
       .trafficCars = 4,
       .walkers = 4},
      {.level = 3,
       .city = CityScenes::City1_Day,
       .special = SpecialScenes::SubwayScene_Day,
       .introChar = IntroChars::PoliceDispatch1,
       .intro = "Wait for green at each of the three traffic lights along the market street. "
                "Park in the two white bays between them, then drive past the yellow bay "
                "beyond the last light and back into it.",
       .spawn = kMarketStart1,
       .spawnHeading = kEast,
       .route = {Bay(cm::MarketEastbound(55.0f), kEast, "Radio check done!"),
                 Bay(cm::MarketEastbound(88.0f), kEast, "Suspect spotted!"),
                 Past(cm::MarketEastbound(142.0f), kEast),
                 BackInto(cm::MarketEastbound(126.0f), kEast, "Stake-out in position!")},
       .judges =
           [](game::GameManager&) {
             Signal("MarketSignal1", {38.0f, 0, cm::kMarketZ}, kEast);
             Signal("MarketSignal2", {72.0f, 0, cm::kMarketZ}, kEast);
             Signal("MarketSignal3", {103.0f, 0, cm::kMarketZ}, kEast);
           },
       .riders = Riders::Nobody,
       .trafficCars = 6,
       .walkers = 6},
      {.level = 4,
       .city = CityScenes::City1_Night,
       .special = SpecialScenes::JailScene_Night,
       .introChar = IntroChars::PoliceDispatch2,
       .intro = "A night chase, against the clock. Park in the white bay, stop before the "
                "railway and mind the train, then keep above 25 wherever the blue sign says so "
                "and indicate at the market crossroads. Drive past the yellow bay up the "
                "avenue and back into it.",
       .spawn = cm::AvenueNorthbound(-150.0f),
       .spawnHeading = kNorth,
       .route = {Bay(cm::AvenueNorthbound(-110.0f), kNorth, "On the suspect's trail!"),
                 Past(cm::AvenueNorthbound(80.0f), kNorth),
                 BackInto(cm::AvenueNorthbound(60.0f), kNorth, "Road block set!")},
       .judges =
           [](game::GameManager& gm) {
             gm.minSpeedLimit = 25;
             roads::Railway(-141.5f);
             roads::StopSign("RailwayStop", {.at = cm::AvenueNorthbound(cm::kRailwayZ - 3.5f),
                                             .wrongWayEntry = true});
             roads::MinimumSpeedZone("AvenueMinimum", cm::AvenueNorthbound(-60.0f),
                                     cm::AvenueNorthbound(-30.0f), 25);
             roads::Crossroads("MarketCrossroads", {cm::kAvenueX, 0, cm::kMarketZ}, 12.0f, 10.0f,
                               6.0f);
           },
       .riders = Riders::Nobody,
       .timeLimit = 150,
       .trafficCars = 6,
       .walkers = 6},
      {.level = 5,
       .city = CityScenes::City2_Day,
       .special = SpecialScenes::SubwayScene_Day,
       .introChar = IntroChars::PoliceDispatch1,
       .intro = "Against the clock. Park in the white bay on the market street, give way at "
                "the yield sign and indicate left onto the harbour road at the crossroads. "
                "Give way again up the harbour road, then drive past the yellow bay and back "
                "into it.",
       .spawn = kMarketStart2,
       .spawnHeading = kEast,
       .route = {Bay(cm::MarketEastbound(185.0f), kEast, "Witness questioned!"),
                 Past(cm::HarbourNorthbound(75.0f), kNorth, {kHarbourTurn2}),
                 BackInto(cm::HarbourNorthbound(55.0f), kNorth, "Patrol point reached!")},
       .judges =
           [](game::GameManager&) {
             roads::YieldSign("MarketYield", Line(cm::MarketEastbound(204.0f), kEast));
             HarbourCrossroads2();
             roads::YieldSign("HarbourYield", Line(cm::HarbourNorthbound(25.0f), kNorth));
           },
       .riders = Riders::Companion,
       .timeLimit = 120,
       .trafficCars = 8,
       .walkers = 6},
      {.level = 6,
       .city = CityScenes::City2_Night,
       .special = SpecialScenes::JailScene_Night,
       .introChar = IntroChars::PoliceDispatch2,
       .intro = "Three patrol cars wait on the harbour road. Drive each in turn, front one "
                "first, past the market street (no entry from the harbour road), stop before "
                "the jail road, turn left up the one-way jail road and park in its white bay in "
                "the yard: the farthest, the middle, then the nearest.",
       .spawn = cm::HarbourSouthbound(55.0f),
       .spawnHeading = kSouth,
       .route = {Bay(cm::Yard2Eastbound(308.0f), kEast, "One car in, two to go!", {kJailTurn2}),
                 Bay(cm::Yard2Eastbound(294.0f), kEast, "Two cars in, one to go!", {kJailTurn2}),
                 Bay(cm::Yard2Eastbound(283.0f), kEast, "The whole patrol is back!", {kJailTurn2})},
       .judges =
           [](game::GameManager&) {
             MarketNoEntry2();
             roads::StopSign("JailTurnStop", Line(cm::HarbourSouthbound(-20.0f), kSouth));
             JailRoadOneWay2();
           },
       .riders = Riders::Nobody,
       .cars = {{"pl_bus_055", cm::HarbourSouthbound(55.0f), kSouth},
                {"pl_suv_051", cm::HarbourSouthbound(70.0f), kSouth},
                {"pl_sed_053", cm::HarbourSouthbound(82.0f), kSouth}}},
      {.level = 7,
       .city = CityScenes::City1_Day,
       .special = SpecialScenes::SubwayScene_Day,
       .introChar = IntroChars::PoliceDispatch1,
       .intro = "Against the clock. Two witnesses get in at the start. Park in the white bay, "
                "wait for green at the light and stop at the stop sign, then drive past the "
                "yellow bay at the end of the market street and back into it, where the "
                "witnesses get out.",
       .spawn = kMarketStart1,
       .spawnHeading = kEast,
       .route = {Bay(cm::MarketEastbound(50.0f), kEast, "Witnesses aboard!"),
                 Past(cm::MarketEastbound(142.0f), kEast),
                 BackInto(cm::MarketEastbound(125.0f), kEast, "Witnesses safe at the station!",
                          true)},
       .judges =
           [](game::GameManager&) {
             Signal("MarketSignal", {70.0f, 0, cm::kMarketZ}, kEast);
             roads::StopSign("JailRoadStop", Line(cm::MarketEastbound(100.0f), kEast));
           },
       .riders = Riders::WalkIn,
       .timeLimit = 150,
       .trafficCars = 8,
       .walkers = 8},
      {.level = 8,
       .city = CityScenes::City1_Night,
       .special = SpecialScenes::JailScene_Night,
       .introChar = IntroChars::PoliceDispatch2,
       .intro = "Against the clock, in the rain, with walkers about. Keep under 30 where they "
                "cross and give way at the yield lines. Park in the white bay, indicate left at "
                "the jail road's crossroads, stop at the jail gate, then drive past the yellow "
                "bay in the yard and back into it.",
       .spawn = kMarketStart1,
       .spawnHeading = kEast,
       .route = {Bay(cm::MarketEastbound(58.0f), kEast, "Nobody hurt!", {}, true),
                 Past(cm::Yard1Northbound(62.0f), kNorth, {kJailTurn1}),
                 BackInto(cm::Yard1Northbound(46.0f), kNorth, "Suspect locked up!")},
       .judges =
           [](game::GameManager&) {
             roads::SpeedLimitZone("CrossingLimit", cm::MarketEastbound(28.0f),
                                   cm::MarketEastbound(84.0f), 30, kLaneWidth);
             roads::YieldSign("SchoolCrossing", Line(cm::MarketEastbound(42.0f), kEast));
             roads::YieldSign("JailRoadYield", Line(cm::MarketEastbound(90.0f), kEast));
             JailCrossroads1();
             GateStop1();
           },
       .riders = Riders::Nobody,
       .timeLimit = 150,
       .trafficCars = 10,
       .walkers = 16,
       .raining = true},
      {.level = 9,
       .city = CityScenes::City2_Day,
       .special = SpecialScenes::JailScene_Day,
       .introChar = IntroChars::PoliceDispatch1,
       .intro = "Against the clock. Park in the white bay, stop before the market street, "
                "turn left to the jail and stop at its gate. In the yard, drive past the "
                "yellow bay between the two parked cars and back into it without touching "
                "them.",
       .spawn = kHarbourNorth,
       .spawnHeading = kSouth,
       .route = {Bay(cm::HarbourSouthbound(40.0f), kSouth, "Backup called!"),
                 Past(cm::Yard2Eastbound(310.0f), kEast, {kJailTurn2}),
                 BackInto(cm::Yard2Eastbound(294.0f), kEast, "Squeezed in!")},
       .judges =
           [](game::GameManager&) {
             roads::StopSign("MarketStop", Line(cm::HarbourSouthbound(-4.0f), kSouth));
             GateStop2();
             ParkedBeside("ParkedCar", cm::Yard2Eastbound(294.0f), kEast, 3.3f, 4.6f);
           },
       .riders = Riders::Nobody,
       .timeLimit = 150,
       .trafficCars = 10,
       .walkers = 10},
      {.level = 10,
       .city = CityScenes::City2_Night,
       .special = SpecialScenes::JailScene_Night,
       .introChar = IntroChars::PoliceDispatch2,
       .intro = "The final test, against the clock and in the rain: two suspects get in at the "
                "start. Follow the checkpoints, park in the white bay, stop before the market "
                "street, keep above 20 where the blue sign says so, wait for green and take the "
                "one-way jail road. Stop at the gate, drive past the yellow bay between the "
                "parked cars and back into it, where the suspects get out.",
       .spawn = kHarbourNorth,
       .spawnHeading = kSouth,
       .route = {Bay(cm::HarbourSouthbound(50.0f), kSouth, "Suspects aboard!"),
                 Past(cm::Yard2Eastbound(310.0f), kEast, {kJailTurn2}),
                 BackInto(cm::Yard2Eastbound(294.0f), kEast,
                          "You are a fully trained police driver!", true)},
       .judges =
           [](game::GameManager& gm) {
             gm.minSpeedLimit = 20;
             guidance::CheckpointRun("Checkpoints",
                                     {cm::HarbourSouthbound(72.0f), cm::HarbourSouthbound(20.0f),
                                      cm::Yard2Eastbound(250.0f)},
                                     5.6f);
             roads::StopSign("MarketStop", Line(cm::HarbourSouthbound(-4.0f), kSouth));
             MarketNoEntry2();
             roads::MinimumSpeedZone("HarbourMinimum", cm::HarbourSouthbound(35.0f),
                                     cm::HarbourSouthbound(15.0f), 20, kLaneWidth);
             Signal("JailTurnSignal", {cm::kHarbourX, 0, -21.0f}, kSouth);
             JailRoadOneWay2();
             GateStop2();
             ParkedBeside("ParkedCar", cm::Yard2Eastbound(294.0f), kEast, 3.3f, 4.6f);
           },
       .riders = Riders::WalkIn,
       .timeLimit = 180,
       .trafficCars = 12,
       .walkers = 12,
       .raining = true},
  };
  return rows;
}

}  // namespace content::levels
