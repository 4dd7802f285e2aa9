#include "content/levels/Chapters.h"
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
  };
  return rows;
}

}  // namespace content::levels
