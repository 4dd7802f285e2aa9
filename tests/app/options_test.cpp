#include <gtest/gtest.h>

#include <vector>

#include "app/Options.h"

namespace {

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
    EXPECT_EQ(!o.error.empty(), c.error) << (c.args.empty() ? "(none)" : c.args[0]);
    if (!c.error) {
      EXPECT_EQ(o.frames, c.frames);
      EXPECT_EQ(o.scene, c.scene);
    }
  }
}

}  // namespace
