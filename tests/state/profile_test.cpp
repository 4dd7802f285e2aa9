/*
 * Checks the player's running totals: the win ratio worked out from stored counts, and the seconds
 * played, which are saved on each update and once more when the game closes. The totals are
 * static, while the component adds the session's time on quitting and keeps itself to one
 * instance.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/store/Store.h"
#include "game/state/Profile.h"
#include "tests/support/TestWorld.h"

namespace game {
namespace {

class ProfileTest : public ::testing::Test {
 protected:
  testing_support::TestWorld tw;
};

// 2 wins of 3 games are 66.67 percent and give 66. No games at all gives 0 instead of a division
// by zero, and two counts at the int limit need a sum wider than 32 bits to reach 50.
TEST_F(ProfileTest, TheWinRatioIsThePercentOfCountedGamesWonRoundedDown) {
  struct Case {
    int wins, losses, ratio;
  };
  for (const Case c : {Case{0, 3, 0}, Case{0, 0, 0}, Case{2, 1, 66}, Case{2, 3, 40},
                       Case{3, 0, 100}, Case{1, 2, 33}, Case{2147483647, 2147483647, 50}}) {
    SCOPED_TRACE(std::to_string(c.wins) + "/" + std::to_string(c.losses));
    Profile::WinCount(c.wins);
    Profile::LoseCount(c.losses);
    EXPECT_EQ(Profile::GetWinRatio(), c.ratio);
  }
}

TEST_F(ProfileTest, TimeSpentAddsWholeSecondsAndIsSaved) {
  EXPECT_EQ(Profile::TimeSpent(), 0);
  Profile::TimeSpent(3725);
  struct Case {
    float seconds;
    int total;
  };
  // The total runs on from row to row, so their order matters. Fractions are cut toward zero: 12.9
  // adds 12, 0.99 adds nothing and -5.5 takes away 5. NaN and infinity leave the total as it was.
  for (const Case c : {Case{12.9f, 3737}, Case{0.99f, 3737}, Case{-5.5f, 3732},
                       Case{std::numeric_limits<float>::quiet_NaN(), 3732},
                       Case{std::numeric_limits<float>::infinity(), 3732}}) {
    SCOPED_TRACE(c.seconds);
    EXPECT_EQ(Profile::UpdateTimeSpent(c.seconds), c.total);
    EXPECT_EQ(engine::Prefs::GetInt("TimeSpent", -1), c.total);
  }
  // A huge gain stops at the largest count instead of wrapping round.
  EXPECT_EQ(Profile::UpdateTimeSpent(1e20f), std::numeric_limits<int>::max());
}

TEST_F(ProfileTest, ClosingTheGameAddsTheSessionsSeconds) {
  Profile::TimeSpent(100);
  engine::GameObject::Create("Profile")->AddComponent<Profile>();
  tw.StepSeconds(5.5f);
  // Taken before quitting and cut to whole seconds, as the steps may add up to slightly more than
  // 5.5.
  const int session = static_cast<int>(engine::Time::realtimeSinceStartup());
  // Makes sure the session is long enough to show in the total.
  EXPECT_GE(session, 5);
  tw.world().ApplicationQuit();
  EXPECT_EQ(Profile::TimeSpent(), 100 + session);
}

TEST_F(ProfileTest, TheFirstProfileStaysAndALaterOneGoes) {
  auto* first = engine::GameObject::Create("Profile")->AddComponent<Profile>();
  engine::GameObject* second = engine::GameObject::Create("Profile");
  second->AddComponent<Profile>();
  // The later profile is gone after this step, so second must not be used again.
  tw.Step();
  EXPECT_EQ(Profile::profile.get(), first);
  EXPECT_EQ(engine::FindObjectsOfType<Profile>().size(), 1u);
}

}  // namespace
}  // namespace game
