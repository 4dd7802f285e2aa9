/*
 * Builds the ten levels of the stars' cars and returns them through Chapter6Rows. Each level
 * function makes a row from a spawn point and an ordered list of stages, then gives it a callback
 * that sets up the signs, lights, crossings and parked cars along that same route. Stages that
 * turn a corner name the turn in their list of points, and a level may chain several, so every
 * corner has to be listed on the stage that first needs it. Headings follow the compass: 0 is
 * north, 90 east, 180 south and 270 west.
 */
#include "content/levels/Chapters.h"
#include "content/levels/RowKit.h"
#include "content/levels/StreetProps.h"
#include "content/levels/Streets.h"
#include "content/roads/Lanes.h"
#include "content/roads/Signals.h"
#include "content/roads/Signs.h"
#include "content/scenes/CityMap.h"
#include "content/scenes/CityProps.h"
#include "content/scenes/Guidance.h"
#include "game/level/GameManager.h"

// The stars' cars: short enough to turn right at any corner, quick off the line, so their
// levels wind round both cities, squeeze between parked cars and race the time limit. The
// intros call the harbour road the main road and the market street the side street.
namespace content::levels {

namespace {

using engine::Vec3;
using game::CityScenes;
using game::IntroChars;
namespace map = city_map;
using namespace rowkit;
using namespace streets;

// The unnamed namespace gives this file its own constants, lane helpers and Level1 to Level10,
// names that Chapter5.cpp uses too; in one translation unit they would clash. A change to the
// road's width has to be made in both files.
constexpr float kHarbourHalf = 5.0f;
// Both lines are for northbound cars only. A car coming south meets the yard turning from the
// other side, so Level7 places its own sign at kYard2Z plus 7.
constexpr float kYardLineZ = map::kYard2Z - 9.0f;
constexpr float kMarketLineZ = map::kMarketZ - 7.0f;
// The second city's market street meets the harbour road's west kerb here.
constexpr float kMarketMouthX = map::kHarbourX - kHarbourHalf;

// Each helper fixes a lane and takes the coordinate that runs along it. The lane does not decide
// which way the car faces: in Level9 and Level10 the car drives in the opposite lane and keeps its
// own heading.
Vec3 Avenue(float z) { return map::AvenueNorthbound(z); }
Vec3 Harbour(float z) { return map::HarbourNorthbound(z); }
Vec3 HarbourSouth(float z) { return map::HarbourSouthbound(z); }
Vec3 East(float x) { return map::MarketEastbound(x); }
Vec3 West(float x) { return map::MarketWestbound(x); }
Vec3 YardLane(float x) { return map::Yard2Eastbound(x); }

// The three headings show the route: east through 175 and 205, then south at -30 after the corner.
// From there the yard lane is a left turn, from 180 back to 90, and its bays at 248 and 262 are
// entered one after the other. The checkpoints are taken from the vector by index, so inserting
// one means renumbering the stages.
LevelRow Level1() {
  const std::vector<Vec3> checkpoints = {East(175), East(205), HarbourSouth(-30)};
  LevelRow row = Row(1, CityScenes::City2_Day, IntroChars::Dispatch3,
                     "Your first star is waiting. Follow the green arrow along the side street: "
                     "through the first checkpoint, through the second, and round the corner "
                     "through the third. Turn left into the yard lane, park in the white bay "
                     "there, then park in the white bay after it.",
                     East(155), 90.0f,
                     {Checkpoint(checkpoints[0], 90.0f), Checkpoint(checkpoints[1], 90.0f),
                      Checkpoint(checkpoints[2], 180.0f, {kMarketIntoHarbourSouth}),
                      Park(YardLane(248), 90.0f, "Smooth ride!", {kHarbourIntoSpur2}),
                      Park(YardLane(262), 90.0f, "The star is pleased!")});
  // The vector is captured by value because the callback is run after this function has returned.
  // The guidance therefore receives the same three places as the route.
  row.judges = [checkpoints](game::GameManager&) {
    guidance::CheckpointRun("Checkpoints", checkpoints, 5.0f);
  };
  row.trafficCars = 8;
  row.walkers = 8;
  return row;
}

// Both stop signs stand on the harbour road, ahead of the turn. In the market street x falls as
// the car drives, so it passes the bay at 180, stops at 165 and backs 15 eastwards.
LevelRow Level2() {
  LevelRow row =
      Row(2, CityScenes::City2_Night, IntroChars::Dispatch3,
          "Come to a full stop at the stop sign before the yard turning and at the stop "
          "sign before the side street, then turn left into it. Park in the white bay "
          "there, then drive past the yellow bay ahead and back into it.",
          Harbour(-125), 0.0f,
          {Park(West(205), 270.0f, "Cameras flashing!", {kHarbourIntoMarket}),
           DrivePast(West(165), 270.0f), BackInto(West(180), 270.0f, "Smooth reversing!")});
  row.judges = [](game::GameManager&) {
    roads::StopSign("YardStop", {.at = Harbour(kYardLineZ)});
    roads::StopSign("MarketStop", {.at = Harbour(kMarketLineZ)});
  };
  row.trafficCars = 10;
  row.walkers = 10;
  return row;
}

// This level joins the harbour road from the market street, so its first light holds eastbound
// traffic and the second, at z 27, northbound. The left turn belongs to the first stage, whose bay
// at 50 lies beyond both lights.
LevelRow Level3() {
  LevelRow row = Row(3, CityScenes::City2_Day, IntroChars::Dispatch4,
                     "The premiere will not wait: all within the time limit. Wait at the red light "
                     "at the end of the side street until it turns green, turn left onto the main "
                     "road and wait at the next red light. Park in the white bay beyond it, then "
                     "drive past the yellow bay ahead and back into it.",
                     East(155), 90.0f,
                     {Park(Harbour(50), 0.0f, "Nearly there!", {kMarketIntoHarbourNorth}),
                      DrivePast(Harbour(85), 0.0f), BackInto(Harbour(70), 0.0f, "Just in time!")});
  row.judges = [](game::GameManager&) {
    // The line is three units short of the street's mouth, on the west side, because the car comes
    // from there. It is placed on the middle of the street, not in the eastbound lane.
    Light("MarketSignal", {kMarketMouthX - 3.0f, 0, map::kMarketZ}, kEast, 5.0f);
    Light("HarbourSignal", {map::kHarbourX, 0, 27.0f}, kNorth, 5.0f);
  };
  row.timeLimit = 90;
  row.trafficCars = 10;
  row.walkers = 10;
  return row;
}

// The spawn is two units farther back than in Level2, which gives 30 units to gain speed before
// the zone opens at -97. The zone is 15 long and ends at -82. The 40 in the manager, in the zone
// and in the intro must agree.
LevelRow Level4() {
  LevelRow row =
      Row(4, CityScenes::City2_Night, IntroChars::Dispatch3,
          "Keep at 40 or faster between the blue signs on the main road, then come to a "
          "full stop at the stop sign before the yard turning. Wait at the red light "
          "before the side street until it turns green, turn left into it and park in "
          "the white bay there, then drive past the yellow bay ahead and back into it.",
          Harbour(-127), 0.0f,
          {Park(West(195), 270.0f, "Right on the pace!", {kHarbourIntoMarket}),
           DrivePast(West(160), 270.0f), BackInto(West(175), 270.0f, "Quick and tidy!")});
  row.judges = [](game::GameManager& gm) {
    gm.minSpeedLimit = 40;
    roads::MinimumSpeedZone("HarbourMinimum", Harbour(-97), Harbour(-82), 40);
    roads::StopSign("YardStop", {.at = Harbour(kYardLineZ)});
    Light("MarketSignal", {map::kHarbourX, 0, kMarketLineZ}, kNorth, 5.0f);
  };
  row.trafficCars = 12;
  row.walkers = 10;
  return row;
}

// The route turns right from the avenue, heading 0 to 90, and then left into the yard lane, 90 to
// 0. Each Park stage lists the one turn that leads to it.
LevelRow Level5() {
  LevelRow row =
      Row(5, CityScenes::City1_Day, IntroChars::Dispatch4,
          "Come to a full stop at the stop sign before the railway, slow to 40 at the "
          "yield sign before the side street, indicate right and turn into it. Park in "
          "the white bay there, slow to 40 at the next yield sign, indicate left into "
          "the yard lane and park in the white bay there.",
          Avenue(-150), 0.0f,
          {Park(East(50), 90.0f, "Fans are waving!", {kAvenueIntoMarket}),
           Park(map::Yard1Northbound(8), 0.0f, "Straight to the red carpet!", {kMarketIntoSpur1})});
  row.judges = [](game::GameManager&) {
    RailwayStop();
    roads::YieldSign("MarketYield", {.at = Avenue(kMarketLineZ)});
    AvenueCrossroads("AvenueCrossroads", 8.0f);
    // The car meets this sign eastbound, so it stands on the smaller-x side of the yard lane and
    // needs its heading given. The avenue's sign above leaves the heading at its default.
    roads::YieldSign("YardYield", {.at = East(map::kYard1X - 8.0f), .heading = 90.0f});
    Spur1Crossroads("YardCrossroads", 8.0f);
  };
  row.trafficCars = 12;
  row.walkers = 12;
  return row;
}

// The bays are filled from the far end, 125, then 100, then 75, so that no car has to pass one
// already parked in the eastbound lane. The three stages list the same turn because each car
// starts from the avenue.
LevelRow Level6() {
  LevelRow row = Row(6, CityScenes::City1_Night, IntroChars::Dispatch3,
                     "Three stars' cars wait on the avenue, each with a white bay of its own in "
                     "the side street, which is one-way from the avenue; the yard turning is no "
                     "entry. Wait at the red light until it turns green, indicate right and turn "
                     "in: park in the farthest bay with the front car, park in the middle one with "
                     "the second and park in the nearest with the last.",
                     Avenue(-100), 0.0f,
                     {Park(East(125), 90.0f, "One star home, two to go!", {kAvenueIntoMarket}),
                      Park(East(100), 90.0f, "Two stars home, one to go!", {kAvenueIntoMarket}),
                      Park(East(75), 90.0f, "All three stars home!", {kAvenueIntoMarket})});
  row.judges = [](game::GameManager&) {
    // The cars turn right at the light: its line stands back from the corner, so that a car
    // held there has room to swing round, and no verge trigger lies on the corner's kerb.
    roads::SignalCrossing("AvenueSignal", {.stopLine = Vec3(map::kAvenueX, 0, kMarketLineZ - 4.0f),
                                           .toCrossing = 6.0f,
                                           .verge = 0.0f});
    AvenueCrossroads("AvenueCrossroads", 8.0f);
    // The strip runs eastwards, the direction in which the cars drive, and stops two units short
    // of the city's east end. The bays from 75 to 125 are entered with the flow.
    roads::OneWayStreet("MarketOneWay",
                        {{7, 0, map::kMarketZ}, {map::kCity1EastX - 2, 0, map::kMarketZ}, 10.0f});
    // This strip runs north from just off the market street to two units short of the yard gate,
    // so it closes the turning without lying across the lane that the cars need to reach the
    // farther bays.
    roads::NoEntry(
        "YardNoEntry",
        {{map::kYard1X, 0, map::kMarketZ + 6}, {map::kYard1X, 0, map::kYard1GateZ - 2}, 10.0f});
  };
  row.riders = Riders::Nobody;
  // The cars stand 15 apart, front one first, in the same order as the three Park stages. The
  // first place repeats the row's spawn point, and there has to be one stage for each car.
  row.cars = {
      {"cl_sed_012", Avenue(-100)}, {"cl_suv_015", Avenue(-115)}, {"cl_lmo_019", Avenue(-130)}};
  row.trafficCars = 12;
  row.walkers = 12;
  return row;
}

// The second stage goes round two corners, so it lists both turns in driving order: right from the
// market street to the south, then left into the yard lane. It ends at 265, and the drop-off bay
// is 11 behind it at 254.
LevelRow Level7() {
  LevelRow row = Row(7, CityScenes::City2_Day, IntroChars::Dispatch4,
                     "The star gets in at the start. Park in the white bay ahead, come to a full "
                     "stop at the stop sign at the end of the side street, indicate right onto "
                     "the main road and stop at the stop sign before the yard turning. Indicate "
                     "left into the yard lane, drive past the yellow bay there and back into it "
                     "to let the star out.",
                     East(155), 90.0f,
                     {Park(East(190), 90.0f, "Paparazzi behind us!"),
                      DrivePast(YardLane(265), 90.0f, {kMarketIntoHarbourSouth, kHarbourIntoSpur2}),
                      DropOff(YardLane(254), 90.0f, "The star has arrived!")});
  row.judges = [](game::GameManager&) {
    roads::StopSign("MarketStop", {.at = East(kMarketMouthX - 4.0f), .heading = 90.0f});
    HarbourCrossroads("MarketCrossroads", map::kMarketZ);
    // The car comes down from the north, so the line is at the larger z, 7 above the yard turning,
    // and the sign is turned to 180. The northbound kYardLineZ would lie beyond the turning.
    roads::StopSign("YardStop", {.at = HarbourSouth(map::kYard2Z + 7.0f), .heading = 180.0f});
    HarbourCrossroads("YardCrossroads", map::kYard2Z);
  };
  row.trafficCars = 12;
  row.walkers = 12;
  return row;
}

// The northern zebra crossing at 45 lies between the bay at 15 and the last one at 68. The car
// crosses it once, going forward, and the reversing from 85 to 68 stays 23 or more beyond it.
LevelRow Level8() {
  LevelRow row =
      Row(8, CityScenes::City2_Night, IntroChars::Dispatch3,
          "Fans cross the main road at its zebra crossings: let them cross, never drive "
          "into them. Come to a full stop at the stop sign before the yard turning and "
          "drive straight on, with no need to indicate, then wait at the red light until it "
          "turns green. Park in the white bay beyond it, then drive past the yellow bay "
          "ahead and back into it, all within the time limit.",
          Harbour(-125), 0.0f,
          {Park(Harbour(15), 0.0f, "Mind the fans!"), DrivePast(Harbour(85), 0.0f),
           BackInto(Harbour(68), 0.0f, "Through the crowd in time!")});
  row.judges = [](game::GameManager&) {
    ZebraCrossing("SouthZebra", map::kHarbourX, -80.0f, kHarbourHalf, 12.0f, 2);
    roads::StopSign("YardStop", {.at = Harbour(kYardLineZ)});
    // The route goes straight over this junction. The crossroads is set up for the rule in the
    // intro that no indicator is needed here.
    HarbourCrossroads("YardCrossroads", map::kYard2Z);
    Light("MarketSignal", {map::kHarbourX, 0, kMarketLineZ}, kNorth, 5.0f);
    ZebraCrossing("NorthZebra", map::kHarbourX, 45.0f, kHarbourHalf, 12.0f, 3);
  };
  row.timeLimit = 90;
  row.trafficCars = 14;
  row.walkers = 14;
  return row;
}

// The bay lies between two parked cars in the eastbound lane, some three car lengths apart:
// the car passes them in the westbound lane, stops beyond the front one and backs in from there.
LevelRow Level9() {
  // Eastbound, the rear car is at x 60, the bay at 66 and the front car at 80, so there are 6
  // behind the bay's centre and 14 ahead. The car pulls out between 28 and 38, goes on in the
  // westbound lane to 90, 10 past the front car, then backs through 82 in that lane and 70 in its
  // own to 66. Its heading stays 90 all along.
  constexpr float kRearCar = 60.0f, kBay = 66.0f, kFrontCar = 80.0f;
  LevelRow row = Row(9, CityScenes::City1_Day, IntroChars::Dispatch4,
                     "Come to a full stop at the stop sign before the side street, turn right "
                     "into it and keep under 50. Two cars are parked along it with a yellow bay "
                     "between them, about three car lengths: pull out and drive past them, then "
                     "back into the bay from the other lane without touching either car.",
                     Avenue(-150), 0.0f,
                     {DrivePast(West(90), 90.0f, {kAvenueIntoMarket, East(28), West(38)}),
                      BackInto(East(kBay), 90.0f, "A perfect squeeze!", {West(82), East(70)})});
  row.judges = [=](game::GameManager&) {
    roads::StopSign("MarketStop", {.at = Avenue(kMarketLineZ)});
    // The zone ends at 27, one unit before the first point of the pull-out at 28, so the limit
    // covers the straight stretch after the corner and not the swing round the parked cars.
    roads::SpeedLimitZone("MarketLimit", East(12), East(27), 50);
    props::ParkedCar("ParkedRear", East(kRearCar), 90.0f, {0.1f, 0.5f, 0.2f});
    props::ParkedCar("ParkedFront", East(kFrontCar), 90.0f, {0.85f, 0.85f, 0.8f});
  };
  row.trafficCars = 14;
  row.walkers = 14;
  return row;
}

// The one-way market street's westbound lane holds the drop-off bay and, beyond it, a bay
// between two parked cars, which the car passes in the other lane and backs in from there.
LevelRow Level10() {
  // The spacing is that of Level9 turned round: westbound x falls, so the rear car has the largest
  // value, 190, the bay is at 184 and the front car at 170. After dropping off at 214 the car
  // crosses to the eastbound lane by 198, passes to 160, then backs through 168 and 180 to 184.
  // The heading of 270 stays the same in both lanes.
  constexpr float kRearCar = 190.0f, kBay = 184.0f, kFrontCar = 170.0f;
  LevelRow row = Row(10, CityScenes::City2_Night, IntroChars::Dispatch3,
                     "The final test, within the time limit. Keep at 40 or faster between the "
                     "blue signs, let the walkers over the zebra crossing, stop at the stop sign "
                     "before the yard turning and wait at the red light until it turns green. "
                     "Indicate left into the one-way side street, drive past the first yellow bay "
                     "and back into it to let the star out, then drive past the parked cars in "
                     "the other lane and back into the yellow bay between them.",
                     Harbour(-127), 0.0f,
                     {DrivePast(West(204), 270.0f, {kHarbourIntoMarket}),
                      DropOff(West(214), 270.0f, "The premiere awaits!"),
                      DrivePast(East(160), 270.0f, {West(205), East(198)}),
                      BackInto(West(kBay), 270.0f, "A star driver!", {East(168), West(180)})});
  row.judges = [=](game::GameManager& gm) {
    gm.minSpeedLimit = 40;
    // From -127 the car has 32 units to reach 40, must hold it for 10, and then has 13 between the
    // zone's end at -85 and the zebra crossing at -72 in which to slow down.
    roads::MinimumSpeedZone("HarbourMinimum", Harbour(-95), Harbour(-85), 40);
    ZebraCrossing("HarbourZebra", map::kHarbourX, -72.0f, kHarbourHalf, 12.0f, 5);
    roads::StopSign("YardStop", {.at = Harbour(kYardLineZ)});
    Light("MarketSignal", {map::kHarbourX, 0, kMarketLineZ}, kNorth, 5.0f);
    HarbourCrossroads("MarketCrossroads", map::kMarketZ);
    // The strip ends at 152, beyond the drive-past point at 160. The whole street runs west here,
    // so the car passes the parked ones in the eastbound lane without meeting the marked direction
    // head on.
    roads::OneWayStreet("MarketOneWay",
                        {{kMarketMouthX, 0, map::kMarketZ}, {152, 0, map::kMarketZ}, 10.0f});
    props::ParkedCar("ParkedRear", West(kRearCar), 270.0f, {0.6f, 0.1f, 0.5f});
    props::ParkedCar("ParkedFront", West(kFrontCar), 270.0f, {0.9f, 0.7f, 0.1f});
  };
  row.timeLimit = 115;
  row.trafficCars = 16;
  row.walkers = 16;
  return row;
}

}  // namespace

// The first call builds the table and later calls return the same one. Entries are copied from the
// initialiser list, so LevelRow has to remain copyable, its callback included.
const std::vector<LevelRow>& Chapter6Rows() {
  static const std::vector<LevelRow> rows = {Level1(), Level2(), Level3(), Level4(), Level5(),
                                             Level6(), Level7(), Level8(), Level9(), Level10()};
  return rows;
}

}  // namespace content::levels
