/*
 * Checks through the running SaveCount that a pause and a quit each save the store once hooked up,
 * while a resume and a repeated quit add nothing.
 */
#include <gtest/gtest.h>

#include "engine/store/AutoSave.h"
#include "tests/support/TestWorld.h"

namespace {

TEST(AutoSaveTest, PauseAndQuitSaveTheStoreResumeDoesNot) {
  testing_support::TestWorld tw;
  engine::SaveOnPauseAndQuit(tw.world(), tw.store());
  tw.world().SetApplicationPaused(true);
  EXPECT_EQ(tw.store().SaveCount(), 1);
  tw.world().SetApplicationPaused(false);
  EXPECT_EQ(tw.store().SaveCount(), 1);
  tw.world().ApplicationQuit();
  tw.world().ApplicationQuit();  // the quit hooks run once
  EXPECT_EQ(tw.store().SaveCount(), 2);
}

}  // namespace
