// Level scenes built from table rows: who rides, the time limit and the spots' facing, played on
// the first city.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "content/levels/LevelTable.h"
#include "content/scenes/CityMap.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/level/GameManager.h"
#include "game/level/characters/VehicleCharacterSettings.h"
#include "game/level/hud/UIManager.h"
#include "game/level/parking/MainParker.h"
#include "game/state/VornGameConstants.h"
#include "tests/level/PlayFixture.h"

namespace level_test {
namespace {

using content::level::SpotKind;
using content::levels::LevelRow;
using content::levels::Riders;
using content::levels::Stage;
namespace map = content::city_map;

constexpr const char* kScene = "TestRowLevel";

// Two bays up the avenue's northbound lane ahead of the spawn.
LevelRow AvenueRow() {
  LevelRow row;
  row.level = 5;
  row.spawn = map::AvenueNorthbound(-100);
  row.route = {{.at = map::AvenueNorthbound(-80)}, {.at = map::AvenueNorthbound(-60)}};
  return row;
}

class LevelRowTest : public PlayFixture {
 protected:
  void Play(const LevelRow& row) {
    kept = row;
    engine::SceneManager::Register(
        kScene, [this](engine::Scene&) { content::levels::BuildLevelScene(kept); });
    LoadOnTheCity(kScene);
  }
  LevelRow kept;
};

struct RidersCase {
  const char* name;
  Riders riders;
};

class LevelRidersTest : public LevelRowTest, public ::testing::WithParamInterface<RidersCase> {};

// Whoever rides, the level opens, hands the controls over and is won by serving its spots; a
// level without riders says nothing of missing passengers.
TEST_P(LevelRidersTest, OpensAndIsWonByServingEverySpot) {
  LevelRow row = AvenueRow();
  row.riders = GetParam().riders;
  engine::LogCapture log;
  Play(row);
  PassIntroAndTouch();
  ASSERT_TRUE(ui->onScreenUIPanel->activeInHierarchy());
  const game::VehicleCharacterSettings* seats = game::VehicleCharacterSettings::instance.get();
  ASSERT_NE(seats, nullptr);
  EXPECT_EQ(static_cast<bool>(seats->Character_InGame), row.riders != Riders::Nobody);
  if (row.riders == Riders::Nobody) {
    for (const engine::LogEntry& e : log.Entries()) {
      EXPECT_EQ(e.text.find("passenger"), std::string::npos) << e.text;
    }
  }
  gm->myCarRigidbody->velocity(engine::Vec3(0.0f));
  for (size_t i = 0; i < gm->allParkings.size(); ++i) gm->Parked(static_cast<int>(i), "", false);
  EXPECT_EQ(gm->currentGameState, game::AllGameStates::GAMEWIN);
  tw.StepSeconds(game::GameManager::kResultsDelay + 8.0f);
  EXPECT_TRUE(engine::SceneManager::IsLoaded("InterimScreen"));
}

INSTANTIATE_TEST_SUITE_P(Rows, LevelRidersTest,
                         ::testing::Values(RidersCase{"WalkIn", Riders::WalkIn},
                                           RidersCase{"Aboard", Riders::Aboard},
                                           RidersCase{"Companion", Riders::Companion},
                                           RidersCase{"Nobody", Riders::Nobody}),
                         [](const auto& info) { return std::string(info.param.name); });

struct LimitCase {
  int limit;
  // Seconds after the clock starts at which the level still runs, and by which it has ended.
  float stillRunning;
  float endedBy;
};

class LevelLimitTest : public LevelRowTest, public ::testing::WithParamInterface<LimitCase> {};

// The clock starts with the first pedal press; a level with a limit stops when it runs out, one
// without never does.
TEST_P(LevelLimitTest, RunsOutOnTimeOnlyWithALimit) {
  const LimitCase& c = GetParam();
  LevelRow row = AvenueRow();
  row.timeLimit = c.limit;
  Play(row);
  PassIntroAndTouch();
  EXPECT_EQ(gm->isTimetrial, c.limit > 0);
  ui->Brake(1.0f);
  tw.StepSeconds(c.stillRunning);
  EXPECT_EQ(gm->currentGameState, game::AllGameStates::INGAME);
  tw.StepSeconds(c.endedBy - c.stillRunning);
  if (c.limit > 0) {
    EXPECT_NE(gm->currentGameState, game::AllGameStates::INGAME);
    EXPECT_EQ(game::VornGameConstants::reasonForLosing, game::ReasonGameLose::TimeOver);
  } else {
    EXPECT_EQ(gm->currentGameState, game::AllGameStates::INGAME);
  }
}

INSTANTIATE_TEST_SUITE_P(Rows, LevelLimitTest,
                         ::testing::Values(LimitCase{8, 7.5f, 8.5f}, LimitCase{0, 10.0f, 12.0f}),
                         [](const auto& info) {
                           return info.param.limit ? "Limit" + std::to_string(info.param.limit)
                                                   : std::string("NoLimit");
                         });

// A car's forward at a heading (degrees, 0 north, 90 east).
engine::Vec3 Forward(float heading) {
  const float r = heading * 3.14159265f / 180.0f;
  return {std::sin(r), 0.0f, std::cos(r)};
}

// A backed-in bay takes only a car facing against its right axis: the stage's heading, whichever
// way the lane runs.
TEST_F(LevelRowTest, ABackedInBayFacesTheWayItsStageHeads) {
  LevelRow row = AvenueRow();
  const float headings[] = {0.0f, 90.0f, 180.0f, 270.0f};
  row.route.clear();
  for (float heading : headings) {
    row.route.push_back(
        {.at = map::AvenueNorthbound(-90 + 10 * static_cast<float>(row.route.size())),
         .reverse = true,
         .heading = heading,
         .kind = SpotKind::ReverseOnly});
  }
  Play(row);
  ASSERT_EQ(gm->allParkings.size(), std::size(headings));
  for (size_t i = 0; i < std::size(headings); ++i) {
    SCOPED_TRACE(headings[i]);
    const engine::Transform& spot = gm->allParkings[i]->transform();
    EXPECT_TRUE(gm->allParkings[i]->CheckDirection);
    EXPECT_NEAR(engine::Vector3::Dot(spot.right(), Forward(headings[i])), -1.0f, 1e-3f);
  }
}

}  // namespace
}  // namespace level_test
