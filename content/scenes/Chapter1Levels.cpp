#include "content/scenes/Chapter1Levels.h"

#include "content/roads/Lanes.h"
#include "content/roads/Railway.h"
#include "content/roads/Signals.h"
#include "content/roads/Signs.h"
#include "content/scenes/City.h"
#include "content/scenes/LevelKit.h"
#include "engine/core/Scene.h"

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
        {Vec3(kLane, 0, -62), 90.0f, SpotKind::ReverseOnly, "Nice reversing!", true},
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

void Build(const LevelDef& def) {
  level::Level(def);
  level::IntroPages();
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
  });
  engine::SceneManager::Register("Chapter1_Level_2", [](engine::Scene&) {
    Build(kLevel2);
    MarketCrossingSignal();
    Level2Lanes();
  });
  engine::SceneManager::Register("Chapter1_Level_3", [](engine::Scene&) {
    Build(kLevel3);
    // Met as the bus moves off, so the train is past before a bus at full speed reaches the
    // rails, and a player who waits at the barrier sees it go by.
    roads::Railway(kLevel3.start.z + 8.5f);
    Level3Lanes();
  });
}

}  // namespace content
