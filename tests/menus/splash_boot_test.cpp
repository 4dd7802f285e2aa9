#include <gtest/gtest.h>

#include "content/scenes/menus/StartupObjects.h"
#include "engine/core/GameObject.h"
#include "engine/store/Store.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTestDriver.h"
#include "game/services/LoadingCircle.h"
#include "game/services/quenda/MaxAdsManager.h"
#include "tests/menus/StartupFixture.h"

namespace menus_test {
namespace {

using game::Quenda::MaxAdsManager;

// The launch: the title loads under the splash, which takes the title's tap until its bar is
// full, then ends the app-open window and removes itself; a later boot shows no splash.
TEST_F(StartupTest, TheSplashCoversTheTitleUntilItsBarIsFull) {
  engine::Prefs::SetString("LOADING_TIME", "2");
  Boot();
  EXPECT_EQ(ActiveScene(), "Intro");
  engine::GameObject* splash = engine::GameObject::Find("SplashCanvas");
  ASSERT_TRUE(splash);
  EXPECT_EQ(splash->GetComponent<engine::Canvas>()->sortingOrder(), content::kSplashSortingOrder);
  engine::Ref<engine::GameObject> alive(splash);
  EXPECT_FALSE(MaxAdsManager::isshowdedFirst) << "the start-up no longer ends the window";

  tw.StepSeconds(1.0f);
  auto* fill =
      engine::GameObject::Find("SplashCanvas/LoadingBarFill")->GetComponent<engine::Image>();
  auto* text =
      engine::GameObject::Find("SplashCanvas/loadingPercentage")->GetComponent<engine::Text>();
  EXPECT_NEAR(fill->fillAmount(), 0.5f, 0.05f);
  EXPECT_EQ(text->text().back(), '%');
  engine::UiTestDriver finger;
  ASSERT_TRUE(finger.Tap("TitleCanvas/TapToContinue"));
  tw.Step(3);
  EXPECT_EQ(ActiveScene(), "Intro") << "the splash took the tap";

  tw.StepSeconds(1.0f);
  EXPECT_FALSE(alive);
  EXPECT_TRUE(MaxAdsManager::isshowdedFirst);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "Going to load Intro now"));
  ASSERT_TRUE(finger.Tap("TitleCanvas/TapToContinue"));
  tw.StepSeconds(1.0f);
  EXPECT_EQ(ActiveScene(), "ChapterLevelSelect");

  // The boot scene again (the HUD's way to the mode select): its splash goes at once.
  engine::SceneManager::LoadScene(content::kBootScene);
  tw.Step();
  EXPECT_FALSE(engine::GameObject::Find("SplashCanvas"));
}

}  // namespace
}  // namespace menus_test
