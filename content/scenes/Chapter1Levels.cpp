#include "content/scenes/Chapter1Levels.h"

#include "content/characters/Companion.h"
#include "content/roads/Lanes.h"
#include "content/roads/Railway.h"
#include "content/roads/Signals.h"
#include "content/roads/Signs.h"
#include "content/scenes/City.h"
#include "content/scenes/Guidance.h"
#include "content/scenes/LevelKit.h"
#include "content/scenes/MultiCarLevel.h"
#include "engine/core/Scene.h"
#include "game/level/GameManager.h"

namespace content {

namespace {

using engine::Vec3;
using level::LevelDef;
using level::SpotKind;

// The northbound lane of the avenue.
constexpr float kLane = 3.0f;

// The chapter asset's intro texts describe these levels; they change together.
//
// Pull into the first bay ahead, then back up into the yellow bay behind it, where the
// passengers get out. Its right axis points back down the avenue, so only a bus still facing
// north, backing in, is let in.
const LevelDef kLevel1 = {
    1,
    2,
    Vec3(kLane, 0, -100),
    0.0f,
    {
        {Vec3(kLane, 0, -40), 90.0f, SpotKind::Plain, "Well parked!"},
        {Vec3(kLane, 0, -62), 90.0f, SpotKind::ReverseOnly, "Nice reversing!", true, false, true},
    },
};

// Stop at the bus stop, pass the crossing checkpoint, and back into the depot bay.
const LevelDef kLevel2 = {
    2,
    3,
    Vec3(kLane, 0, -120),
    0.0f,
    {
        {Vec3(kLane, 0, -60), 90.0f, SpotKind::Plain, ""},
        {Vec3(kLane, 0, 0), 90.0f, SpotKind::Checkpoint, ""},
        {Vec3(kLane, 0, 30), 90.0f, SpotKind::ReverseOnly, "Passengers are happy!"},
    },
    false,
};

// Over the railway and through the market crossroads, back into the stop beyond them to let
// passengers out, then on back into the passengers' bay behind it.
const LevelDef kLevel3 = {
    3,
    4,
    Vec3(kLane, 0, -130),
    0.0f,
    {
        {Vec3(kLane, 0, 30), 90.0f, SpotKind::ReverseOnly, "", true},
        {Vec3(kLane, 0, 8), 90.0f, SpotKind::ReverseOnly, "Everyone is out. Well done!", true,
         true},
    },
};

// Three buses wait in a row on the avenue; each is driven in turn to its own bay, the front one
// to the farthest, so that no bus passes one already parked.
const LevelDef kLevel4 = {
    4,
    5,
    Vec3(kLane, 0, -100),
    0.0f,
    {
        {Vec3(kLane, 0, -30), 90.0f, SpotKind::Plain, "One bus parked, two to go!"},
        {Vec3(kLane, 0, -50), 90.0f, SpotKind::Plain, "Two buses parked, one to go!"},
        {Vec3(kLane, 0, -70), 90.0f, SpotKind::Plain, "All three buses parked!"},
    },
};
const std::vector<level::CarDef> kLevel4Buses = {
    {"ts_bus_017", Vec3(kLane, 0, -100)},
    {"ts_bus_021", Vec3(kLane, 0, -125)},
    {"ts_bus_024", Vec3(kLane, 0, -150)},
};

// The market street east of the avenue is one-way towards it: a bus turning right into it from
// the avenue goes the wrong way.
void Level2Lanes() {
  roads::OneWayStreet("MarketOneWay", {{60, 0, kMarketStreetZ}, {7, 0, kMarketStreetZ}, 10.0f});
}

// The market crossroads judges the indicators, and a double line runs up the avenue to it.
void Level3Lanes() {
  roads::Crossroads("MarketCrossroads", {0, 0, kMarketStreetZ}, 12.0f, 10.0f, 6.0f);
  roads::PaintedDoubleLine("AvenueDoubleLine", {0, 0, -78}, {0, 0, -26});
}

// Level 2's companion waits on the roadside by the bus's front door and gets out by it again
// in the depot bay: the kerb side, on the road, both times.
void Level2Companion(game::GameManager& gm) {
  gm.isStartingPointOnLeft = false;
  gm.isEndingPointOnLeft = false;
  gm.isStartingOnPavement = false;
  gm.isEndingOnPavement = false;
  characters::Companion(gm, kLevel2.start, kLevel2.startYaw);
}

// Level 1's checkpoints up the avenue, the first just ahead of the bus.
void Level1Checkpoints() {
  guidance::CheckpointRun("Checkpoints",
                          {Vec3(kLane, 0, -93), Vec3(kLane, 0, -75), Vec3(kLane, 0, -52)}, 5.6f);
}

// Level 2's bus leaves through a barrier that lifts for it, and the gate before the depot bay
// swings open as the bus comes through the checkpoint.
void Level2Barriers() {
  guidance::Barrier("ExitBarrier",
                    {.post = Vec3(6.8f, 0, -104), .triggerCentre = Vec3(-3.5f, 1.5f, -6)});
  game::Gateentry* right = guidance::GateLeaf(
      "GateRight", {.hinge = Vec3(6.3f, 0, 21), .leafLength = 3.0f, .isRight = true});
  game::Gateentry* left =
      guidance::GateLeaf("GateLeft", {.hinge = Vec3(0.3f, 0, 21), .leafLength = 3.0f});
  guidance::GateToggle("GateToggle", Vec3(kLane, 2, -4), Vec3(6, 4, 4), {right, left});
}

game::GameManager& Build(const LevelDef& def) {
  game::GameManager& gm = *level::Level(def);
  level::IntroPages();
  return gm;
}

// Level 2's light at the market street crossing holds the avenue's northbound lanes.
void MarketCrossingSignal() {
  roads::SignalCrossing("MarketSignal", {.stopLine = Vec3(0, 0, kMarketStreetZ - 7.0f)});
}

}  // namespace

void RegisterChapter1Levels() {
  engine::SceneManager::Register("Chapter1_Level_1", [](engine::Scene&) {
    Build(kLevel1);
    // A full stop at the line before the railway, then no faster than 40 up to the bays.
    roads::StopSign("RailwayStop", {.at = Vec3(kLane, 0, kRailwayZ - 3.5f), .wrongWayEntry = true});
    roads::SpeedLimitZone("AvenueLimit", Vec3(kLane, 0, kRailwayZ + 3.0f), Vec3(kLane, 0, -44), 40);
    Level1Checkpoints();
  });
  engine::SceneManager::Register("Chapter1_Level_2", [](engine::Scene&) {
    game::GameManager& gm = Build(kLevel2);
    MarketCrossingSignal();
    Level2Lanes();
    Level2Companion(gm);
    Level2Barriers();
  });
  engine::SceneManager::Register("Chapter1_Level_3", [](engine::Scene&) {
    Build(kLevel3);
    // Met as the bus moves off, so the train is past before a bus at full speed reaches the
    // rails, and a player who waits at the barrier sees it go by.
    roads::Railway(kLevel3.start.z + 8.5f);
    Level3Lanes();
  });
  engine::SceneManager::Register("Chapter1_Level_4", [](engine::Scene&) {
    level::Cars(*level::Level(kLevel4), kLevel4Buses);
    level::IntroPages();
  });
}

}  // namespace content
