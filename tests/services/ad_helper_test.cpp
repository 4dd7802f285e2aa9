/*
 * Checks that VornAdHelper turns down a rewarded video with a warning and without running the
 * reward, and that the first helper created stays the instance while a later one goes away.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/services/VornAdHelper.h"
#include "tests/support/TestWorld.h"

namespace {

using game::VornAdHelper;

TEST(AdHelperTest, NoRewardedVideoIsAvailableAndTheRewardNeverRuns) {
  testing_support::TestWorld tw;
  engine::LogCapture log;
  bool rewarded = false;
  EXPECT_FALSE(VornAdHelper::ShowRewardedVideo([&] { rewarded = true; }));
  // Gives a callback put off to a later frame the chance to run.
  tw.Step(3);
  EXPECT_FALSE(rewarded);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Rewarded video not available"));
}

TEST(AdHelperTest, TheFirstHelperStaysAndALaterOneRemovesItself) {
  testing_support::TestWorld tw;
  auto* first = engine::GameObject::Create("Ads")->AddComponent<VornAdHelper>();
  engine::GameObject* second = engine::GameObject::Create("Ads again");
  second->AddComponent<VornAdHelper>();
  tw.Step(1);
  EXPECT_EQ(VornAdHelper::instance.get(), first);
  EXPECT_FALSE(engine::GameObject::Find("Ads again"));
  EXPECT_FALSE(VornAdHelper::isAdBreakOn());
}

}  // namespace
