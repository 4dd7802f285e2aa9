#include <gtest/gtest.h>

#include "game/level/hud/UIManager.h"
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

}  // namespace
}  // namespace level_test
