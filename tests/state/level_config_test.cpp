/*
 * Checks that LevelConfig picks scene names out of its lists and returns an empty string while
 * they are empty.
 */
#include <gtest/gtest.h>

#include <set>

#include "game/state/LevelConfig.h"
#include "tests/support/TestWorld.h"

namespace game {
namespace {

TEST(LevelConfigTest, PicksAnySceneOfItsListAndNothingFromAnEmptyOne) {
  testing_support::TestWorld tw;
  LevelConfig config;
  EXPECT_EQ(config.GetLevelScene(), "");
  EXPECT_EQ(config.GetEnvironmentScene(), "");

  config._levelScenes = {"A", "B", "C"};
  config._environmentScenes = {"Day"};
  std::set<std::string> seen;
  // If the three names are equally likely, the chance that 200 picks miss one is negligible.
  for (int i = 0; i < 200; ++i) seen.insert(config.GetLevelScene());
  EXPECT_EQ(seen, (std::set<std::string>{"A", "B", "C"}));
  EXPECT_EQ(config.GetEnvironmentScene(), "Day");
}

}  // namespace
}  // namespace game
