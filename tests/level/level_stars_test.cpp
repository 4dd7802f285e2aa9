#include <gtest/gtest.h>

#include "game/level/hud/UIManager.h"
#include "game/state/ArrayPrefs.h"
#include "tests/level/LevelTestScene.h"

namespace level_test {
namespace {

using game::VornGameConstants;

struct StarCase {
  int maxDamage;
  float livesLeft;
  int starsBefore;
  int expected;
};

class StarsFromLives : public LevelTest, public ::testing::WithParamInterface<StarCase> {};

TEST_P(StarsFromLives, CountsTheLivesLeftRoundedUp) {
  Load();
  const StarCase& c = GetParam();
  gm->maxDamage = c.maxDamage;
  gm->currentDamage = c.livesLeft;
  VornGameConstants::currentStarCount = c.starsBefore;
  int medalEvents = 0;
  game::UIManager::updateMedalEvent.Subscribe([&] { ++medalEvents; });

  gm->CalculateStarOnDamage();

  EXPECT_EQ(VornGameConstants::currentStarCount, c.expected);
  EXPECT_EQ(medalEvents, 1);
}

INSTANTIATE_TEST_SUITE_P(Lives, StarsFromLives,
                         ::testing::Values(StarCase{3, 2.5f, 1, 3},   // 2.5 of 3 rounds up to 3
                                           StarCase{3, 3.0f, 1, 3},   //
                                           StarCase{3, 2.0f, 3, 2},   //
                                           StarCase{3, 1.0f, 3, 1},   //
                                           StarCase{3, 0.4f, 3, 1},   // any part of a life is one
                                           StarCase{3, 0.0f, 2, 2},   // none left: unchanged
                                           StarCase{3, -1.0f, 2, 2},  //
                                           StarCase{5, 4.0f, 1, 3},   // above 2 is three stars
                                           StarCase{3, 7.0f, 1, 3}    // clamped to the maximum
                                           ));

TEST_F(LevelTest, StartOfTheLevelSetsLivesAndThreeStars) {
  VornGameConstants::currentStarCount = 0;
  configure = [](game::GameManager& m) { m.maxDamage = 4; };
  Load();
  // The stub car has no catalogue entry, so the scene's value stands.
  EXPECT_EQ(gm->currentDamage, 4.0f);
  EXPECT_EQ(VornGameConstants::currentStarCount, 3);
  EXPECT_FALSE(game::GameManager::levelEnd);
}

TEST_F(LevelTest, AccuracyTestStartsWithOneLife) {
  configure = [](game::GameManager& m) { m.isAccuracyTest = true; };
  Load();
  EXPECT_EQ(gm->currentDamage, 1.0f);
}

struct TimeStarCase {
  game::GameMode mode;
  int level;
  int seconds;
  int expected;
};

TEST_F(LevelTest, TimeBasedStarsFollowTheLevelsGoldAndSilverTimes) {
  // Medal times by level; Chapter3's are shorter, so a mix-up of modes or levels shows.
  game::ArrayPrefs::SetIntArray("Chapter1Gold", {55, 65});
  game::ArrayPrefs::SetIntArray("Chapter1Silver", {70, 85});
  game::ArrayPrefs::SetIntArray("Chapter3Gold", {20, 30});
  game::ArrayPrefs::SetIntArray("Chapter3Silver", {40, 50});
  const TimeStarCase cases[] = {
      {game::GameMode::Chapter1, 2, 0, 3},   //
      {game::GameMode::Chapter1, 2, 65, 3},  // at the gold time
      {game::GameMode::Chapter1, 2, 66, 2},  //
      {game::GameMode::Chapter1, 2, 85, 2},  // at the silver time
      {game::GameMode::Chapter1, 2, 86, 1},  //
      {game::GameMode::Chapter1, 2, 900, 1},
      {game::GameMode::Chapter1, 1, 60, 2},  // level 1's gold is 55
      {game::GameMode::Chapter3, 2, 40, 2},  // Chapter3's gold is 30
      {game::GameMode::Chapter3, 2, 51, 1},
  };
  Load();
  for (const TimeStarCase& c : cases) {
    SCOPED_TRACE(game::ToString(c.mode) + " level " + std::to_string(c.level) + " at " +
                 std::to_string(c.seconds) + " s");
    VornGameConstants::gameMode(c.mode);
    gm->thisLevelNumber = c.level;
    game::GameManager::levelTime = c.seconds;
    VornGameConstants::currentStarCount = 0;
    gm->SetTimeBasedStars();
    EXPECT_EQ(VornGameConstants::currentStarCount, c.expected);
  }
}

}  // namespace
}  // namespace level_test
