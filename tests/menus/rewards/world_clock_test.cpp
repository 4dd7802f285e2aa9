/*
 * Checks where RewardSystem takes its time from: a world-clock service on a local HTTP server or,
 * when that fails, the device's clock. Each test sets the server's reply, creates a clock and
 * steps the test world until onInitialize has fired, then compares the clock's fields with the
 * number of requests served. The device's time is the test's own deviceNow, so offsets can be
 * checked to the millisecond.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/store/Store.h"
#include "game/menus/rewards/RewardSystem.h"
#include "tests/menus/rewards/RewardFixture.h"
#include "tests/support/HttpTestServer.h"
#include "tests/support/StepUntil.h"

namespace rewards_test {
namespace {

using engine::LogLevel;
using Response = testing_support::HttpTestServer::Response;

constexpr const char* kPath = "/api/json/est/now";

// The world-time service on a local server, switched on, with the clock's answers recorded.
class WorldClockTest : public RewardTest {
 protected:
  testing_support::HttpTestServer server;
  std::vector<std::pair<bool, std::string>> initialized;

  // The preference is stored and the listener added before any clock exists, so a clock's first
  // answer cannot be missed.
  WorldClockTest() {
    engine::Prefs::SetString("useWorldClockApi", "true");
    RewardSystem::onInitialize.Subscribe(
        [this](bool error, std::string message) { initialized.emplace_back(error, message); });
  }

  // Returns once the clock has reported, be it a time or an error. The address and limit are set
  // before the world is stepped, so the first request already uses them.
  RewardSystem* StartAndWait(float timeout = 4.0f) {
    auto* clock = engine::GameObject::Create("RewardSystem")->AddComponent<RewardSystem>();
    clock->worldClockUrl = server.Url(kPath);
    clock->worldClockTimeout = timeout;
    EXPECT_TRUE(testing_support::StepUntil(
        tw, [&] { return !initialized.empty(); }, 20.0));
    return clock;
  }
};

TEST_F(WorldClockTest, AGoodReplySetsTheClockAndItsOffsetFromTheDevice) {
  server.Route(kPath, Response::Ok(R"({"$id":"1","currentDateTime":"2027-01-04T05:00-05:00",
      "utcOffset":"-05:00:00","isDayLightSavingsTime":false,"dayOfTheWeek":"Monday",
      "timeZoneName":"Eastern Standard Time","currentFileTime":133800000000000000,
      "ordinalDate":"2027-4","serviceResponse":null})",
                                   "application/json"));
  deviceNow = At(9, 30, 17, 400);
  RewardSystem* clock = StartAndWait();

  ASSERT_EQ(initialized.size(), 1u);
  EXPECT_EQ(initialized[0], std::make_pair(false, std::string()));
  EXPECT_EQ(server.RequestCount(kPath), 1);
  EXPECT_EQ(server.Requests()[0].method, "GET");
  EXPECT_EQ(clock->worldClock.timeZoneName, "Eastern Standard Time");
  EXPECT_EQ(clock->worldClock.currentFileTime, 133800000000000000);
  // 10:00 in the world with the device's 17 seconds: the device is 29 min 59.6 s behind.
  EXPECT_EQ(clock->GlobalTimeOffset, minutes(30) - milliseconds(400));
  EXPECT_EQ(clock->now, At(10, 0)) << "cut to the minute once started";
  EXPECT_FALSE(clock->isErrorConnect);

  // From the second tick on the clock runs on the device's time plus the offset.
  deviceNow = At(9, 31, 0, 400);
  // Set by hand to reach that state without waiting for the tick. The sum is then 9:31:00.400 + 29
  // min 59.6 s = 10:01:00 exactly.
  clock->isActualTimeSet = true;
  clock->UpdateNowTime();
  EXPECT_EQ(clock->now, At(10, 1));
  clock->ResetTimer();
  EXPECT_EQ(Stored(), "2027-01-04T10:01:00.0000000+00:00") << "the world's time is stored";
  // and the world is asked again for the next gift's clock.
  ASSERT_TRUE(testing_support::StepUntil(tw, [&] { return server.RequestCount(kPath) == 2; }));
  // The server counts a request when it arrives, so the clock needs some more steps to take in the
  // reply.
  tw.StepSeconds(0.2f);
  // 10:00 with the device's 0 seconds, less 9:31:00.400, is 28 min 59.6 s: the offset is worked
  // out anew, not added to the old one.
  EXPECT_EQ(clock->GlobalTimeOffset, minutes(29) - milliseconds(400))
      << "the same reply, a minute on";
}

// Whatever goes wrong, the clock asks four times in all, then runs on the device's clock.
TEST_F(WorldClockTest, AFailedFetchIsRetriedThriceThenTheDeviceTimeIsUsed) {
  struct Case {
    const char* what;
    Response reply;
  };
  // A usable time has a T, an offset, minutes but no seconds, and a real day: 2027 is no leap
  // year, so 29 February is refused.
  const Case cases[] = {
      {"not JSON", Response::Ok("<html>busy</html>", "text/html")},
      {"JSON of another shape", Response::Ok(R"(["2027-01-04T05:00-05:00"])")},
      {"no currentDateTime", Response::Ok(R"({"utcOffset":"-05:00:00"})")},
      {"with seconds", Response::Ok(R"({"currentDateTime":"2027-01-04T05:00:30-05:00"})")},
      {"no offset", Response::Ok(R"({"currentDateTime":"2027-01-04T05:00"})")},
      {"a space for the T", Response::Ok(R"({"currentDateTime":"2027-01-04 05:00-05:00"})")},
      {"no such day", Response::Ok(R"({"currentDateTime":"2027-02-29T05:00-05:00"})")},
      {"a number", Response::Ok(R"({"currentDateTime":20270104})")},
      {"server error", Response::Status(503, "down")},
      {"not HTTP", Response::Garbage("\x01\x02\r\n\r\n")},
      {"no reply in time", Response::Hang()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Clears what the case before left in the static instance, the recorded answers and the log;
    // the checks below count on seeing this case alone.
    RewardSystem::instance.reset();
    initialized.clear();
    log.Clear();
    // A server for each case starts its request count at zero.
    testing_support::HttpTestServer fresh;
    fresh.Route(kPath, c.reply);
    deviceNow = At(9, 30, 17);
    auto* clock = engine::GameObject::Create("RewardSystem")->AddComponent<RewardSystem>();
    clock->worldClockUrl = fresh.Url(kPath);
    // Kept short because the hanging reply uses up the whole limit on each of the four requests.
    clock->worldClockTimeout = 0.3f;
    ASSERT_TRUE(testing_support::StepUntil(
        tw, [&] { return !initialized.empty(); }, 20.0));

    EXPECT_EQ(fresh.RequestCount(kPath), 4);
    EXPECT_TRUE(
        log.ContainsExact(LogLevel::Warning, "Error Loading World Clock. Retrying connection 3"));
    EXPECT_FALSE(log.Contains(LogLevel::Warning, "Retrying connection 4"));
    EXPECT_TRUE(
        log.Contains(LogLevel::Warning, "RewardSystem: no world time from " + fresh.Url(kPath)));
    ASSERT_EQ(initialized.size(), 1u);
    EXPECT_TRUE(initialized[0].first);
    EXPECT_FALSE(initialized[0].second.empty());
    EXPECT_EQ(clock->errorMessage, initialized[0].second);
    EXPECT_TRUE(clock->isErrorConnect);
    EXPECT_TRUE(clock->isInitialized);
    EXPECT_EQ(clock->now, At(9, 30, 17)) << "the device's time";
    EXPECT_EQ(clock->GlobalTimeOffset, RewardSystem::Span::zero());
    // Gifts still fall due by the device's clock, which the second tick follows.
    engine::Prefs::SetString("LastRewardTime", RewardSystem::FormatRoundTrip(At(9, 30, 17)));
    clock->isActualTimeSet = true;
    // 7 min 1.2 s after the stored reward time, with a zero offset.
    MoveTo(clock, At(9, 37, 18, 200));
    clock->CheckifRewardsAvailable();
    EXPECT_TRUE(clock->isRewardAvailable());
    engine::Destroy(&clock->gameObject());
    tw.Step();
  }
}

// The retry count belongs to the clock and not to one fetch: it stays at 3 after the start, so a
// later failure is final at once.
TEST_F(WorldClockTest, TheRetriesAreSpentOnceForTheWholeRun) {
  server.Route(kPath, Response::Status(500));
  RewardSystem* clock = StartAndWait();
  EXPECT_EQ(server.RequestCount(kPath), 4);
  EXPECT_EQ(clock->connectrionRetries, 3);

  // Back in the game, the clock asks again: once, with no retry left.
  clock->OnApplicationFocus(false);
  clock->OnApplicationFocus(true);
  ASSERT_TRUE(testing_support::StepUntil(tw, [&] { return server.RequestCount(kPath) == 5; }));
  // Leaves time for a sixth request to show itself, should one be made.
  tw.StepSeconds(0.5f);
  EXPECT_EQ(server.RequestCount(kPath), 5);
  EXPECT_EQ(clock->now, deviceNow);
}

}  // namespace
}  // namespace rewards_test
