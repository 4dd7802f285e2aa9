/*
 * Builds the ten prison-bus levels as one table, written with designated initialisers instead of a
 * function for each level. A route starts on the courthouse road, goes round one left turn and
 * ends inside the jail yard, while the judges callback beside it sets up what the driver must obey
 * on the way. Both are plain positions along the same lanes, so their numbers have to be read
 * together: x rises on the first city's market street, and z falls on the second city's harbour
 * road. The callbacks capture nothing, because they use only constants and helpers.
 */
#include <string>
#include <vector>

#include "content/levels/Chapters.h"
#include "content/levels/RowKit.h"
#include "content/levels/Streets.h"
#include "content/levels/Yards.h"
#include "content/roads/Signs.h"
#include "content/scenes/CityMap.h"
#include "content/scenes/Guidance.h"
#include "game/level/GameManager.h"

// The prison buses' chapter: prisoners go from the courthouse on the market street (first city)
// or the harbour road (second city) to the jail in the city's yard. Every route keeps to left
// turns, the only ones with room for an 11 m bus between the kerbs.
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

// The courthouses, where the buses set off.
const Vec3 kCourthouse1 = cm::MarketEastbound(25.0f);
// Both are points in the lane the bus leaves by: eastbound at x 25 and southbound at z 90. The
// rows copy them when they are built, so Chapter7Rows must first be called after these constants
// have been initialised.
const Vec3 kCourthouse2 = cm::HarbourSouthbound(90.0f);

}  // namespace

const std::vector<LevelRow>& Chapter7Rows() {
  static const std::vector<LevelRow> rows = {
      {.level = 1,
       .city = CityScenes::City1_Day,
       .special = SpecialScenes::JailScene_Day,
       .introChar = IntroChars::PoliceDispatch1,
       .intro = "Follow the green arrow through the checkpoints along the courthouse street. "
                "Park in the white bay by the courthouse, then turn left up the jail road and "
                "park in the white bay in the jail yard's right-hand row.",
       .spawn = kCourthouse1,
       .spawnHeading = kEast,
       .route = {Park(cm::MarketEastbound(65.0f), kEast, "Prisoners counted!"),
                 Park(Row1(kFarBay), kNorth, "Prisoners delivered to the jail!", IntoYard1())},
       .judges =
           [](game::GameManager&) {
             // The checkpoints are judged here but are not stages of the route. They surround the
             // bay at 65: one before it at 40, one after it at 85, and the last on the jail road
             // once the bus has turned.
             guidance::CheckpointRun("Checkpoints",
                                     {cm::MarketEastbound(40.0f), cm::MarketEastbound(85.0f),
                                      cm::Yard1Northbound(5.0f)},
                                     5.6f);
           },
       .riders = Riders::Aboard},
      {.level = 2,
       .city = CityScenes::City1_Day,
       .special = SpecialScenes::JailScene_Day,
       .introChar = IntroChars::PoliceDispatch1,
       .intro = "Come to a full stop at every stop sign: by the courthouse, before the jail "
                "road and at the jail's entrance. Park in the white bay on the courthouse "
                "street, then turn left up the jail road and park in the white bay in the jail "
                "yard.",
       .spawn = kCourthouse1,
       .spawnHeading = kEast,
       .route = {Park(cm::MarketEastbound(60.0f), kEast, "Papers signed at the courthouse!"),
                 Park(Row1(kFarBay), kNorth, "Prisoners locked up!", IntoYard1())},
       .judges =
           [](game::GameManager&) {
             // The stop at 45 comes before the bay at 60 and the one at 92 after it, so the bus
             // never has to halt for a sign while it is parking.
             roads::StopSign("CourthouseStop", Line(cm::MarketEastbound(45.0f), kEast));
             roads::StopSign("JailRoadStop", Line(cm::MarketEastbound(92.0f), kEast));
             // The gate's stop is a shared helper for the first city's jail. The second city's
             // jail has its own, GateStop2, so the helper has to match the row's .city.
             GateStop1();
           },
       .riders = Riders::Aboard},
      {.level = 3,
       .city = CityScenes::City1_Night,
       .special = SpecialScenes::JailScene_Night,
       .introChar = IntroChars::PoliceDispatch2,
       .intro = "Never run a red light: wait for green at both lights on the courthouse street. "
                "Park in the white bay between them, turn left up the jail road and come to a "
                "full stop at the stop sign by the jail's entrance. Drive up the yard's "
                "right-hand row past the yellow bay and back into it.",
       .spawn = kCourthouse1,
       .spawnHeading = kEast,
       .route = {Park(cm::MarketEastbound(70.0f), kEast, "Escort checked!"),
                 DrivePast(Row1(kRowEnd), kNorth, IntoYard1()),
                 BackInto(Row1(kFarBay), kNorth, "Neatly backed in!")},
       .judges =
           [](game::GameManager&) {
             // The lights stand at 50 and 92 with the bay at 70 between them, as the intro says.
             // They are placed on the street's centre line, while the stop signs of the other
             // levels are placed in the lane.
             Light("CourthouseSignal", {50.0f, 0, cm::kMarketZ}, kEast);
             Light("JailRoadSignal", {92.0f, 0, cm::kMarketZ}, kEast);
             GateStop1();
           },
       .riders = Riders::Aboard},
      {.level = 4,
       .city = CityScenes::City2_Day,
       .special = SpecialScenes::JailScene_Day,
       .introChar = IntroChars::PoliceDispatch1,
       .intro = "Keep above 20 on the main road wherever the blue sign says so. Park in the "
                "white bay, come to a full stop at both stop signs, before the jail road and at "
                "the jail's entrance, and park in the white bay in the jail yard.",
       .spawn = kCourthouse2,
       .spawnHeading = kSouth,
       .route = {Park(cm::HarbourSouthbound(15.0f), kSouth, "Right on schedule!"),
                 Park(Row2(kFarBay), kEast, "Prisoners delivered!", IntoYard2())},
       .judges =
           [](game::GameManager& gm) {
             // The manager's minimum and the zone's 20 are set separately and have to be changed
             // together, along with the figure in the intro.
             gm.minSpeedLimit = 20;
             // The bus drives south, so the zone starts at the larger z. From the spawn at 90
             // there are 30 units to gain speed, the zone runs 22 from 60 to 38, and another 23
             // remain for slowing down before the bay at 15.
             roads::MinimumSpeedZone("HarbourMinimum", cm::HarbourSouthbound(60.0f),
                                     cm::HarbourSouthbound(38.0f), 20, kLaneWidth);
             // The line is at a negative z because the bus has by then passed the bay at 15 and is
             // still going down. It comes before the left turn that IntoYard2 adds to the next
             // stage.
             roads::StopSign("JailTurnStop", Line(cm::HarbourSouthbound(-20.0f), kSouth));
             GateStop2();
           },
       .riders = Riders::Aboard},
      {.level = 5,
       .city = CityScenes::City1_Night,
       .special = SpecialScenes::JailScene_Night,
       .introChar = IntroChars::PoliceDispatch2,
       .intro = "Give way at both yield signs and indicate left at the jail road's crossroads. "
                "Park in the white bay by the courthouse, come to a full stop at the stop sign "
                "by the jail's entrance, then drive up the yard's right-hand row past the "
                "yellow bay and back into it.",
       .spawn = kCourthouse1,
       .spawnHeading = kEast,
       .route = {Park(cm::MarketEastbound(55.0f), kEast, "Well parked!"),
                 DrivePast(Row1(kRowEnd), kNorth, IntoYard1()),
                 BackInto(Row1(kFarBay), kNorth, "Prisoners handed over!")},
       .judges =
           [](game::GameManager&) {
             // The yield signs at 38 and 90 stand on either side of the bay at 55, so the bus
             // slows for one, parks, and then slows again before the turn.
             roads::YieldSign("CourthouseYield", Line(cm::MarketEastbound(38.0f), kEast));
             roads::YieldSign("JailRoadYield", Line(cm::MarketEastbound(90.0f), kEast));
             // This goes with the intro's rule to indicate left. The rows without it, such as
             // level 3, take the same turn without asking for the indicator.
             Spur1Crossroads("JailRoadCrossroads", 8.0f);
             GateStop1();
           },
       .riders = Riders::Aboard},
      {.level = 6,
       .city = CityScenes::City2_Day,
       .special = SpecialScenes::JailScene_Day,
       .introChar = IntroChars::PoliceDispatch1,
       .intro = "Three prison vehicles wait on the main road. Drive each in turn, front one "
                "first, down the road and left up the one-way jail road; the side street is no "
                "entry. With the first, park in the white bay at the far end of the yard's "
                "right-hand row; with the second, park in the row's far bay; with the third, "
                "park in the bay just inside the jail.",
       .spawn = cm::HarbourSouthbound(55.0f),
       .spawnHeading = kSouth,
       .route = {Park(Row2(kRowEnd + 2.0f), kEast, "One in, two to go!", IntoYard2()),
                 Park(Row2(kFarBay), kEast, "Two in, one to go!", IntoYard2()),
                 Park(cm::Yard2Eastbound(cm::kYard2GateX + 20.0f), kEast, "The whole convoy is in!",
                      {kHarbourIntoSpur2})},
       .judges =
           [](game::GameManager&) {
             // The three vehicles fill the yard from the far end: two units past kRowEnd, then
             // kFarBay, then a place 20 inside the gate. In the opposite order the parked ones
             // would stand in the way of the rest. The last place is on the yard lane and not in
             // the row, so its stage lists kHarbourIntoSpur2 instead of calling IntoYard2. The
             // .cars list follows the same order, with the front vehicle at the smallest z, 55,
             // which is also the spawn.
             SpurOneWay2();
             SecondMarketNoEntry();
           },
       .riders = Riders::Nobody,
       .cars = {{"pr_bus_041", cm::HarbourSouthbound(55.0f), kSouth},
                {"pr_van_043", cm::HarbourSouthbound(70.0f), kSouth},
                {"pr_bus_047", cm::HarbourSouthbound(86.0f), kSouth}}},
      {.level = 7,
       .city = CityScenes::City2_Night,
       .special = SpecialScenes::JailScene_Night,
       .introChar = IntroChars::PoliceDispatch2,
       .intro = "The prisoners board at the courthouse. Park in the white bay, come to a full "
                "stop at the stop sign by the side street, never run the red light before the "
                "jail road, then take the one-way jail road. Drive up the yard's right-hand row "
                "past the yellow bay and back into it, where the prisoners get out.",
       .spawn = kCourthouse2,
       .spawnHeading = kSouth,
       .route = {Park(cm::HarbourSouthbound(25.0f), kSouth, "Escort on its way!"),
                 DrivePast(Row2(kRowEnd), kEast, IntoYard2()),
                 DropOff(Row2(kFarBay), kEast, "The prisoners are inside!")},
       .judges =
           [](game::GameManager&) {
             // The stop line at -4 and the light at -21 follow the bay at 25 in the order the bus
             // meets them, since z falls on the way south. The light takes the road's centre,
             // kHarbourX, and the sign a point in the lane.
             roads::StopSign("MarketStop", Line(cm::HarbourSouthbound(-4.0f), kSouth));
             Light("JailTurnSignal", {cm::kHarbourX, 0, -21.0f}, kSouth);
             // The jail road is one-way here, and the route enters it from the harbour road. The
             // row ends in DropOff, which pairs with Riders::WalkIn, as in level 10; rows with
             // Riders::Aboard end in Park or BackInto.
             SpurOneWay2();
           },
       .riders = Riders::WalkIn,
       .trafficCars = 6,
       .walkers = 6},
      {.level = 8,
       .city = CityScenes::City1_Day,
       .special = SpecialScenes::JailScene_Day,
       .introChar = IntroChars::PoliceDispatch1,
       .intro = "Walkers cross by the courthouse: keep under 30 there and give way at both "
                "yield signs. Park in the white bay, indicate left at the jail road's "
                "crossroads and come to a full stop at the stop sign by the jail's entrance. "
                "Drive up the yard's right-hand row past the yellow bay by the entrance and "
                "back into it.",
       .spawn = kCourthouse1,
       .spawnHeading = kEast,
       .route = {WatchingTraffic(Park(cm::MarketEastbound(62.0f), kEast, "Everyone stayed safe!")),
                 DrivePast(Row1(kRowEnd), kNorth, IntoYard1()),
                 BackInto(Row1(kNearBay), kNorth, "Prisoners delivered safely!")},
       .judges =
           [](game::GameManager&) {
             // The zone opens at 32, only 7 after the spawn at 25, and closes at 80. The
             // crossing's yield sign at 45 and the bay at 62 therefore both lie under the limit,
             // while the yield sign at 90 comes after it.
             roads::SpeedLimitZone("CourthouseLimit", cm::MarketEastbound(32.0f),
                                   cm::MarketEastbound(80.0f), 30, kLaneWidth);
             roads::YieldSign("CourthouseCrossing", Line(cm::MarketEastbound(45.0f), kEast));
             roads::YieldSign("JailRoadYield", Line(cm::MarketEastbound(90.0f), kEast));
             Spur1Crossroads("JailRoadCrossroads", 8.0f);
             // The yard part differs from level 5 in its bay: the bus still drives up to kRowEnd
             // but backs into kNearBay, the one by the entrance, so it has farther to reverse.
             GateStop1();
           },
       .riders = Riders::Aboard,
       .trafficCars = 8,
       .walkers = 14},
      {.level = 9,
       .city = CityScenes::City2_Night,
       .special = SpecialScenes::JailScene_Night,
       .introChar = IntroChars::PoliceDispatch2,
       .intro = "Park in the white bay, then come to a full stop at the stop sign by the side "
                "street and at the one by the jail's entrance. In the yard, drive up the "
                "right-hand row past the yellow bay between the two parked vans and back into "
                "it without touching them.",
       .spawn = kCourthouse2,
       .spawnHeading = kSouth,
       .route = {Park(cm::HarbourSouthbound(35.0f), kSouth, "Ready to go!"),
                 DrivePast(Row2(kRowEnd), kEast, IntoYard2()),
                 BackInto(Row2(kFarBay), kEast, "A perfect fit!")},
       .judges =
           [](game::GameManager&) {
             // This is the same line as in level 7, but the bay is at 35 here, which leaves 39
             // units between parking and the stop.
             roads::StopSign("MarketStop", Line(cm::HarbourSouthbound(-4.0f), kSouth));
             GateStop2();
             // The vans are placed around Row2(kFarBay), the same point and heading that the
             // BackInto stage uses. If the bay is moved in one place and not in the other, the gap
             // and the target no longer coincide.
             ParkedEitherSide("ParkedVan", Row2(kFarBay), kEast, 3.6f, 5.0f);
           },
       .riders = Riders::Aboard,
       .trafficCars = 8,
       .walkers = 8,
       .raining = true},
      {.level = 10,
       .city = CityScenes::City1_Night,
       .special = SpecialScenes::JailScene_Night,
       .introChar = IntroChars::PoliceDispatch1,
       .intro = "The final test, in the time allowed. The prisoners board at the courthouse. "
                "Follow the green arrow through the checkpoints, park in the white bay, never "
                "run the red light, keep under 40 and indicate left at the crossroads onto the "
                "one-way jail road. Come to a full stop at the stop sign by the jail's "
                "entrance, drive up the yard's row past the yellow bay between the parked vans "
                "and back into it, where the prisoners get out.",
       .spawn = kCourthouse1,
       .spawnHeading = kEast,
       .route = {Park(cm::MarketEastbound(48.0f), kEast, "Prisoners aboard!"),
                 DrivePast(Row1(kRowEnd), kNorth, IntoYard1()),
                 DropOff(Row1(kFarBay), kNorth, "Chapter complete: justice done!")},
       .judges =
           [](game::GameManager&) {
             // Along the street the order is checkpoint at 35, bay at 48, light at 60, limit from
             // 68, checkpoint at 80, limit's end at 95, and the third checkpoint stands at 8 on
             // the jail road. Moving one of them can change which rule the driver meets first, and
             // the intro tells them in that order.
             guidance::CheckpointRun("Checkpoints",
                                     {cm::MarketEastbound(35.0f), cm::MarketEastbound(80.0f),
                                      cm::Yard1Northbound(8.0f)},
                                     5.6f);
             Light("CourthouseSignal", {60.0f, 0, cm::kMarketZ}, kEast);
             // Despite its name the zone lies on the market street: it covers the last 27 units of
             // the approach to the jail road, beginning 8 after the light, so the bus pulls away
             // from green straight into the limit.
             roads::SpeedLimitZone("JailRoadLimit", cm::MarketEastbound(68.0f),
                                   cm::MarketEastbound(95.0f), 40, kLaneWidth);
             Spur1Crossroads("JailRoadCrossroads", 8.0f);
             // This is the first city's counterpart of SpurOneWay2, for the jail road that
             // IntoYard1 leads up. The crossroads above and the gate stop below also belong to
             // that city.
             SpurOneWay1();
             GateStop1();
             // The vans are set round the bay where DropOff ends, with the same two distances as
             // in level 9 but facing north, because Row1 runs north and Row2 east.
             ParkedEitherSide("ParkedVan", Row1(kFarBay), kNorth, 3.6f, 5.0f);
           },
       .riders = Riders::WalkIn,
       .timeLimit = 100,
       .trafficCars = 10,
       .walkers = 10},
  };
  // The table is static, so the reference stays valid after the call, and the callbacks stored in
  // it can be run at any later time.
  return rows;
}

}  // namespace content::levels
