/*
 * Checks that a reset registered beside a static puts back its starting value when its scope is
 * reset, that a run reset covers the level scope too, and that a registration lasts no longer than
 * its object.
 */
#include "engine/core/RunState.h"

#include <gtest/gtest.h>

#include <string>

namespace engine {
namespace {

// Statics of this file, each registered beside its declaration and listed nowhere else.
int runCounter = 3;
const RunStateReset runCounterReset{RunScope::Run, [] { runCounter = 3; }};
std::string levelName = "start";
const RunStateReset levelNameReset{RunScope::Level, [] { levelName = "start"; }};

TEST(RunStateTest, EachScopeResetsItsStaticsAndARunResetsBoth) {
  struct Case {
    const char* name;
    void (*reset)();
    bool runStaticReset;
    bool levelStaticReset;
  };
  const Case cases[] = {
      {"run", [] { ResetRunState(RunScope::Run); }, true, true},
      {"default is the run", [] { ResetRunState(); }, true, true},
      {"level", [] { ResetRunState(RunScope::Level); }, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    runCounter = 9;
    levelName = "changed";
    c.reset();
    // Comparing two bools also catches a static that was reset when it should have kept its value.
    EXPECT_EQ(runCounter == 3, c.runStaticReset);
    EXPECT_EQ(levelName == "start", c.levelStaticReset);
  }
}

TEST(RunStateTest, ARegistrationThatEndedIsNoLongerRun) {
  // Static, so the lambda can reach it without a capture.
  static int calls = 0;
  {
    const RunStateReset scoped{RunScope::Level, [] { ++calls; }};
    ResetRunState();
    EXPECT_EQ(calls, 1);
  }
  ResetRunState();
  EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace engine
