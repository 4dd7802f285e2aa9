// The runner of the app-platform SDK's main-thread continuations: nothing they throw leaves it.

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/platform/AppPlatformSdk.h"
#include "engine/platform/MetricaSdk.h"
#include "tests/support/FakeAppPlatformSdk.h"
#include "tests/support/TestWorld.h"

namespace {

using engine::AppPlatformSdk;
using engine::LogLevel;

// Each case runs one continuation through the runner and checks two results: the messages the fake
// crash reporter collected and the error line in the log. The reported text is the exception's own
// message when it has one, so runtime_error("bad state") gives "bad state", while a thrown 42
// carries none and gives "unknown error".
TEST(SdkContinuationTest, WhatAContinuationThrowsGoesToCrashReporting) {
  struct Case {
    const char* what;
    std::function<void()> continuation;
    // Makes the fake's own crash report throw, so the runner has to contain a second exception
    // raised while it handles the first.
    bool reporterThrows;
    std::vector<std::string> reported;
    std::string logged;  // empty: no error logged
  };
  const std::vector<Case> cases = {
      {"returns", [] {}, false, {}, ""},
      {"throws an error",
       [] { throw std::runtime_error("bad state"); },
       false,
       {"bad state"},
       "Unhandled error in an app-platform SDK continuation: bad state"},
      {"throws something else",
       [] { throw 42; },
       false,
       {"unknown error"},
       "continuation: unknown error"},
      {"the reporter throws too",
       [] { throw std::runtime_error("x"); },
       true,
       {},
       "The app-platform SDK's crash reporting failed"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    testing_support::TestWorld tw;
    // New for each case, so the reports of one case can't count in the next.
    auto sdk = testing_support::FakeAppPlatformSdk::Install();
    sdk->crashReportThrows = c.reporterThrows;
    engine::LogCapture log;
    EXPECT_NO_THROW(AppPlatformSdk::RunContinuation(c.continuation));
    EXPECT_EQ(sdk->crashReports, c.reported);
    if (c.logged.empty()) {
      EXPECT_EQ(log.Count(LogLevel::Error), 0);
    } else {
      EXPECT_TRUE(log.Contains(LogLevel::Error, c.logged));
    }
  }
}

TEST(SdkContinuationTest, TheInertSdksAnswerAndDropEverything) {
  testing_support::TestWorld tw;
  std::vector<engine::DependencyStatus> statuses;
  AppPlatformSdk::Current().CheckDependencies(
      [&](engine::DependencyStatus s) { statuses.push_back(s); });
  // Exactly one answer, already there when the call returns, since no frame is stepped in between.
  EXPECT_EQ(statuses,
            std::vector<engine::DependencyStatus>{engine::DependencyStatus::UnavailableOther});
  // A false return goes with an unused callback: FAIL() would fail the test if the callback ran
  // during the call.
  EXPECT_FALSE(AppPlatformSdk::Current().FetchRemoteConfig(0.0, [] { FAIL(); }));
  EXPECT_NO_THROW(AppPlatformSdk::Current().LogEvent("E", "p", "v"));
  EXPECT_NO_THROW(engine::MetricaSdk::Current().ReportEvent("Ads", {{"action", "x"}}));
  EXPECT_EQ(engine::DependencyStatusName(engine::DependencyStatus::UnavailableMissing),
            "UnavailableMissing");
}

}  // namespace
