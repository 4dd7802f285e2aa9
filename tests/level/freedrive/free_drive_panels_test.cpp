// The free-drive switches and the ad-break panel's own rules: the road signs free drive hides,
// when an ad break is due, and what its panel says.

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/store/Store.h"
#include "engine/ui/Text.h"
#include "game/level/freedrive/FreeDriveAdBreak.h"
#include "game/level/freedrive/freeDriveRoadsignsDisable.h"
#include "game/state/VornGameConstants.h"
#include "tests/support/TestWorld.h"

namespace freedrive_test {
namespace {

using V = game::VornGameConstants;

TEST(FreeDriveRoadSignsTest, OnlyFreeDriveHidesTheMarkedSigns) {
  for (game::GameMode mode :
       {game::GameMode::Chapter1, game::GameMode::Chapter4, game::GameMode::FREE_DRIVE}) {
    // Each mode gets a world of its own, and the mode is set before the sign's component is added,
    // so it is in place whenever the component reads it.
    testing_support::TestWorld tw;
    V::gameMode(mode);
    engine::GameObject* sign = engine::GameObject::Create("Sign");
    sign->AddComponent<game::freeDriveRoadsignsDisable>();
    tw.Step(1);
    EXPECT_EQ(sign->activeSelf(), mode != game::GameMode::FREE_DRIVE) << game::ToString(mode);
  }
}

class AdBreakTest : public ::testing::Test {
 protected:
  testing_support::TestWorld tw;
  game::FreeDriveAdBreak* adBreak = nullptr;
  engine::Text* text = nullptr;

  // The text is handed over after AddComponent but before the step, so it is in place for what the
  // component does in its first frame.
  void Make() {
    engine::GameObject* go = engine::GameObject::Create("FreeDriveAdBreak");
    text = engine::GameObject::Create("Text", &go->transform())->AddComponent<engine::Text>();
    adBreak = go->AddComponent<game::FreeDriveAdBreak>();
    adBreak->adbreakVideoText = text;
    tw.Step(1);
  }
};

TEST_F(AdBreakTest, ItsVideoOffersTheExtendedIntervalInWholeMinutes) {
  // Both settings are stored before Make, as nothing after it asks for a reload: 3.0 must appear
  // as "3", without decimals, while 1.5 becomes the current interval.
  engine::Prefs::SetFloat("FreeDriveAdBreakIntervalExtended", 3.0f);
  engine::Prefs::SetFloat("FreeDriveAdBreakInterval", 1.5f);
  Make();
  EXPECT_EQ(text->text(), "DON'T DISTURB ME FOR NEXT 3 MINS!");
  EXPECT_FLOAT_EQ(V::FDAdBreakCurrentInterval, 1.5f);
  EXPECT_EQ(game::FreeDriveAdBreak::instance.get(), adBreak);
}

TEST_F(AdBreakTest, ABreakIsDueAfterTheIntervalWithAnAdReadyAndNoneRunning) {
  Make();
  struct Case {
    const char* what;
    float minutes;
    bool loaded, running, due;
  };
  // The first row is due; each later row changes one condition of it, so a wrong answer points at
  // that condition.
  const Case cases[] = {
      {"after the interval", 1.1f, true, false, true},
      {"before it", 0.9f, true, false, false},
      {"no ad ready", 1.1f, false, false, false},
      {"one running", 1.1f, true, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Restarts the count for each case; without it the second would be judged at about 2.0 minutes
    // (1.1 + 0.9) instead of 0.9.
    adBreak->ResetTimer();
    tw.StepSeconds(c.minutes * 60.0f);
    // The flags are set after the time has passed, so no frame runs between setting them and the
    // check.
    V::isInterstitialLoaded = c.loaded;
    adBreak->isInterstitialAdBreakOn = c.running;
    // The lapse is in minutes: 66 s of steps must read 1.1, give or take 0.6 s.
    EXPECT_NEAR(adBreak->TimeLapsedFromStart(), c.minutes, 0.01f);
    EXPECT_EQ(adBreak->isReadyToShowAdBreak(), c.due);
  }
}

TEST_F(AdBreakTest, TheStartPanelHoldsTheDriveUntilResumed) {
  Make();
  adBreak->ShowAdBreakStartPanel();
  EXPECT_TRUE(adBreak->isInterstitialAdBreakOn);
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.0f);
  // No step runs from here to the last check, so the start time must equal the current game time.
  adBreak->ResetTimer();
  adBreak->ResumeGame();
  EXPECT_FALSE(adBreak->isInterstitialAdBreakOn);
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
  EXPECT_FLOAT_EQ(adBreak->StartTime, engine::Time::time());
}

}  // namespace
}  // namespace freedrive_test
