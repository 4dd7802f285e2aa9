#include <gtest/gtest.h>

#include <string>

#include "engine/core/Log.h"

using namespace engine;

namespace {

// Debug lines are for per-tick detail: kept out of the printed log unless asked for, yet still
// seen by a capture.
TEST(LogTest, DebugLinesReachCapturesButArePrintedOnlyAtTheDebugLevel) {
  {
    LogCapture log;
    Log::Debug("tick {}", 3);
    EXPECT_TRUE(log.ContainsExact(LogLevel::Debug, "tick 3"));
    EXPECT_EQ(log.Count(LogLevel::Info), 0);
  }
  testing::internal::CaptureStderr();
  Log::Debug("quiet {}", 1);
  Log::Info("loud");
  std::string printed = testing::internal::GetCapturedStderr();
  EXPECT_EQ(printed.find("quiet"), std::string::npos);
  EXPECT_NE(printed.find("[info] loud"), std::string::npos);

  Log::SetPrintLevel(LogLevel::Debug);
  testing::internal::CaptureStderr();
  Log::Debug("shown {}", 2);
  printed = testing::internal::GetCapturedStderr();
  Log::SetPrintLevel(LogLevel::Info);
  EXPECT_NE(printed.find("[debug] shown 2"), std::string::npos);
}

}  // namespace
