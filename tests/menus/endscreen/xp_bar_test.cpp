/*
 * Checks how the end screen turns the saved star total into experience, moves the bar and unlocks
 * what the experience pays for. Ten stars make one XP, and the level shown is the whole XP plus
 * one. Each test saves its starting values before Open, because the screen takes them up as it
 * opens; the bar is then read at points in simulated time.
 */
#include <string>

#include <gtest/gtest.h>

#include "engine/ui/Image.h"
#include "game/state/CarDynamicData.h"
#include "game/state/ScoreManager.h"
#include "tests/menus/endscreen/EndScreenFixture.h"

namespace menus_test {
namespace {

using game::GameMode;

struct BarCase {
  const char* what;
  bool won;
  int totalStars;
  float previousXP;
  float fill;
  bool resultsMovedIt;
  float halfway;  // the bar after 1.5 s
  float end;
  const char* level;
};

class XPBarTest : public EndScreenTest, public ::testing::WithParamInterface<BarCase> {
 protected:
  float Fill() const {
    return Widget("TopBar/XPFill")->GetComponent<engine::Image>()->fillAmount();
  }
};

TEST_P(XPBarTest, TheBarMovesByTheLastWinOverThreeSeconds) {
  const BarCase& c = GetParam();
  V::totalStarCount(c.totalStars);
  V::previousXP(c.previousXP);
  V::previousXPFloat(c.fill);
  // True means the results screen has already moved the bar, so it must stay where it is although
  // the level was won.
  V::isIntroXPAnimPlayed = c.resultsMovedIt;
  Open({GameMode::Chapter2, 3, 4, c.won, 2});
  EXPECT_EQ(TextOf("TopBar/XPLevelText"), c.level);
  EXPECT_NEAR(Fill(), c.fill, 0.03f);
  tw.StepSeconds(1.5f);
  EXPECT_NEAR(Fill(), c.halfway, 0.03f);
  // Together with the 1.5 s above this makes 3.5 s, half a second past the end of the move.
  tw.StepSeconds(2.0f);
  EXPECT_NEAR(Fill(), c.end, 0.01f);
  EXPECT_NEAR(V::previousXPFloat(), c.end, 1e-5f);
  // For 14 stars this is 1.4 cut to 1, plus 1, which is the 2 in LVL 2.
  EXPECT_EQ(V::totalXPCount(), static_cast<int>(0.1f * static_cast<float>(c.totalStars)) + 1);
}

INSTANTIATE_TEST_SUITE_P(
    EndScreen, XPBarTest,
    ::testing::Values(
        // Two stars won: 1.2 -> 1.4 XP, 0.1 a star.
        BarCase{"ordinary_win", true, 14, 1.2f, 0.2f, false, 0.3f, 0.4f, "LVL 2"},
        BarCase{"loss", false, 14, 1.4f, 0.4f, false, 0.4f, 0.4f, "LVL 2"},
        // The results screen showed the level-up and moved the bar.
        BarCase{"after_a_level_up", true, 35, 3.5f, 0.5f, true, 0.5f, 0.5f, "LVL 4"},
        // From 0.95 by 0.2: past 0.99 the bar restarts from 0 and ends near 0.15.
        BarCase{"wraps", true, 22, 2.0f, 0.95f, false, 0.075f, 0.15f, "LVL 3"}),
    [](const auto& info) { return std::string(info.param.what); });

struct UnlockCase {
  const char* what;
  int totalStars;
  bool chapter2, chapter3, car;
};

class XPUnlockTest : public EndScreenTest, public ::testing::WithParamInterface<UnlockCase> {};

TEST_P(XPUnlockTest, XPOpensTheChaptersAndCarsItPaysFor) {
  const UnlockCase& c = GetParam();
  V::totalStarCount(c.totalStars);
  // The chapter and the car must start locked, or the checks after Open would prove nothing.
  ASSERT_FALSE(game::ScoreManager::IsChapterUnlocked(GameMode::Chapter2));
  ASSERT_FALSE(game::CarDynamicData::IsCarUnlocked("ts_bus_021"));
  // A loss opens the screen here, so the unlocks come from the star total and not from a win: 5
  // stars give a count of 1, 10 give 2 and 20 give 3.
  Open({GameMode::Chapter1, 5, 6, false, 0});
  EXPECT_EQ(game::ScoreManager::IsChapterUnlocked(GameMode::Chapter2), c.chapter2);
  EXPECT_EQ(game::ScoreManager::IsChapterUnlocked(GameMode::Chapter3), c.chapter3);
  EXPECT_EQ(game::CarDynamicData::IsCarUnlocked("ts_bus_021"), c.car);
  EXPECT_FALSE(game::ScoreManager::IsChapterUnlocked(GameMode::FREE_DRIVE));
}

// ts_bus_021 may be unlocked by XP for 2; Chapter2 costs 3 XP, Chapter3 5.
INSTANTIATE_TEST_SUITE_P(EndScreen, XPUnlockTest,
                         ::testing::Values(UnlockCase{"xp_count_1", 5, false, false, false},
                                           UnlockCase{"xp_count_2", 10, false, false, true},
                                           UnlockCase{"xp_count_3", 20, true, false, true}),
                         [](const auto& info) { return std::string(info.param.what); });

}  // namespace
}  // namespace menus_test
