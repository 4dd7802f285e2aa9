/*
 * Plays scripted touches on a small canvas and checks which widgets hear them, and for how long.
 * In each frame the script writes its touches to the input module and the world then steps, so the
 * widgets react and their Heard counters change. Steps run strictly in order: one that has to wait
 * holds back those after it, and one that cannot be done is logged as an error and passed over.
 */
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
  // Members are built in declaration order, so the world above exists before this initialiser
  // makes a canvas. Keep tw first.
  engine::Canvas* canvas = HudCanvas();

  // The touches go in before the step, so the world sees them in that same frame. The script comes
  // by reference because it keeps its place between calls.
  void Run(app::ScriptedTouches& script, int frames) {
    for (int i = 0; i < frames; ++i) {
      script.Apply(tw.world().Module<engine::InputModule>());
      tw.Step(1);
    }
  }
};

using Step = app::TouchStep;
using K = app::TouchStep::Kind;

TEST_F(ScriptedTouchesTest, TapsInOrderWaitingForEachWidgetThenHolds) {
  Heard first, second, pedal;
  Widget("First", &canvas->transform(), {0.25f, 0.5f}, {0, 0}, {100, 100}, engine::Color::White(),
         &first);
  Widget("acc", &canvas->transform(), {0, 0}, {80, 110}, {90, 130}, engine::Color::Green(), &pedal);
  app::ScriptedTouches script(
      {{K::Tap, "First"}, {K::Tap, "Later"}, {K::Tap, "Missing"}, {K::Hold, "acc"}});
  // Must stay shorter than kWaitFrames, or the script would give up on "Later" before the widget
  // is made below.
  Run(script, 20);
  EXPECT_EQ(first.clicks, 1);
  EXPECT_EQ(pedal.downs, 0) << "the hold waits for the taps before it";
  // "Later" shows up after a while, as a page of the intro does.
  Widget("Later", &canvas->transform(), {0.75f, 0.5f}, {0, 0}, {100, 100}, engine::Color::White(),
         &second);
  Run(script, 20);
  EXPECT_EQ(second.clicks, 1);
  engine::LogCapture log;
  // Outlasts the wait for "Missing", which is never made; the 10 spare frames let the hold after
  // it go down.
  Run(script, app::ScriptedTouches::kWaitFrames + 10);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "--tap Missing"));
  EXPECT_TRUE(script.done());
  EXPECT_TRUE(pedal.held());
  Run(script, 30);
  EXPECT_TRUE(pedal.held()) << "a hold lasts until released";
  EXPECT_EQ(first.clicks, 1);
}

// Drive, let go, brake: the holds a scripted run needs to park, each for a number of frames.
TEST_F(ScriptedTouchesTest, AHoldEndsAtItsReleaseAfterTheWaitBeforeIt) {
  Heard acc, brake;
  Widget("acc", &canvas->transform(), {0, 0}, {80, 110}, {90, 130}, engine::Color::Green(), &acc);
  Widget("brakes", &canvas->transform(), {0, 0}, {200, 90}, {100, 100}, engine::Color::Red(),
         &brake);
  app::ScriptedTouches script({{K::Hold, "acc"},
                               {K::Wait, "", 10},
                               {K::Release, "acc"},
                               {K::Hold, "brakes"},
                               {K::Wait, "", 5},
                               {K::Release, "brakes"},
                               {K::Release, "brakes"}});
  int accFrames = 0, brakeFrames = 0, both = 0;
  engine::LogCapture log;
  // One frame per call, so that held frames can be counted. The two holds take 11 + 6 = 17 of the
  // 40, which leaves room for the releases and for the last one, which finds nothing held.
  for (int i = 0; i < 40; ++i) {
    Run(script, 1);
    accFrames += acc.held() ? 1 : 0;
    brakeFrames += brake.held() ? 1 : 0;
    both += acc.held() && brake.held() ? 1 : 0;
  }
  EXPECT_EQ(accFrames, 11) << "the frame it went down, then the ten of the wait";
  EXPECT_EQ(brakeFrames, 6);
  EXPECT_EQ(both, 0) << "the brake goes down only once the accelerator is up";
  EXPECT_EQ(acc.ups, 1);
  EXPECT_EQ(brake.ups, 1);
  EXPECT_TRUE(script.done());
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "--release brakes: not held"));
}

// The launch splash lies over the title for a while: a tap waits until its widget is the top one
// under its centre, and gives up (logged) on one that stays covered.
TEST_F(ScriptedTouchesTest, ATapWaitsWhileItsWidgetIsCoveredAndSkipsOneThatStaysCovered) {
  Heard title, splash, hidden, later;
  Widget("Title", &canvas->transform(), {0.5f, 0.5f}, {0, 0}, {200, 100}, engine::Color::White(),
         &title);
  Widget("Hidden", &canvas->transform(), {0.25f, 0.5f}, {0, 0}, {100, 100}, engine::Color::White(),
         &hidden);
  Widget("Later", &canvas->transform(), {0.75f, 0.5f}, {0, 0}, {100, 100}, engine::Color::White(),
         &later);
  engine::Canvas* above = HudCanvas("Splash", 90);
  engine::GameObject* cover = Widget("Cover", &above->transform(), {0.5f, 0.5f}, {0, 0},
                                     {1280, 720}, engine::Color::Black(), &splash);
  app::ScriptedTouches script({{K::Tap, "Title"}, {K::Tap, "Hidden"}, {K::Tap, "Later"}});
  // Everything is covered for 200 frames, so kCoveredFrames has to be larger: the script must
  // still be waiting for "Title" when the cover shrinks.
  Run(script, 200);
  EXPECT_EQ(title.downs, 0);
  EXPECT_EQ(splash.downs, 0) << "no touch lands on what covers the widget";
  // The cover shrinks to the left quarter: the title is free, "Hidden" stays covered.
  auto* rt = cover->GetComponent<engine::RectTransform>();
  // On a canvas 1280 units wide the cover's centre moves to 320 and it spans 220 to 420: still
  // over the centre of "Hidden" at 320, clear of "Title" at 640 and "Later" at 960.
  rt->anchors({0.25f, 0.5f});
  rt->sizeDelta({200, 200});
  Run(script, 10);
  EXPECT_EQ(title.clicks, 1);
  engine::LogCapture log;
  // Long enough to give up on "Hidden", with 20 frames over for the tap on "Later".
  Run(script, app::ScriptedTouches::kCoveredFrames + 20);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "--tap Hidden: covered by Cover"));
  EXPECT_EQ(hidden.downs, 0);
  EXPECT_EQ(splash.downs, 0);
  EXPECT_EQ(later.clicks, 1) << "the step after a skipped one still runs";
  EXPECT_TRUE(script.done());
}

}  // namespace
}  // namespace app_test
