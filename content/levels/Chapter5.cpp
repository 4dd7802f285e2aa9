#include "content/levels/Chapters.h"
#include "content/levels/RowKit.h"
#include "content/levels/StreetProps.h"
#include "content/roads/Lanes.h"
#include "content/roads/Signals.h"
#include "content/roads/Signs.h"
#include "content/scenes/CityMap.h"
#include "content/scenes/Guidance.h"
#include "game/level/GameManager.h"

// The party buses by night. A bus this long turns left only: a right turn from a kerb lane
// would put its inside wheels over the corner's kerb, so its routes run up the avenue, or up
// the harbour road and left into the market street.
namespace content::levels {

namespace {

using engine::Vec3;
using game::CityScenes;
using game::IntroChars;
namespace map = city_map;
using namespace rowkit;

constexpr float kHarbourHalf = 5.0f;
// Where the harbour road's stop lines are: before the yard turning and before the market street.
constexpr float kYardLineZ = map::kYard2Z - 9.0f;
constexpr float kMarketLineZ = map::kMarketZ - 7.0f;

Vec3 Avenue(float z) { return map::AvenueNorthbound(z); }
Vec3 Harbour(float z) { return map::HarbourNorthbound(z); }
Vec3 Market(float x) { return map::MarketWestbound(x); }

// The corner where a bus coming up the harbour road turns left into the market street.
const Vec3 kMarketCorner = map::HarbourNorthbound(map::kMarketZ + map::kStreetLane);

void HarbourSignal(const std::string& name, float lineZ) {
  roads::SignalCrossing(name, {.stopLine = Vec3(map::kHarbourX, 0, lineZ),
                               .roadHalfWidth = kHarbourHalf,
                               .laneTo = kHarbourHalf,
                               .verge = 5.0f});
}

void AvenueRailwayStop() {
  roads::StopSign("RailwayStop", {.at = Avenue(map::kRailwayZ - 3.5f), .wrongWayEntry = true});
}

void AvenueMarketStop() { roads::StopSign("MarketStop", {.at = Avenue(kMarketLineZ)}); }

void HarbourYardStop() { roads::StopSign("YardStop", {.at = Harbour(kYardLineZ)}); }

void MarketCrossroads() {
  roads::Crossroads("MarketCrossroads", {map::kHarbourX, 0, map::kMarketZ}, 2 * kHarbourHalf, 10.0f,
                    8.0f);
}

// The second city's market street is one-way from the harbour road westwards.
void MarketOneWay() {
  roads::OneWayStreet(
      "MarketOneWay",
      {{map::kHarbourX - kHarbourHalf, 0, map::kMarketZ}, {152, 0, map::kMarketZ}, 10.0f});
}

LevelRow Level1() {
  const std::vector<Vec3> checkpoints = {Avenue(-125), Avenue(-95), Avenue(-55), Avenue(-5)};
  std::vector<Stage> route;
  for (const Vec3& p : checkpoints) route.push_back(Checkpoint(p, 0.0f));
  route.push_back(Bay(Avenue(30), 0.0f, "Nicely parked!"));
  route.push_back(Bay(Avenue(65), 0.0f, "The party can start!"));
  LevelRow row = Row(1, CityScenes::City1_Night, IntroChars::Dispatch1,
                     "The party starts after dark. Follow the green arrow through the four "
                     "checkpoints up the avenue, then park in the white bay ahead and in the "
                     "white bay after it.",
                     Avenue(-150), 0.0f, route);
  row.judges = [checkpoints](game::GameManager&) {
    guidance::CheckpointRun("Checkpoints", checkpoints, 5.6f);
  };
  row.trafficCars = 6;
  row.walkers = 6;
  return row;
}

LevelRow Level2() {
  LevelRow row = Row(2, CityScenes::City1_Night, IntroChars::Dispatch1,
                     "Come to a full stop at the stop line before the railway and again before "
                     "the market street crossing. Park in the white bay beyond the crossing, then "
                     "drive past the yellow bay ahead and back into it.",
                     Avenue(-150), 0.0f,
                     {Bay(Avenue(15), 0.0f, "Guests aboard!"), Drive(Avenue(82), 0.0f),
                      BackIn(Avenue(62), 0.0f, "Nice reversing!")});
  row.judges = [](game::GameManager&) {
    AvenueRailwayStop();
    AvenueMarketStop();
  };
  row.trafficCars = 8;
  row.walkers = 8;
  return row;
}

LevelRow Level3() {
  LevelRow row = Row(3, CityScenes::City2_Night, IntroChars::Dispatch2,
                     "Park in the white bay ahead, come to a full stop before the yard turning, "
                     "then wait at each red light up the harbour road until it turns green. Drive "
                     "past the yellow bay at the far end and back into it.",
                     Harbour(-125), 0.0f,
                     {Bay(Harbour(-85), 0.0f, "Lights ahead, watch them!"),
                      Drive(Harbour(85), 0.0f), BackIn(Harbour(62), 0.0f, "Green means go!")});
  row.judges = [](game::GameManager&) {
    HarbourYardStop();
    HarbourSignal("MarketSignal", kMarketLineZ);
    HarbourSignal("HarbourSignal", 27.0f);
  };
  row.trafficCars = 10;
  row.walkers = 8;
  return row;
}

LevelRow Level4() {
  LevelRow row = Row(4, CityScenes::City1_Night, IntroChars::Dispatch1,
                     "Keep at 40 or faster between the blue signs at the foot of the avenue, then "
                     "no faster than 60 past the railway. Stop at the stop line before the market "
                     "street, park in the white bay beyond it, then drive past the yellow bay "
                     "ahead and back into it.",
                     Avenue(-154), 0.0f,
                     {Bay(Avenue(15), 0.0f, "Good pace!"), Drive(Avenue(84), 0.0f),
                      BackIn(Avenue(64), 0.0f, "Steady and safe!")});
  row.judges = [](game::GameManager& gm) {
    gm.minSpeedLimit = 40;
    roads::MinimumSpeedZone("AvenueMinimum", Avenue(-128), Avenue(-100), 40);
    roads::SpeedLimitZone("AvenueLimit", Avenue(-75), Avenue(-30), 60);
    AvenueMarketStop();
  };
  row.trafficCars = 10;
  row.walkers = 10;
  return row;
}

LevelRow Level5() {
  LevelRow row = Row(5, CityScenes::City2_Night, IntroChars::Dispatch3,
                     "Slow to 40 at the yield signs before the yard turning and before the market "
                     "street. Drive straight past the yard turning without indicating, then "
                     "indicate left and turn left into the market street. Park in the white bay "
                     "there, then drive past the yellow bay ahead and back into it.",
                     Harbour(-125), 0.0f,
                     {Bay(Market(190), 270.0f, "Well indicated!", {kMarketCorner}),
                      Drive(Market(157), 270.0f), BackIn(Market(172), 270.0f, "Party parked!")});
  row.judges = [](game::GameManager&) {
    roads::YieldSign("YardYield", {.at = Harbour(kYardLineZ)});
    roads::Crossroads("YardCrossroads", {map::kHarbourX, 0, map::kYard2Z}, 2 * kHarbourHalf, 10.0f,
                      8.0f);
    roads::YieldSign("MarketYield", {.at = Harbour(kMarketLineZ - 1.0f)});
    MarketCrossroads();
  };
  row.trafficCars = 10;
  row.walkers = 10;
  return row;
}

LevelRow Level6() {
  LevelRow row = Row(6, CityScenes::City2_Night, IntroChars::Dispatch2,
                     "Two party buses wait on the harbour road, each with a white bay of its own "
                     "in the market street, which is one-way from the harbour road; the yard "
                     "turning is no entry. Wait for green, indicate left and turn into the market "
                     "street: park in the farther bay with the front bus, then in the nearer bay "
                     "with the second.",
                     Harbour(-98), 0.0f,
                     {Bay(Market(168), 270.0f, "One bus parked, one to go!", {kMarketCorner}),
                      Bay(Market(193), 270.0f, "Both party buses parked!", {kMarketCorner})});
  row.judges = [](game::GameManager&) {
    roads::NoEntry("YardNoEntry", {{map::kHarbourX + kHarbourHalf + 1, 0, map::kYard2Z},
                                   {map::kYard2GateX - 2, 0, map::kYard2Z},
                                   10.0f});
    HarbourSignal("MarketSignal", kMarketLineZ);
    MarketCrossroads();
    MarketOneWay();
  };
  row.riders = Riders::Nobody;
  row.cars = {{"pt_bus_006", Harbour(-98)}, {"pt_bus_009", Harbour(-122)}};
  row.trafficCars = 10;
  row.walkers = 10;
  return row;
}

LevelRow Level7() {
  LevelRow row =
      Row(7, CityScenes::City1_Night, IntroChars::Dispatch1,
          "The party guests board at the start. Come to a full stop before the railway "
          "and wait for green at the market street light. Let the guests out at the "
          "bay past the crossing, then drive past the yellow bay ahead and back into "
          "it.",
          Avenue(-150), 0.0f,
          {DropOff(Avenue(30), 0.0f, "Everyone off to the party!"), Drive(Avenue(84), 0.0f),
           BackIn(Avenue(64), 0.0f, "Bus parked for the night!")});
  row.judges = [](game::GameManager&) {
    AvenueRailwayStop();
    roads::SignalCrossing("MarketSignal", {.stopLine = Vec3(map::kAvenueX, 0, kMarketLineZ)});
  };
  row.trafficCars = 12;
  row.walkers = 10;
  return row;
}

LevelRow Level8() {
  LevelRow row = Row(8, CityScenes::City2_Night, IntroChars::Dispatch3,
                     "People cross the harbour road at its zebra crossings: never drive into "
                     "them. Slow to 40 at the yield sign before the yard turning and wait for "
                     "green at the market street light. Park in the white bay beyond it, then "
                     "drive past the yellow bay ahead and back into it, all against the clock.",
                     Harbour(-125), 0.0f,
                     {Bay(Harbour(10), 0.0f, "The club is just ahead!"), Drive(Harbour(84), 0.0f),
                      BackIn(Harbour(66), 0.0f, "Right on time!")});
  row.judges = [](game::GameManager&) {
    ZebraCrossing("SouthZebra", map::kHarbourX, -75.0f, kHarbourHalf, 12.0f, 1);
    roads::YieldSign("YardYield", {.at = Harbour(kYardLineZ)});
    HarbourSignal("MarketSignal", kMarketLineZ);
    ZebraCrossing("NorthZebra", map::kHarbourX, 40.0f, kHarbourHalf, 12.0f, 4);
  };
  row.timeLimit = 150;
  row.trafficCars = 12;
  row.walkers = 12;
  return row;
}

// The bay lies between two parked cars in the lane: the bus passes them on the other side of
// the road, pulls back in well ahead of them and backs down the lane.
LevelRow Level9() {
  constexpr float kRearCar = 0.0f, kBay = 13.0f, kFrontCar = 26.0f;
  LevelRow row = Row(
      9, CityScenes::City2_Night, IntroChars::Dispatch2,
      "Come to a full stop before the yard turning. Two cars are parked on the "
      "harbour road with a yellow bay between them: pull out round them, drive on "
      "past, then back into the bay without touching either car.",
      Harbour(-125), 0.0f,
      {Drive(Harbour(66), 0.0f,
             {Harbour(-30), map::HarbourSouthbound(-12), map::HarbourSouthbound(36), Harbour(54)}),
       BackIn(Harbour(kBay), 0.0f, "Squeezed in without a scratch!")});
  row.judges = [=](game::GameManager&) {
    HarbourYardStop();
    ParkedCar("ParkedRear", Harbour(kRearCar), 0.0f, {0.7f, 0.1f, 0.1f});
    ParkedCar("ParkedFront", Harbour(kFrontCar), 0.0f, {0.2f, 0.3f, 0.7f});
  };
  row.trafficCars = 12;
  row.walkers = 12;
  return row;
}

LevelRow Level10() {
  LevelRow row =
      Row(10, CityScenes::City2_Night, IntroChars::Dispatch1,
          "The final test, against the clock. Keep at 30 or faster between the blue "
          "signs, mind the zebra crossing, stop before the yard turning and wait for "
          "green at the market street. Indicate left into the one-way market street, "
          "let the guests out at the first bay, then drive past the yellow bay ahead "
          "and back into it.",
          Harbour(-125), 0.0f,
          {DropOff(Market(200), 270.0f, "Party's over, everyone out!", {kMarketCorner}),
           Drive(Market(157), 270.0f), BackIn(Market(175), 270.0f, "Party bus master!")});
  row.judges = [](game::GameManager& gm) {
    gm.minSpeedLimit = 30;
    roads::MinimumSpeedZone("HarbourMinimum", Harbour(-100), Harbour(-84), 30);
    ZebraCrossing("HarbourZebra", map::kHarbourX, -70.0f, kHarbourHalf, 12.0f, 5);
    HarbourYardStop();
    HarbourSignal("MarketSignal", kMarketLineZ);
    MarketCrossroads();
    MarketOneWay();
  };
  row.timeLimit = 200;
  row.trafficCars = 14;
  row.walkers = 14;
  return row;
}

}  // namespace

const std::vector<LevelRow>& Chapter5Rows() {
  static const std::vector<LevelRow> rows = {Level1(), Level2(), Level3(), Level4(), Level5(),
                                             Level6(), Level7(), Level8(), Level9(), Level10()};
  return rows;
}

}  // namespace content::levels
