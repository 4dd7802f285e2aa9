#include <gtest/gtest.h>

#include "app/ScriptedTouches.h"
#include "engine/core/Log.h"
#include "engine/input/InputModule.h"
#include "tests/app/WidgetProbe.h"
#include "tests/support/TestWorld.h"

namespace app_test {
namespace {

class ScriptedTouchesTest : public ::testing::Test {
 protected:
  testing_support::TestWorld tw;
  engine::Canvas* canvas = HudCanvas();

  void Run(app::ScriptedTouches& script, int frames) {
    for (int i = 0; i < frames; ++i) {
      script.Apply(tw.world().Module<engine::InputModule>());
      tw.Step(1);
    }
  }
};

TEST_F(ScriptedTouchesTest, TapsInOrderWaitingForEachWidgetThenHolds) {
  Heard first, second, pedal;
  Widget("First", &canvas->transform(), {0.25f, 0.5f}, {0, 0}, {100, 100}, engine::Color::White(),
         &first);
  Widget("acc", &canvas->transform(), {0, 0}, {80, 110}, {90, 130}, engine::Color::Green(), &pedal);
  app::ScriptedTouches script({"First", "Later", "Missing"}, {"acc"});
  Run(script, 20);
  EXPECT_EQ(first.clicks, 1);
  EXPECT_EQ(pedal.downs, 0) << "holds wait for the taps";
  // "Later" shows up after a while, as a page of the intro does.
  Widget("Later", &canvas->transform(), {0.75f, 0.5f}, {0, 0}, {100, 100}, engine::Color::White(),
         &second);
  Run(script, 20);
  EXPECT_EQ(second.clicks, 1);
  engine::LogCapture log;
  Run(script, app::ScriptedTouches::kWaitFrames + 10);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "--tap Missing"));
  EXPECT_TRUE(script.done());
  EXPECT_TRUE(pedal.held());
  Run(script, 30);
  EXPECT_TRUE(pedal.held()) << "a hold lasts the run";
  EXPECT_EQ(first.clicks, 1);
}

}  // namespace
}  // namespace app_test
