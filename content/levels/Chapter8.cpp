/*
 * Holds the chapter's ten levels as rows of one table, each with its city, start, route, judges,
 * riders and limits. A row is plain data except for `judges`, a function that puts the signs,
 * lights and zones on the road when the level scene is built. The positions in the route, the
 * judges and the intro text depend on one another, so moving a bay or a sign means checking its
 * neighbours on the lane and the words that describe them. The table is made once and then shared
 * by reference.
 */
#include <string>
#include <vector>

#include "content/levels/Chapters.h"
#include "content/levels/RowKit.h"
#include "content/levels/Streets.h"
#include "content/levels/Yards.h"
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
using namespace rowkit;
using namespace streets;
using namespace yards;

// The patrol's starts: the first city's market street, the harbour road's north and south
// ends, and the second city's market street.
const Vec3 kMarketStart1 = cm::MarketEastbound(20.0f);
// Southbound values shrink as the car drives, so from 92 the white bays at 75, 45 and 40 and the
// stop line at -4 all lie ahead.
const Vec3 kHarbourNorth = cm::HarbourSouthbound(92.0f);
// Northbound values grow instead: from -120 the first level meets -100, -70 and -45 in that order.
const Vec3 kHarbourSouth = cm::HarbourNorthbound(-120.0f);
// Eastbound values grow too. Level 5 drives from 160 to its bay at 185 and the yield line at 204
// before it turns.
const Vec3 kMarketStart2 = cm::MarketEastbound(160.0f);

}  // namespace

// The fields of a row must keep the order in which LevelRow declares them, as designated
// initialisers require. A field left out takes LevelRow's default: no `timeLimit` is 0, so no time
// trial; no `trafficCars` or `walkers` is -1, which keeps the city's own numbers. Riders who walk
// in need a stage that lets them out, so levels 7 and 10 pair `Riders::WalkIn` with a closing
// DropOff.
const std::vector<LevelRow>& Chapter8Rows() {
  // A function's static is built on the first call. It reads the start constants above, so that
  // call must come after they are initialised.
  static const std::vector<LevelRow> rows = {
      {.level = 1,
       .city = CityScenes::City2_Day,
       .special = SpecialScenes::SubwayScene_Day,
       .introChar = IntroChars::PoliceDispatch1,
       .intro = "Your first patrol. Follow the green arrow through the checkpoints up the main "
                "road and park in the white bay, then turn left into the side street, drive "
                "past the yellow bay and back into it.",
       .spawn = kHarbourSouth,
       .spawnHeading = kNorth,
       .route = {Park(cm::HarbourNorthbound(-70.0f), kNorth, "Patrol under way!"),
                 DrivePast(cm::MarketWestbound(168.0f), kWest, {kHarbourIntoMarket}),
                 BackInto(cm::MarketWestbound(186.0f), kWest, "Parked by the station!")},
       .judges =
           [](game::GameManager&) {
             // The checkpoints fall between the stages: from -120 the car passes -100, parks at
             // -70, passes -45, turns left and passes 212. Westbound values shrink, so it then
             // goes by the yellow bay at 186, halts at 168 and backs up to 186.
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
       .intro = "Come to a full stop at each of the three stop signs: on the main road, before "
                "the side street and at the jail's entrance. Park in the white bay, turn left "
                "to the jail, then drive up the yard's right-hand row past the yellow bay by "
                "the entrance and back into it.",
       .spawn = kHarbourNorth,
       .spawnHeading = kSouth,
       .route = {Park(cm::HarbourSouthbound(45.0f), kSouth, "Checked in with dispatch!"),
                 DrivePast(Row2(kRowEnd), kEast, IntoYard2()),
                 BackInto(Row2(kNearBay), kEast, "Suspect handed over!")},
       .judges =
           [](game::GameManager&) {
             // The line at 25 is 20 past the white bay at 45, which leaves room to pull out before
             // the stop.
             roads::StopSign("HarbourStop", Line(cm::HarbourSouthbound(25.0f), kSouth));
             // Before the side street, as the intro says. Levels 9 and 10 use the same line at -4,
             // so a change to the road here touches all three.
             roads::StopSign("MarketStop", Line(cm::HarbourSouthbound(-4.0f), kSouth));
             // The third of the stops the intro counts. The 1 or 2 in a yard helper's name goes
             // with the row's city: City2 rows use GateStop2, Row2 and IntoYard2, and level 8, in
             // City1, uses GateStop1, Row1 and IntoYard1.
             GateStop2();
           },
       .riders = Riders::Nobody,
       .trafficCars = 4,
       .walkers = 4},
      {.level = 3,
       .city = CityScenes::City1_Day,
       .special = SpecialScenes::SubwayScene_Day,
       .introChar = IntroChars::PoliceDispatch1,
       .intro = "Never run a red light: wait for green at each of the three lights along the "
                "street east of the avenue. Park in the white bay after the first light, park "
                "in the white bay after the second, then drive past the yellow bay beyond the "
                "last light and back into it.",
       .spawn = kMarketStart1,
       .spawnHeading = kEast,
       .route = {Park(cm::MarketEastbound(55.0f), kEast, "Radio check done!"),
                 Park(cm::MarketEastbound(88.0f), kEast, "Suspect spotted!"),
                 DrivePast(cm::MarketEastbound(142.0f), kEast),
                 BackInto(cm::MarketEastbound(126.0f), kEast, "Stake-out in position!")},
       .judges =
           [](game::GameManager&) {
             // Lights and bays take turns along the lane: start at 20, light at 38, bay at 55,
             // light at 72, bay at 88, light at 103. A bay moved past a light would make the
             // intro's directions wrong.
             Light("MarketSignal1", {38.0f, 0, cm::kMarketZ}, kEast);
             Light("MarketSignal2", {72.0f, 0, cm::kMarketZ}, kEast);
             // The yellow bay at 126 and the turning point at 142 both lie beyond this light, so
             // backing up does not take the car through it again.
             Light("MarketSignal3", {103.0f, 0, cm::kMarketZ}, kEast);
           },
       .riders = Riders::Nobody,
       .trafficCars = 6,
       .walkers = 6},
      {.level = 4,
       .city = CityScenes::City1_Night,
       .special = SpecialScenes::JailScene_Night,
       .introChar = IntroChars::PoliceDispatch2,
       .intro = "A night chase in the time allowed. Park in the white bay, come to a full stop "
                "at the stop sign before the railway crossing and let the train pass, then keep "
                "above 25 wherever the blue sign says so and indicate at the crossroads. Drive "
                "up the avenue past the yellow bay and back into it.",
       .spawn = cm::AvenueNorthbound(-150.0f),
       .spawnHeading = kNorth,
       .route = {Park(cm::AvenueNorthbound(-110.0f), kNorth, "On the suspect's trail!"),
                 DrivePast(cm::AvenueNorthbound(80.0f), kNorth),
                 BackInto(cm::AvenueNorthbound(60.0f), kNorth, "Road block set!")},
       .judges =
           [](game::GameManager& gm) {
             // The same 25 stands in the zone below and in the intro. Change all three together,
             // or the driver is told one speed and judged by another.
             gm.minSpeedLimit = 25;
             // The crossing and its stop are judges, not stages, so the route runs from the bay at
             // -110 straight to 80 and needs no `via`.
             roads::Railway(-141.5f);
             RailwayStop();
             // Runs from -60 to -30, starting 50 past the white bay. It has to come after the
             // railway stop, with enough road for the car to get back above 25 from a standstill.
             roads::MinimumSpeedZone("AvenueMinimum", cm::AvenueNorthbound(-60.0f),
                                     cm::AvenueNorthbound(-30.0f), 25);
             AvenueCrossroads("MarketCrossroads", 6.0f);
           },
       .riders = Riders::Nobody,
       .timeLimit = 95,
       .trafficCars = 6,
       .walkers = 6},
      {.level = 5,
       .city = CityScenes::City2_Day,
       .special = SpecialScenes::SubwayScene_Day,
       .introChar = IntroChars::PoliceDispatch1,
       .intro = "In the time allowed. Park in the white bay on the side street, give way at the "
                "yield sign and indicate left onto the main road at the crossroads. Come to a "
                "full stop at the stop sign up the main road, then drive past the yellow bay "
                "and back into it.",
       .spawn = kMarketStart2,
       .spawnHeading = kEast,
       .route = {Park(cm::MarketEastbound(185.0f), kEast, "Witness questioned!"),
                 DrivePast(cm::HarbourNorthbound(75.0f), kNorth, {kMarketIntoHarbourNorth}),
                 BackInto(cm::HarbourNorthbound(55.0f), kNorth, "Patrol point reached!")},
       .judges =
           [](game::GameManager&) {
             // The line at 204 is 19 past the white bay at 185 and comes before the route's one
             // turn, north onto the main road.
             roads::YieldSign("MarketYield", Line(cm::MarketEastbound(204.0f), kEast));
             // Takes the street's own z rather than a number, so the crossroads follows the market
             // street if the map moves it.
             HarbourCrossroads("HarbourCrossroads", cm::kMarketZ);
             // After the turn the car meets 25 first, then the bay at 55, then the turning point
             // at 75. Backing from 75 to 55 keeps it beyond the stop line.
             roads::StopSign("HarbourStop", Line(cm::HarbourNorthbound(25.0f), kNorth));
           },
       .riders = Riders::Companion,
       .timeLimit = 90,
       .trafficCars = 8,
       .walkers = 6},
      {.level = 6,
       .city = CityScenes::City2_Night,
       .special = SpecialScenes::JailScene_Night,
       .introChar = IntroChars::PoliceDispatch2,
       .intro = "Three patrol cars wait on the main road. Drive each in turn, front one first, "
                "past the side street (no entry), come to a full stop at the stop sign and turn "
                "left up the one-way jail road. With the first, park in the white bay at the "
                "far end of the yard's right-hand row; with the second, park in the row's far "
                "bay; with the third, park in the bay just inside the jail.",
       .spawn = cm::HarbourSouthbound(55.0f),
       .spawnHeading = kSouth,
       .route = {Park(Row2(kRowEnd + 2.0f), kEast, "One car in, two to go!", IntoYard2()),
                 Park(Row2(kFarBay), kEast, "Two cars in, one to go!", IntoYard2()),
                 Park(cm::Yard2Eastbound(cm::kYard2GateX + 20.0f), kEast,
                      "The whole patrol is back!", {kHarbourIntoSpur2})},
       .judges =
           [](game::GameManager&) {
             // The cars queue at 55, 70 and 82, and the smallest value is the front one because
             // southbound values shrink. Car and stage pair up by order, so `cars` and `route`
             // must stay the same length. The stages fill the yard from its far end: past the
             // row's end, then the far bay, then 20 inside the gate. In any other order a parked
             // car could stand in the next one's way.
             SecondMarketNoEntry();
             // At -20 the line is past the side street and before the left turn into the jail
             // road. Level 10 has a light at about the same place.
             roads::StopSign("JailTurnStop", Line(cm::HarbourSouthbound(-20.0f), kSouth));
             SpurOneWay2();
           },
       .riders = Riders::Nobody,
       .cars = {{"pl_bus_055", cm::HarbourSouthbound(55.0f), kSouth},
                {"pl_suv_051", cm::HarbourSouthbound(70.0f), kSouth},
                {"pl_sed_053", cm::HarbourSouthbound(82.0f), kSouth}}},
      {.level = 7,
       .city = CityScenes::City1_Day,
       .special = SpecialScenes::SubwayScene_Day,
       .introChar = IntroChars::PoliceDispatch1,
       .intro = "In the time allowed. Two witnesses get in at the start. Park in the white bay, "
                "never run the red light and come to a full stop at the stop sign, then drive "
                "past the yellow bay at the end of the street and back into it, where the "
                "witnesses get out.",
       .spawn = kMarketStart1,
       .spawnHeading = kEast,
       .route = {Park(cm::MarketEastbound(50.0f), kEast, "Witnesses aboard!"),
                 DrivePast(cm::MarketEastbound(142.0f), kEast),
                 DropOff(cm::MarketEastbound(125.0f), kEast, "Witnesses safe at the station!")},
       .judges =
           [](game::GameManager&) {
             // Along the lane come the bay at 50, this light at 70, the stop line at 100 and the
             // yellow bay at 125.
             Light("MarketSignal", {70.0f, 0, cm::kMarketZ}, kEast);
             // The car turns round at 142 and backs to 125, still 25 past this line, so the
             // reverse does not cross it again.
             roads::StopSign("JailRoadStop", Line(cm::MarketEastbound(100.0f), kEast));
           },
       .riders = Riders::WalkIn,
       .timeLimit = 85,
       .trafficCars = 8,
       .walkers = 8},
      {.level = 8,
       .city = CityScenes::City1_Night,
       .special = SpecialScenes::JailScene_Night,
       .introChar = IntroChars::PoliceDispatch2,
       .intro = "In the time allowed, in the rain, with walkers about. Keep under 30 where they "
                "cross and give way at both yield signs. Park in the white bay, indicate left "
                "at the jail road's crossroads and come to a full stop at the stop sign by the "
                "jail's entrance, then drive up the yard's right-hand row past the yellow bay "
                "by the entrance and back into it.",
       .spawn = kMarketStart1,
       .spawnHeading = kEast,
       .route = {WatchingTraffic(Park(cm::MarketEastbound(58.0f), kEast, "Nobody hurt!")),
                 DrivePast(Row1(kRowEnd), kNorth, IntoYard1()),
                 BackInto(Row1(kNearBay), kNorth, "Suspect locked up!")},
       .judges =
           [](game::GameManager&) {
             // The limit starts 8 after the spawn at 20 and ends at 84, so it covers both the
             // walkers' crossing at 42 and the white bay at 58. The intro repeats the 30.
             roads::SpeedLimitZone("CrossingLimit", cm::MarketEastbound(28.0f),
                                   cm::MarketEastbound(84.0f), 30, kLaneWidth);
             roads::YieldSign("SchoolCrossing", Line(cm::MarketEastbound(42.0f), kEast));
             // At 90 this is 6 past the end of the speed limit and still ahead of the left turn to
             // the jail.
             roads::YieldSign("JailRoadYield", Line(cm::MarketEastbound(90.0f), kEast));
             Spur1Crossroads("JailRoadCrossroads", 8.0f);
             GateStop1();
           },
       .riders = Riders::Nobody,
       .timeLimit = 100,
       .trafficCars = 10,
       .walkers = 16,
       .raining = true},
      {.level = 9,
       .city = CityScenes::City2_Day,
       .special = SpecialScenes::JailScene_Day,
       .introChar = IntroChars::PoliceDispatch1,
       .intro = "In the time allowed. Park in the white bay, then come to a full stop at the "
                "stop sign before the side street and at the one by the jail's entrance. In the "
                "yard, drive up the right-hand row past the yellow bay between the two parked "
                "cars and back into it without touching them.",
       .spawn = kHarbourNorth,
       .spawnHeading = kSouth,
       .route = {Park(cm::HarbourSouthbound(40.0f), kSouth, "Backup called!"),
                 DrivePast(Row2(kRowEnd), kEast, IntoYard2()),
                 BackInto(Row2(kFarBay), kEast, "Squeezed in!")},
       .judges =
           [](game::GameManager&) {
             roads::StopSign("MarketStop", Line(cm::HarbourSouthbound(-4.0f), kSouth));
             GateStop2();
             // The parked cars stand around the same bay and heading that the last stage backs
             // into. If one changes without the other, the gap and the yellow bay no longer match.
             ParkedEitherSide("ParkedCar", Row2(kFarBay), kEast, 3.6f, 4.6f);
           },
       .riders = Riders::Nobody,
       .timeLimit = 105,
       .trafficCars = 10,
       .walkers = 10},
      {.level = 10,
       .city = CityScenes::City2_Night,
       .special = SpecialScenes::JailScene_Night,
       .introChar = IntroChars::PoliceDispatch2,
       .intro = "The final test, in the time allowed and in the rain: two suspects get in at "
                "the start. Follow the green arrow through the checkpoints, park in the white "
                "bay, keep above 20 where the blue sign says so, come to a full stop at the "
                "stop sign before the side street (no entry), never run the red light and take "
                "the one-way jail road. Stop at the stop sign by the jail's entrance, drive up "
                "the yard's row past the yellow bay between the parked cars and back into it, "
                "where the suspects get out.",
       .spawn = kHarbourNorth,
       .spawnHeading = kSouth,
       .route = {Park(cm::HarbourSouthbound(75.0f), kSouth, "Suspects aboard!"),
                 DrivePast(Row2(kRowEnd), kEast, IntoYard2()),
                 DropOff(Row2(kFarBay), kEast, "You are a fully trained police driver!")},
       .judges =
           [](game::GameManager& gm) {
             // Must agree with the 20 given to the zone below and the 20 in the intro.
             gm.minSpeedLimit = 20;
             // The calls here are not in driving order; the positions decide that. From 92 the car
             // meets the checkpoint at 85, the bay at 75, the zone from 45 to 25, the checkpoint
             // at 15, the stop line at -4 and the light at -21, and only then the last checkpoint
             // on the way east.
             guidance::CheckpointRun("Checkpoints",
                                     {cm::HarbourSouthbound(85.0f), cm::HarbourSouthbound(15.0f),
                                      cm::Yard2Eastbound(250.0f)},
                                     5.6f);
             roads::StopSign("MarketStop", Line(cm::HarbourSouthbound(-4.0f), kSouth));
             SecondMarketNoEntry();
             // The larger value comes first because the car drives south. The zone starts 30 past
             // the bay at 75, so the car can gain speed, and ends 29 before the stop line at -4,
             // so it can brake.
             roads::MinimumSpeedZone("HarbourMinimum", cm::HarbourSouthbound(45.0f),
                                     cm::HarbourSouthbound(25.0f), 20, kLaneWidth);
             // Stands 17 beyond the stop line, so the driver passes the closed side street between
             // the two and turns left after the light.
             Light("JailTurnSignal", {cm::kHarbourX, 0, -21.0f}, kSouth);
             SpurOneWay2();
             GateStop2();
             // Built around the bay of the DropOff stage, so the suspects get out between the
             // parked cars.
             ParkedEitherSide("ParkedCar", Row2(kFarBay), kEast, 3.6f, 4.6f);
           },
       .riders = Riders::WalkIn,
       .timeLimit = 130,
       .trafficCars = 12,
       .walkers = 12,
       .raining = true},
  };
  // Callers get the table itself. Its rows never move or change, which lets the registered scenes
  // keep pointers to them.
  return rows;
}

}  // namespace content::levels
