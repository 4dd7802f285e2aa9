/*
 * Builds the ten party-bus levels and hands them out through Chapter5Rows. Each level function
 * calls Row with the level's number, city, intro, spawn point, heading and ordered route, then
 * attaches a judges callback that puts up the signs, lights and zones when it is given a
 * GameManager, and sets the traffic and walkers. Route, judges and intro are written apart but
 * describe the same road, so moving a bay or a stop line means checking all three. Driving north
 * raises z and driving west lowers x, which is how the bay numbers are to be read.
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

// The party buses by night. A bus this long turns left only: a right turn from a kerb lane
// would put its inside wheels over the corner's kerb, so its routes run up the avenue, or up
// the harbour road and left into the market street. The intros call the harbour road the
// main road and the market street the side street, as the player sees them.
namespace content::levels {

namespace {

using engine::Vec3;
using game::CityScenes;
using game::IntroChars;
namespace map = city_map;
using namespace rowkit;
using namespace streets;

// Half the harbour road's width from kerb to kerb. The market street's mouth, the start of the
// yard turning's no-entry strip and the zebra crossings are all worked out from it.
constexpr float kHarbourHalf = 5.0f;
// Where the harbour road's stop lines are: before the yard turning and before the market street.
constexpr float kYardLineZ = map::kYard2Z - 9.0f;
// The offset is subtracted because the bus comes from the south, where z is smaller. The first
// city's avenue uses this line as well, since the market streets of both cities lie at kMarketZ.
constexpr float kMarketLineZ = map::kMarketZ - 7.0f;

// These helpers take the one coordinate that changes along the road, z on the northbound roads and
// x in the market street, and leave the lane's other coordinate to the city map.
Vec3 Avenue(float z) { return map::AvenueNorthbound(z); }
Vec3 Harbour(float z) { return map::HarbourNorthbound(z); }
Vec3 Market(float x) { return map::MarketWestbound(x); }

// No heading is passed, so the sign keeps its default one, which has to suit northbound traffic. A
// sign met in another direction needs .heading set, as Chapter6.cpp does for eastbound and
// southbound ones.
void AvenueMarketStop() { roads::StopSign("MarketStop", {.at = Avenue(kMarketLineZ)}); }

void HarbourYardStop() { roads::StopSign("YardStop", {.at = Harbour(kYardLineZ)}); }

// The second city's market street is one-way from the harbour road westwards.
void MarketOneWay() {
  // The two points run in the direction of travel, from the west kerb of the harbour road to x
  // 152. The farthest stage in the levels that use this strip is at 157, in Level10, so their bays
  // and drive-past points lie within its length.
  roads::OneWayStreet(
      "MarketOneWay",
      {{map::kHarbourX - kHarbourHalf, 0, map::kMarketZ}, {152, 0, map::kMarketZ}, 10.0f});
}

// One vector feeds both the route and the guidance, so the stages and the judged run cannot drift
// apart. With the bays at 30 and 65 after the four checkpoints, the route has six stages.
LevelRow Level1() {
  const std::vector<Vec3> checkpoints = {Avenue(-125), Avenue(-95), Avenue(-55), Avenue(-5)};
  std::vector<Stage> route;
  for (const Vec3& p : checkpoints) route.push_back(Checkpoint(p, 0.0f));
  route.push_back(Park(Avenue(30), 0.0f, "Nicely parked!"));
  route.push_back(Park(Avenue(65), 0.0f, "The party can start!"));
  LevelRow row =
      Row(1, CityScenes::City1_Night, IntroChars::Dispatch1,
          "The party starts after dark. Follow the green arrow up the avenue: through "
          "the first checkpoint, through the second, through the third and through the "
          "fourth. Then park in the white bay ahead, and park in the white bay after it.",
          Avenue(-150), 0.0f, route);
  // The callback is stored in the row and outlives this function, so it carries its own copy of
  // the checkpoints; a reference to the local vector would dangle.
  row.judges = [checkpoints](game::GameManager&) {
    guidance::CheckpointRun("Checkpoints", checkpoints, 5.6f);
  };
  row.trafficCars = 6;
  row.walkers = 6;
  return row;
}

// A reversing finish takes two stages. DrivePast brings the bus to z 82, beyond the bay, and
// BackInto takes it back 20 to 62 with the heading still 0. The drive-past point must stay farther
// along than the bay, or the bus would have to enter it forwards.
LevelRow Level2() {
  LevelRow row = Row(2, CityScenes::City1_Night, IntroChars::Dispatch1,
                     "Come to a full stop at the stop sign before the railway and at the stop sign "
                     "before the side street. Park in the white bay beyond it, then drive past the "
                     "yellow bay ahead and back into it.",
                     Avenue(-150), 0.0f,
                     {Park(Avenue(15), 0.0f, "Guests aboard!"), DrivePast(Avenue(82), 0.0f),
                      BackInto(Avenue(62), 0.0f, "Nice reversing!")});
  row.judges = [](game::GameManager&) {
    RailwayStop();
    AvenueMarketStop();
  };
  row.trafficCars = 8;
  row.walkers = 8;
  return row;
}

// Going north, the bus meets the bay at -85, the yard stop line, the market light and the light at
// 27. Only then does it go up to 85 and back 23 to the bay at 62, so no signal line lies in the
// stretch it reverses over.
LevelRow Level3() {
  LevelRow row =
      Row(3, CityScenes::City2_Night, IntroChars::Dispatch2,
          "Park in the white bay ahead and come to a full stop at the stop sign before "
          "the yard turning. Wait at each red light up the main road until it "
          "turns green, then drive past the yellow bay at the far end and back into it.",
          Harbour(-125), 0.0f,
          {Park(Harbour(-85), 0.0f, "Lights ahead, watch them!"), DrivePast(Harbour(85), 0.0f),
           BackInto(Harbour(62), 0.0f, "Green means go!")});
  row.judges = [](game::GameManager&) {
    HarbourYardStop();
    // A light is given the centre of the road, kHarbourX, and the direction of the traffic,
    // whereas the signs are given a point in the lane.
    Light("MarketSignal", {map::kHarbourX, 0, kMarketLineZ}, kNorth, 5.0f);
    Light("HarbourSignal", {map::kHarbourX, 0, 27.0f}, kNorth, 5.0f);
  };
  row.trafficCars = 10;
  row.walkers = 8;
  return row;
}

// The spawn at -154 leaves 26 units to gain speed before the minimum zone opens at -128. That zone
// ends at -100 and the limit of 60 begins at -75, so the two never ask for different speeds at the
// same spot.
LevelRow Level4() {
  LevelRow row = Row(4, CityScenes::City1_Night, IntroChars::Dispatch1,
                     "Keep at 40 or faster between the blue signs at the foot of the avenue, then "
                     "keep under 60 past the railway. Stop at the stop sign before the side "
                     "street, park in the white bay beyond it, then drive past the yellow bay "
                     "ahead and back into it.",
                     Avenue(-154), 0.0f,
                     {Park(Avenue(15), 0.0f, "Good pace!"), DrivePast(Avenue(84), 0.0f),
                      BackInto(Avenue(64), 0.0f, "Steady and safe!")});
  row.judges = [](game::GameManager& gm) {
    // The manager's minimum, the zone's last argument and the figure in the intro are separate
    // copies of 40, so a change to one has to be made in the others.
    gm.minSpeedLimit = 40;
    roads::MinimumSpeedZone("AvenueMinimum", Avenue(-128), Avenue(-100), 40);
    roads::SpeedLimitZone("AvenueLimit", Avenue(-75), Avenue(-30), 60);
    AvenueMarketStop();
  };
  row.trafficCars = 10;
  row.walkers = 10;
  return row;
}

// Westbound, x falls as the bus drives, so the bay at 172 lies behind the drive-past point at 157
// and the bus backs 15 eastwards while facing 270. Only the first stage lists kHarbourIntoMarket,
// because the other two begin in the market street.
LevelRow Level5() {
  LevelRow row =
      Row(5, CityScenes::City2_Night, IntroChars::Dispatch3,
          "Slow to 40 at the yield sign before the yard turning and drive straight on "
          "without indicating. Come to a full stop at the stop sign before the side "
          "street, then indicate left and turn into it. Park in the white bay there, "
          "then drive past the yellow bay ahead and back into it.",
          Harbour(-125), 0.0f,
          {Park(Market(190), 270.0f, "Well indicated!", {kHarbourIntoMarket}),
           DrivePast(Market(157), 270.0f), BackInto(Market(172), 270.0f, "Party parked!")});
  row.judges = [](game::GameManager&) {
    roads::YieldSign("YardYield", {.at = Harbour(kYardLineZ)});
    // Crossroads are set up at both junctions, the one driven straight over and the one where the
    // bus turns, to go with the intro's two rules on indicating.
    HarbourCrossroads("YardCrossroads", map::kYard2Z);
    roads::StopSign("MarketStop", {.at = Harbour(kMarketLineZ)});
    HarbourCrossroads("MarketCrossroads", map::kMarketZ);
  };
  row.trafficCars = 10;
  row.walkers = 10;
  return row;
}

// The farther bay, at 168, is filled first. If the bay at 193 came first, the second bus would
// find the first one parked in its lane on the way in. Both routes start from the harbour road, so
// both list the turn.
LevelRow Level6() {
  LevelRow row = Row(6, CityScenes::City2_Night, IntroChars::Dispatch2,
                     "Two party buses wait on the main road, each with a white bay of its "
                     "own in the side street, which is one-way from the main road; the yard "
                     "turning is no entry. Wait at the red light until it turns green, indicate "
                     "left and turn into the side street: park in the farther bay with the front "
                     "bus, then park in the nearer bay with the second.",
                     Harbour(-98), 0.0f,
                     {Park(Market(168), 270.0f, "One bus parked, one to go!", {kHarbourIntoMarket}),
                      Park(Market(193), 270.0f, "Both party buses parked!", {kHarbourIntoMarket})});
  row.judges = [](game::GameManager&) {
    // The strip starts one unit beyond the east kerb and stops two short of the gate, which keeps
    // it out of the harbour road lanes that both buses drive along.
    roads::NoEntry("YardNoEntry", {{map::kHarbourX + kHarbourHalf + 1, 0, map::kYard2Z},
                                   {map::kYard2GateX - 2, 0, map::kYard2Z},
                                   10.0f});
    Light("MarketSignal", {map::kHarbourX, 0, kMarketLineZ}, kNorth, 5.0f);
    HarbourCrossroads("MarketCrossroads", map::kMarketZ);
    MarketOneWay();
  };
  row.riders = Riders::Nobody;
  // The order matches the two Park stages, front bus first, and the first place repeats the row's
  // spawn point. The second bus waits 24 behind it, so moving the spawn means moving both.
  row.cars = {{"pt_bus_006", Harbour(-98)}, {"pt_bus_009", Harbour(-122)}};
  row.trafficCars = 10;
  row.walkers = 10;
  return row;
}

// Two reversing pairs follow each other: past to 48 and back to 30 for the guests, then past to 84
// and back to 64. The light stands on the same line as the stop sign of Level2 and Level4.
LevelRow Level7() {
  LevelRow row =
      Row(7, CityScenes::City1_Night, IntroChars::Dispatch1,
          "The party guests board at the start. Come to a full stop at the stop sign "
          "before the railway and wait at the red light before the side street until "
          "it turns green. Drive past the yellow bay beyond it and back into it to let "
          "the guests out, then drive past the next yellow bay and back into it.",
          Avenue(-150), 0.0f,
          {DrivePast(Avenue(48), 0.0f), DropOff(Avenue(30), 0.0f, "Everyone off to the party!"),
           DrivePast(Avenue(84), 0.0f), BackInto(Avenue(64), 0.0f, "Bus parked for the night!")});
  row.judges = [](game::GameManager&) {
    RailwayStop();
    AvenueLight("MarketSignal", kMarketLineZ);
  };
  row.trafficCars = 12;
  row.walkers = 10;
  return row;
}

LevelRow Level8() {
  LevelRow row = Row(8, CityScenes::City2_Night, IntroChars::Dispatch3,
                     "Walkers cross the main road at its zebra crossings: let them cross, "
                     "never drive into them. Come to a full stop at the stop sign before the yard "
                     "turning and wait at the red light before the side street until it turns "
                     "green. Park in the white bay beyond it, then drive past the yellow bay ahead "
                     "and back into it, all within the time limit.",
                     Harbour(-125), 0.0f,
                     {Park(Harbour(10), 0.0f, "The club is just ahead!"),
                      DrivePast(Harbour(84), 0.0f), BackInto(Harbour(66), 0.0f, "Right on time!")});
  row.judges = [](game::GameManager&) {
    ZebraCrossing("SouthZebra", map::kHarbourX, -75.0f, kHarbourHalf, 12.0f, 1);
    HarbourYardStop();
    Light("MarketSignal", {map::kHarbourX, 0, kMarketLineZ}, kNorth, 5.0f);
    ZebraCrossing("NorthZebra", map::kHarbourX, 40.0f, kHarbourHalf, 12.0f, 4);
  };
  // Of this chapter's levels, only this one and Level10 set a time limit, and only their intros
  // mention one; the other rows keep LevelRow's default.
  row.timeLimit = 95;
  row.trafficCars = 12;
  row.walkers = 12;
  return row;
}

// The bay lies between two parked cars in the lane: the bus passes them in the other lane,
// stops beyond the front one and backs in from there, out round its tail.
LevelRow Level9() {
  // The rear car is at z 3, the bay at 14 and the front car at 32, leaving 11 behind the bay's
  // centre and 18 ahead. The route moves into the southbound lane by -10, short of the rear car,
  // and goes on to 44, which is 12 past the front one. It then backs through 34 in that lane and
  // 20 in the bus's own lane to 14. The heading stays 0 throughout, so the bus faces north even in
  // the southbound lane.
  constexpr float kRearCar = 3.0f, kBay = 14.0f, kFrontCar = 32.0f;
  LevelRow row =
      Row(9, CityScenes::City2_Night, IntroChars::Dispatch2,
          "Come to a full stop at the stop sign before the yard turning. Two cars are "
          "parked on the main road with a yellow bay between them: pull out and "
          "drive past them, then back into the bay from the other lane without "
          "touching either car.",
          Harbour(-125), 0.0f,
          {DrivePast(map::HarbourSouthbound(44), 0.0f, {Harbour(-30), map::HarbourSouthbound(-10)}),
           BackInto(Harbour(kBay), 0.0f, "Squeezed in without a scratch!",
                    {map::HarbourSouthbound(34), Harbour(20)})});
  row.judges = [=](game::GameManager&) {
    HarbourYardStop();
    props::ParkedCar("ParkedRear", Harbour(kRearCar), 0.0f, {0.7f, 0.1f, 0.1f});
    props::ParkedCar("ParkedFront", Harbour(kFrontCar), 0.0f, {0.2f, 0.3f, 0.7f});
  };
  row.trafficCars = 12;
  row.walkers = 12;
  return row;
}

LevelRow Level10() {
  LevelRow row =
      Row(10, CityScenes::City2_Night, IntroChars::Dispatch1,
          "The final test, within the time limit. Keep at 30 or faster between the "
          "blue signs, let the walkers over the zebra crossing, stop at the stop sign "
          "before the yard turning and wait at the red light until it turns green. "
          "Indicate left into the one-way side street, drive past the first yellow bay "
          "and back into it to let the guests out, then drive past the next yellow bay "
          "and back into it.",
          Harbour(-125), 0.0f,
          {DrivePast(Market(184), 270.0f, {kHarbourIntoMarket}),
           DropOff(Market(200), 270.0f, "Party's over, everyone out!"),
           DrivePast(Market(157), 270.0f), BackInto(Market(175), 270.0f, "Party bus master!")});
  row.judges = [](game::GameManager& gm) {
    gm.minSpeedLimit = 30;
    // From the spawn at -125 there are 25 units to reach 30 before the zone opens, and 14 between
    // its end at -84 and the zebra crossing at -70 in which to slow for the walkers.
    roads::MinimumSpeedZone("HarbourMinimum", Harbour(-100), Harbour(-84), 30);
    ZebraCrossing("HarbourZebra", map::kHarbourX, -70.0f, kHarbourHalf, 12.0f, 5);
    HarbourYardStop();
    Light("MarketSignal", {map::kHarbourX, 0, kMarketLineZ}, kNorth, 5.0f);
    HarbourCrossroads("MarketCrossroads", map::kMarketZ);
    MarketOneWay();
  };
  row.timeLimit = 115;
  row.trafficCars = 14;
  row.walkers = 14;
  return row;
}

}  // namespace

// The rows are built on the first call and live until the program ends, so the returned reference
// stays valid. Their order in the list has to agree with the level number each function passes to
// Row.
const std::vector<LevelRow>& Chapter5Rows() {
  static const std::vector<LevelRow> rows = {Level1(), Level2(), Level3(), Level4(), Level5(),
                                             Level6(), Level7(), Level8(), Level9(), Level10()};
  return rows;
}

}  // namespace content::levels
