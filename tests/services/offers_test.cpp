/*
 * Opens the free-stars overlay on top of a small level scene, works it with scripted taps and
 * keys, and checks which scenes stay loaded, the stored ad counter and the toasts on screen.
 * Scenes and templates are registered before they are loaded, and frames are stepped after a load
 * or a tap so that its effects can be seen. The last test stands apart: it calls the analytics
 * facade and expects no trace of it in the log, the store or the frame count.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/scenes/Scenes.h"
#include "content/scenes/menus/MenuScenes.h"
#include "content/services/ServiceTemplates.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/input/KeyCode.h"
#include "engine/store/Store.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTestDriver.h"
#include "game/level/hud/UIManager.h"
#include "game/services/EarnFreeStars.h"
#include "game/services/GAHelper.h"
#include "game/services/ToastUtils.h"
#include "tests/support/Reachability.h"
#include "tests/support/TestWorld.h"

namespace {

using game::EarnFreeStars;
using testing_support::Online;

// The texts of the toasts on screen.
std::vector<std::string> Toasts() {
  std::vector<std::string> out;
  for (engine::Canvas* layer : engine::FindObjectsOfType<engine::Canvas>()) {
    // The overlay is a canvas too, so toasts are picked out by name; a toast object has to keep
    // its template's name to be found. A toast with several texts gives one entry for each.
    if (layer->gameObject().name() != game::ToastUtils::kTemplate) continue;
    for (const engine::Text* text : layer->gameObject().GetComponentsInChildren<engine::Text>()) {
      out.push_back(text->text());
    }
  }
  return out;
}

// The overlay opened over a level scene, as the HUD opens it.
EarnFreeStars* OpenOffers(testing_support::TestWorld& tw) {
  content::RegisterServiceTemplates();
  content::menus::RegisterOffersScene();
  engine::SceneManager::Register("OffersBase",
                                 [](engine::Scene&) { engine::GameObject::Create("Level"); });
  engine::SceneManager::LoadScene("OffersBase");
  tw.Step(1);
  // Loading additively keeps "OffersBase" underneath, which the closing tests rely on when they
  // expect the level to survive the overlay.
  engine::SceneManager::LoadScene(EarnFreeStars::kScene, engine::LoadSceneMode::Additive);
  tw.Step(1);
  return engine::FindObjectOfType<EarnFreeStars>();
}

class OffersTest : public ::testing::Test {
 protected:
  // Members are built in the order they are declared, so tw has to stay above offers: OpenOffers
  // already uses the world while offers is being initialised.
  OffersTest() : offers(OpenOffers(tw)) {}

  testing_support::TestWorld tw;
  EarnFreeStars* offers = nullptr;
};

TEST(OffersButtonsTest, TheButtonsCountOnlineAndSayOfflineThatThereIsNoInternet) {
  struct Case {
    const char* what;
    const char* button;
    bool online;
    int watched;  // "numOfAdsWatched" after two taps
    bool alert;
  };
  const std::vector<Case> cases = {
      {"video online", "Offers Canvas/Box/WatchAdButton", true, 2, false},
      {"video offline", "Offers Canvas/Box/WatchAdButton", false, 0, true},
      {"offers online", "Offers Canvas/Box/OffersButton", true, 0, false},
      {"offers offline", "Offers Canvas/Box/OffersButton", false, 0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    testing_support::TestWorld world;
    ASSERT_NE(OpenOffers(world), nullptr);
    // The connection is set after the overlay has opened, so the buttons must look at it when
    // tapped and not remember it from the opening.
    Online(c.online);
    engine::UiTestDriver finger;
    ASSERT_TRUE(finger.Tap(c.button));
    // A second tap tells counting from merely setting a value: the video button must go from 0 to
    // 1 to 2, while the offers button leaves the counter at 0.
    ASSERT_TRUE(finger.Tap(c.button));
    world.Step(2);
    EXPECT_EQ(engine::Prefs::GetInt(EarnFreeStars::kAdsWatchedKey, 0), c.watched);
    EXPECT_EQ(EarnFreeStars::numOfAdsWatched(), c.watched);
    if (c.watched > 0) {
      EXPECT_GE(world.store().SaveCount(), c.watched);
    }
    const std::vector<std::string> toasts = Toasts();
    if (c.alert) {
      // Calling back() on an empty vector is undefined, so the row has to stop here if no toast
      // came up.
      ASSERT_FALSE(toasts.empty());
      EXPECT_EQ(toasts.back(), EarnFreeStars::kNoInternetText);
    } else {
      EXPECT_TRUE(toasts.empty());
    }
    // No ad is shown: nothing covers the overlay.
    EXPECT_TRUE(engine::UiTestDriver::CenterOf("Offers Canvas/Box/CloseButton"));
  }
}

TEST_F(OffersTest, TheBackKeyClosesTheOverlayHalfASecondLater) {
  ASSERT_NE(offers, nullptr);
  engine::Input::Script().TapKey(engine::KeyCode::Escape);
  // The two steps bracket the half second: the overlay is still loaded at 0.4 s and gone at 0.6 s.
  tw.StepSeconds(0.4f);
  EXPECT_TRUE(engine::SceneManager::IsLoaded(EarnFreeStars::kScene));
  tw.StepSeconds(0.2f);
  EXPECT_FALSE(engine::SceneManager::IsLoaded(EarnFreeStars::kScene));
  EXPECT_TRUE(engine::SceneManager::IsLoaded("OffersBase"));
  EXPECT_NE(engine::GameObject::Find("Level"), nullptr);
}

TEST_F(OffersTest, TheCloseButtonAndTheThankYouPopUp) {
  ASSERT_NE(offers, nullptr);
  ASSERT_TRUE(offers->congratsPopUp);
  EXPECT_FALSE(offers->congratsPopUp->activeSelf());
  offers->ShowThankYou(3);
  EXPECT_TRUE(offers->congratsPopUp->activeSelf());
  EXPECT_EQ(offers->starsText->text(), "You have earned 3 stars!");
  engine::UiTestDriver finger;
  // OkButton hides the pop-up alone; the overlay stays loaded, so its own close button can still
  // be tapped next. That one takes effect within two frames, without the back key's half-second
  // wait.
  ASSERT_TRUE(finger.Tap("Offers Canvas/congratsPopUp/Box/OkButton"));
  EXPECT_FALSE(offers->congratsPopUp->activeSelf());

  ASSERT_TRUE(finger.Tap("Offers Canvas/Box/CloseButton"));
  tw.Step(2);
  EXPECT_FALSE(engine::SceneManager::IsLoaded(EarnFreeStars::kScene));
  EXPECT_TRUE(engine::SceneManager::IsLoaded("OffersBase"));
}

// The HUD's offer wall opens the game's own overlay over the level.
TEST(OffersButtonsTest, TheHudOpensTheGamesOverlay) {
  testing_support::TestWorld tw;
  content::RegisterScenes();
  engine::SceneManager::Register("OffersBase",
                                 [](engine::Scene&) { engine::GameObject::Create("Level"); });
  engine::SceneManager::LoadScene("OffersBase");
  tw.Step(1);
  // The capture starts before the HUD is asked for the offer wall, so a warning about a missing
  // overlay would be caught.
  engine::LogCapture log;
  engine::GameObject::Create("HUD")->AddComponent<game::UIManager>()->ShowOfferWall();
  tw.Step(2);
  EXPECT_TRUE(engine::SceneManager::IsLoaded(EarnFreeStars::kScene));
  EXPECT_TRUE(engine::SceneManager::IsLoaded("OffersBase"));
  EXPECT_NE(engine::FindObjectOfType<EarnFreeStars>(), nullptr);
  EXPECT_FALSE(log.Contains(engine::LogLevel::Warning, "no \"Offers\" overlay"));
}

// The facade's calls go nowhere, whatever they are given.
TEST(GAHelperTest, EveryCallDoesNothingWhateverItsArguments) {
  testing_support::TestWorld tw;
  engine::LogCapture log;
  // The arguments include empty strings, negative numbers, an empty list and 1L << 40, which is
  // beyond the range of a 32-bit int.
  EXPECT_NO_THROW({
    game::GAHelper::StartSession();
    game::GAHelper::LogEvent("", "", "", -1);
    game::GAHelper::LogEvent("Start Game", "Tapped", "label", 1L << 40);
    game::GAHelper::LogEvent("", "");
    game::GAHelper::LogScreen("");
    game::GAHelper::LogTiming("", -5, "", "");
    game::GAHelper::LogRichEvent("startlevel_", {"source"});
    game::GAHelper::LogRichEvent("", {});
    game::GAHelper::LogRichEvent("x", {"", "", ""});
  });
  // Two frames give any work put off by the calls a chance to run before the log and the store are
  // checked. A frame count of exactly 2 shows that the calls stepped none themselves.
  tw.Step(2);
  EXPECT_TRUE(log.Entries().empty());
  EXPECT_EQ(tw.store().SaveCount(), 0);
  EXPECT_EQ(tw.world().frameCount(), 2u);
}

}  // namespace
