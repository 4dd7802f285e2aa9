#include <gtest/gtest.h>

#include <chrono>

#include "app/FrameClock.h"
#include "engine/core/World.h"
#include "tests/support/TestWorld.h"

namespace app_test {
namespace {

using Clock = app::FrameClock::Clock;
using std::chrono::milliseconds;

// A scripted clock: a frame's work moves it on by hand, and waiting jumps it to the deadline.
struct FakeTime {
  Clock::time_point now{};
  int sleeps = 0;
  app::FrameClock::Ticks Ticks() {
    return {[this] { return now; },
            [this](Clock::time_point until) {
              ++sleeps;
              if (until > now) now = until;
            }};
  }
};

float Ms(float seconds) { return seconds * 1000.0f; }

TEST(FrameClockTest, PacedFramesKeepTheRateRestartAfterALateOneAndCapAStall) {
  testing_support::TestWorld tw;
  tw.world().targetFrameRate = 30;
  FakeTime time;
  app::FrameClock clock(tw.world(), true, time.Ticks());
  EXPECT_NEAR(Ms(clock.Next()), 33.33f, 0.01f) << "the first frame is one period";

  struct Case {
    const char* what;
    int workMs;    // the frame's own work before asking for the next one
    float wantMs;  // the step handed out
  };
  const Case cases[] = {
      {"quick frames wait out the period", 10, 33.33f},
      {"again", 20, 33.33f},
      {"a late frame is given its real length", 50, 50.0f},
      {"a frame less than a period late is made up by the next", 5, 16.67f},
      {"one more than a period late", 80, 80.0f},
      // The schedule restarted there: no short frames to catch up.
      {"after it, full periods again", 5, 33.33f},
      {"a stall is capped", 2000, 100.0f},
      {"and the next is a full period", 0, 33.33f},
  };
  for (const Case& c : cases) {
    time.now += milliseconds(c.workMs);
    EXPECT_NEAR(Ms(clock.Next()), c.wantMs, 0.05f) << c.what;
  }

  // The rate is read every frame.
  tw.world().targetFrameRate = 60;
  clock.Next();
  EXPECT_NEAR(Ms(clock.Next()), 16.67f, 0.05f);
}

TEST(FrameClockTest, UnpacedFramesAreOnePeriodAndNeverWait) {
  testing_support::TestWorld tw;
  FakeTime time;
  app::FrameClock clock(tw.world(), false, time.Ticks());
  for (int rate : {30, 60, 0}) {
    tw.world().targetFrameRate = rate;
    time.now += milliseconds(500);
    EXPECT_NEAR(Ms(clock.Next()), 1000.0f / (rate > 0 ? rate : 30), 0.01f) << rate;
  }
  EXPECT_EQ(time.sleeps, 0);
}

}  // namespace
}  // namespace app_test
