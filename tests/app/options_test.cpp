/*
 * Feeds command lines to app::ParseOptions and compares the Options it returns with what each line
 * should mean. Parse adds the program name, so a case lists just the words a user would type. Two
 * table tests cover frames, scene and window settings; the third covers touch steps, whose order
 * matters. A refused line is known by its non-empty error, and no other field is read after one.
 */
#include <gtest/gtest.h>

#include <tuple>
#include <vector>

#include "app/Options.h"

namespace {

// Taking args by value puts the program name into a copy and leaves the caller's table unchanged.
// The cast only fits main's char** shape: the strings are literals, so the parser must not write
// to them. No null follows the last entry, so the count is the only bound.
app::Options Parse(std::vector<const char*> args) {
  args.insert(args.begin(), "tollmere");
  return app::ParseOptions(static_cast<int>(args.size()), const_cast<char**>(args.data()));
}

TEST(OptionsTest, CommandLines) {
  struct Case {
    std::vector<const char*> args;
    int frames;
    const char* scene;
    bool error;
  };
  const Case cases[] = {
      {{}, 90, "", false},
      {{"--frames", "10"}, 10, "", false},
      {{"--scene", "Chapter1_Level_1", "--frames", "0"}, 0, "Chapter1_Level_1", false},
      {{"--frames", "ten"}, 0, "", true},
      {{"--frames", "-3"}, -3, "", true},
      {{"--frames"}, 90, "", true},
      {{"--fly"}, 90, "", true},
  };
  for (const Case& c : cases) {
    const app::Options o = Parse(c.args);
    // The first row has no arguments, so args[0] may not be read for it.
    EXPECT_EQ(!o.error.empty(), c.error) << (c.args.empty() ? "(none)" : c.args[0]);
    // Values in refused rows, such as the -3 beside "--frames -3", are not compared.
    if (!c.error) {
      EXPECT_EQ(o.frames, c.frames);
      EXPECT_EQ(o.scene, c.scene);
    }
  }
}

}  // namespace

namespace {

TEST(OptionsTest, WindowOptions) {
  struct Case {
    std::vector<const char*> args;
    bool error;
    bool headless;
    int width, height;
    const char* screenshot;
    // Stays false for a lone --screenshot, which keeps the 90 frames yet does not play until
    // closed.
    bool framesGiven;
    // A window plays until closed, or runs `frames`.
    bool untilClosed;
    int frames;
  };
  const Case cases[] = {
      {{}, false, false, 1280, 720, "", false, true, 90},
      {{"--headless"}, false, true, 1280, 720, "", false, true, 90},
      {{"--size", "640x360"}, false, false, 640, 360, "", false, true, 90},
      {{"--screenshot", "a.png", "--frames", "5"},
       false,
       false,
       1280,
       720,
       "a.png",
       true,
       false,
       5},
      // Nobody may be there to close a screenshot's window: it has a frame count of its own.
      {{"--screenshot", "a.png"}, false, false, 1280, 720, "a.png", false, false, 90},
      {{"--frames", "40"}, false, false, 1280, 720, "", true, false, 40},
      {{"--size", "640"}, true, false, 0, 0, "", false, false, 0},
      {{"--size", "8x8"}, true, false, 0, 0, "", false, false, 0},
      {{"--size", "wide x tall"}, true, false, 0, 0, "", false, false, 0},
      // A screenshot is drawn in the window.
      {{"--screenshot", "a.png", "--headless"}, true, false, 0, 0, "", false, false, 0},
      {{"--screenshot"}, true, false, 0, 0, "", false, false, 0},
      {{"--tap"}, true, false, 0, 0, "", false, false, 0},
  };
  for (const Case& c : cases) {
    const app::Options o = Parse(c.args);
    SCOPED_TRACE(c.args.empty() ? "(none)" : c.args[0]);
    EXPECT_EQ(!o.error.empty(), c.error) << o.error;
    if (c.error) continue;
    EXPECT_EQ(o.headless, c.headless);
    EXPECT_EQ(o.width, c.width);
    EXPECT_EQ(o.height, c.height);
    EXPECT_EQ(o.screenshot, c.screenshot);
    EXPECT_EQ(o.framesGiven, c.framesGiven);
    EXPECT_EQ(o.untilClosed(), c.untilClosed);
    EXPECT_EQ(o.frames, c.frames);
  }
}

}  // namespace

namespace {

TEST(OptionsTest, TouchesKeepTheirOrder) {
  using K = app::TouchStep::Kind;
  const app::Options o = Parse({"--tap", "Continue", "--hold", "acc", "--wait", "30", "--release",
                                "acc", "--tap", "HUD Canvas/InstructionPanel/OKButton"});
  ASSERT_TRUE(o.error.empty()) << o.error;
  const std::vector<std::tuple<K, std::string, int>> want = {
      {K::Tap, "Continue", 0},
      {K::Hold, "acc", 0},
      {K::Wait, "", 30},
      {K::Release, "acc", 0},
      {K::Tap, "HUD Canvas/InstructionPanel/OKButton", 0}};
  // Stops here on a length mismatch, since the loop indexes touches by the size of want.
  ASSERT_EQ(o.touches.size(), want.size());
  for (size_t i = 0; i < want.size(); ++i) {
    EXPECT_EQ(std::tie(o.touches[i].kind, o.touches[i].widget, o.touches[i].frames), want[i])
        << "step " << i;
  }
  // The first list names its type so that the loop can deduce one for the rest. An empty
  // --data-dir is refused like a missing one.
  for (const std::vector<const char*>& bad : {std::vector<const char*>{"--wait", "soon"},
                                              {"--wait", "-1"},
                                              {"--release"},
                                              {"--data-dir"},
                                              {"--data-dir", ""}}) {
    EXPECT_FALSE(Parse(bad).error.empty()) << bad[0];
  }
  const app::Options d = Parse({"--data-dir", "/tmp/x", "--list-widgets"});
  EXPECT_EQ(d.dataDir, "/tmp/x");
  EXPECT_TRUE(d.listWidgets);
}

}  // namespace
