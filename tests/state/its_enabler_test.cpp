/*
 * Checks that ITSEnabler switches its object off in certain Chapter1 levels, and that it logs the
 * level number only while a level controller exists. Mode and level are static values and the
 * controller is found through a hook in StateHooks, so each test creates its TestWorld first and
 * sets them up before the step in which the component acts.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/level/GameManager.h"
#include "game/state/ITSEnabler.h"
#include "game/state/StateHooks.h"
#include "game/state/VornGameConstants.h"
#include "tests/support/TestWorld.h"

namespace game {
namespace {

TEST(ITSEnablerTest, TrafficGoesOffOnlyInListedLevelsOfTheFirstChapter) {
  struct Case {
    GameMode mode;
    int level;
    bool trafficOn;
  };
  // Levels 2 and 10 lie between listed ones, so a simple range would fail. The last two cases
  // repeat listed level numbers in other modes, where traffic must stay on.
  const Case cases[] = {
      {GameMode::Chapter1, 1, false}, {GameMode::Chapter1, 3, false},
      {GameMode::Chapter1, 7, false}, {GameMode::Chapter1, 11, false},
      {GameMode::Chapter1, 2, true},  {GameMode::Chapter1, 10, true},
      {GameMode::Chapter2, 3, true},  {GameMode::FREE_DRIVE, 1, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(ToString(c.mode) + " level " + std::to_string(c.level));
    testing_support::TestWorld tw;
    engine::LogCapture log;
    VornGameConstants::gameMode(c.mode);
    VornGameConstants::currentLevelNumber = c.level;
    auto* traffic = engine::GameObject::Create("Traffic");
    traffic->AddComponent<ITSEnabler>();
    tw.Step();
    EXPECT_EQ(traffic->activeSelf(), c.trafficOn);
    EXPECT_EQ(log.Contains(engine::LogLevel::Info, "itsoff" + std::to_string(c.level)),
              !c.trafficOn);
    EXPECT_FALSE(log.Contains(engine::LogLevel::Info, "LevelNumber")) << "no level controller";
  }
}

TEST(ITSEnablerTest, NamesTheLevelWhenALevelControllerRuns) {
  testing_support::TestWorld tw;
  engine::LogCapture log;
  // The hook's answer takes the place of a real GameManager, so no level has to be built.
  StateHooks::Get().levelControllerExists = [] { return true; };
  VornGameConstants::currentLevelNumber = 6;
  engine::GameObject::Create("Traffic")->AddComponent<ITSEnabler>();
  tw.Step();
  EXPECT_TRUE(log.ContainsExact(engine::LogLevel::Info, "LevelNumber 6"));
}

TEST(ITSEnablerTest, TheLevelControllerSaysWhileItLives) {
  testing_support::TestWorld tw;
  engine::LogCapture log;
  VornGameConstants::gameMode(GameMode::Chapter2);
  engine::GameObject* level = engine::GameObject::Create("GameManager");
  level->AddComponent<GameManager>();
  const int number = VornGameConstants::currentLevelNumber;  // handed over as it woke
  engine::GameObject::Create("Traffic")->AddComponent<ITSEnabler>();
  tw.Step();
  EXPECT_TRUE(log.ContainsExact(engine::LogLevel::Info, "LevelNumber " + std::to_string(number)));

  engine::Destroy(level);
  tw.Step();
  // The first half logged a "LevelNumber" line, which would make the last check fail if it were
  // still in the log.
  log.Clear();
  engine::GameObject::Create("Traffic (2)")->AddComponent<ITSEnabler>();
  tw.Step();
  EXPECT_FALSE(log.Contains(engine::LogLevel::Info, "LevelNumber")) << "the level has ended";
}

}  // namespace
}  // namespace game
