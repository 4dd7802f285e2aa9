/*
 * Moves a fake device clock and checks when the reward clock calls a gift due, how much time it
 * reports as left and how it reads and writes "LastRewardTime". A test starts the clock, changes
 * deviceNow and lets a tick or a focus return pick the new time up; the due flag then follows at
 * CheckifRewardsAvailable. Gifts are 421,200 ms apart, which is 7 minutes 1.2 seconds. The last
 * test answers as the world clock from a local HTTP server.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/store/Store.h"
#include "game/menus/rewards/RewardSystem.h"
#include "game/state/VornGameConstants.h"
#include "tests/menus/rewards/RewardFixture.h"
#include "tests/support/HttpTestServer.h"
#include "tests/support/StepUntil.h"

namespace rewards_test {
namespace {

using engine::LogLevel;
using Response = testing_support::HttpTestServer::Response;

// With no stored time the gift is due, yet the remaining time is the whole interval and not zero,
// so the remaining time alone does not tell whether a gift is due.
TEST_F(RewardTest, FirstLaunchTheGiftIsDueAndTheWholeIntervalRemains) {
  RewardSystem* clock = StartClock();
  EXPECT_TRUE(clock->isInitialized);
  EXPECT_TRUE(clock->isRewardAvailable()) << "no gift was ever opened";
  EXPECT_EQ(clock->GetRemainingTime(), milliseconds(421200));
  EXPECT_EQ(Stored(), "<none>") << "nothing is written before a box is opened";
}

// A box opened at 10:00:00 makes the next gift due at 10:07:01.2, whichever way the device clock
// is moved: the gap counts both ways, so setting the clock back by the interval makes it due.
TEST_F(RewardTest, TheGiftFallsDueOneIntervalAfterTheBoxWasOpened) {
  RewardSystem* clock = StartClock();
  deviceNow = At(10, 0);
  clock->ResetTimer();
  EXPECT_EQ(Stored(), "2027-01-04T10:00:00.0000000+00:00");
  EXPECT_EQ(tw.store().SaveCount(), 1);
  EXPECT_FALSE(clock->isRewardAvailable());

  struct Case {
    const char* what;
    TimePoint at;
    bool due;
    const char* countdown;  // empty: not looked at
  };
  // The countdown drops fractions of a second: at 10:05 there are 121.2 s left, shown as 00:02:01,
  // and a tenth before the boundary it already reads 00:00:00 with no gift due. Backwards,
  // 10:00:00 less 7:01.2 gives 9:52:58.8, the mirrored boundary.
  const Case cases[] = {
      {"just after", At(10, 0, 1), false, "00:07:00"},
      {"countdown", At(10, 5), false, "00:02:01"},
      {"a tenth before", At(10, 7, 1, 100), false, "00:00:00"},
      {"at the boundary", At(10, 7, 1, 200), true, "00:00:00"},
      {"after", At(10, 7, 2), true, ""},
      {"an hour later", At(11, 0), true, ""},
      {"set back a little", At(9, 55), false, ""},
      {"set back by the interval", At(9, 52, 58, 800), true, ""},
      {"set back by a day", At(10, 0) - hours(24), true, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    MoveTo(clock, c.at);
    clock->CheckifRewardsAvailable();
    EXPECT_EQ(clock->isRewardAvailable(), c.due);
    if (*c.countdown) {
      EXPECT_EQ(RewardSystem::FormatCountdown(clock->GetRemainingTime()), c.countdown);
    }
    // Only forward moves are held to a remaining time of zero or less; a clock set back is due by
    // the size of the gap.
    if (c.at >= At(10, 7, 1, 200)) {
      EXPECT_LE(clock->GetRemainingTime(), RewardSystem::Span::zero());
    }
  }
}

TEST_F(RewardTest, TheSecondTickFollowsTheDeviceClockAndAFocusReturnReadsItAgain) {
  RewardSystem* clock = StartClock();
  clock->ResetTimer();
  // Past the due time of 10:07:01.2, but the clock learns of it only when its repeating tick runs
  // within the 2.1 stepped seconds.
  deviceNow = At(10, 7, 2);
  tw.StepSeconds(2.1f);
  clock->CheckifRewardsAvailable();
  EXPECT_TRUE(clock->isRewardAvailable()) << "the repeating tick moved the clock on";

  clock->OnApplicationFocus(false);
  EXPECT_FALSE(clock->isActualTimeSet);
  deviceNow = At(12, 0);
  // No step follows, so the new time has to be read inside this call.
  clock->OnApplicationFocus(true);
  EXPECT_EQ(clock->now, At(12, 0)) << "read again at once on return";
  EXPECT_TRUE(clock->isActualTimeSet);
}

TEST_F(RewardTest, AStoredTimeThatDoesNotParseCountsAsMissingAndIsReportedOnce) {
  struct Case {
    std::string stored;
    bool due;
  };
  // The first five texts all mean 10:00 UTC: 11:30 at +01:30 and 05:00 at -05:00 come to the same
  // moment, and a text with Z or no offset is read as UTC. The later ones break the format, for
  // example by three fraction digits, 30 February, hour 24, an offset without its colon or a
  // trailing space.
  const Case cases[] = {
      {"2027-01-04T10:00:00.0000000+00:00", false},
      {"2027-01-04T11:30:00.0000000+01:30", false},
      {"2027-01-04T05:00:00.0000000-05:00", false},
      {"2027-01-04T10:00:00.0000000Z", false},
      {"2027-01-04T10:00:00.0000000", false},
      {"", true},
      {"yesterday", true},
      {"2027-01-04 10:00:00", true},
      {"2027-01-04T10:00:00.000+00:00", true},
      {"2027-02-30T10:00:00.0000000+00:00", true},
      {"2027-01-04T24:00:00.0000000+00:00", true},
      {"2027-01-04T10:00:00.0000000+0000", true},
      {"2027-01-04T10:00:00.0000000+00:00 ", true},
      {"633000000000000000", true},
  };
  RewardSystem* clock = StartClock();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored);
    log.Clear();
    engine::Prefs::SetString("LastRewardTime", c.stored);
    MoveTo(clock, At(10, 5));
    // Starts from not due, so a true afterwards can only come from the checks.
    clock->isRewardAvailable(false);
    clock->CheckifRewardsAvailable();
    // The second check meets the same bad text and must stay silent, while the next case's
    // different text is reported anew.
    clock->CheckifRewardsAvailable();
    EXPECT_EQ(clock->isRewardAvailable(), c.due);
    const bool bad = c.due && !c.stored.empty();
    EXPECT_EQ(log.Count(LogLevel::Warning), bad ? 1 : 0) << "once, not every check";
    if (bad) {
      EXPECT_TRUE(log.Contains(LogLevel::Warning, "\"LastRewardTime\" holds"));
    }
    EXPECT_EQ(clock->GetRemainingTime(),
              c.due ? milliseconds(421200) : milliseconds(421200) - minutes(5));
  }
}

TEST_F(RewardTest, TheRoundTripTextKeepsTheTimeToATenthOfAMicrosecond) {
  const TimePoint t = At(23, 59, 59) + nanoseconds(123456700);
  EXPECT_EQ(RewardSystem::FormatRoundTrip(t), "2027-01-04T23:59:59.1234567+00:00");
  EXPECT_EQ(RewardSystem::ParseRoundTrip(RewardSystem::FormatRoundTrip(t)), t);
  // One hour before 1970 the time since the epoch is negative; rounding it toward zero would give
  // the wrong day.
  const TimePoint old = TimePoint(sys_days(year(1969) / December / 31)) + hours(23);
  EXPECT_EQ(RewardSystem::ParseRoundTrip(RewardSystem::FormatRoundTrip(old)), old);
}

TEST_F(RewardTest, TheWorldClockIsAskedOnlyWhenTheSettingIsExactlyTrue) {
  // Half an hour behind the world's 10:00.
  deviceNow = At(9, 30, 17);
  testing_support::HttpTestServer server;
  server.Route("/api/json/est/now",
               Response::Ok(R"({"currentDateTime":"2027-01-04T05:00-05:00"})", "application/json"));
  // Blanks, tabs and line ends around the word are ignored, but its case counts and a blank inside
  // it does not pass.
  const std::pair<std::optional<std::string>, bool> cases[] = {
      {std::nullopt, false}, {"true", true},   {" true ", true}, {"\ttrue\n", true},
      {"True", false},       {"TRUE", false},  {"false", false}, {"", false},
      {"yes", false},        {"t rue", false},
  };
  // Runs on over the cases because the server's request count does too.
  int asked = 0;
  for (const auto& [setting, on] : cases) {
    SCOPED_TRACE(setting.value_or("<missing>"));
    RewardSystem::instance.reset();
    if (setting) {
      engine::Prefs::SetString("useWorldClockApi", *setting);
    } else {
      engine::Prefs::DeleteKey("useWorldClockApi");
    }
    RewardSystem* clock = StartClock(server.Url("/api/json/est/now"));
    ASSERT_TRUE(testing_support::StepUntil(tw, [&] { return clock->isInitialized; }));
    if (on) ++asked;
    EXPECT_EQ(server.RequestCount(), asked);
    // The served time is 10:00 UTC and the device reads 9:30:17, so an answer that was used leaves
    // an offset other than zero.
    EXPECT_EQ(clock->GlobalTimeOffset == RewardSystem::Span::zero(), !on);
    engine::Destroy(&clock->gameObject());
    tw.Step();
  }
}

}  // namespace
}  // namespace rewards_test
