/*
 * Plays through the title scene and checks how the player gets from it to the hub, the exit
 * request or a web page. Most tests call Open, which boots the game and looks up the Intro, its
 * exit panel and the consent pop-up, then act by finger taps, back presses or direct calls. Time
 * moves only through the stepped test world, so the waits are simulated seconds. A scene change is
 * checked after a further step, once it has had a frame to take effect.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/platform/Device.h"
#include "engine/platform/QualitySettings.h"
#include "engine/store/Store.h"
#include "engine/ui/UiTestDriver.h"
#include "game/menus/startup/Intro.h"
#include "game/menus/startup/Introduction.h"
#include "game/menus/startup/PermissionPopups.h"
#include "game/menus/startup/PrivacyPolicy.h"
#include "game/services/VornAdHelper.h"
#include "game/state/ArrayPrefs.h"
#include "game/state/StateHooks.h"
#include "game/state/VornGameConstants.h"
#include "tests/menus/StartupFixture.h"

namespace menus_test {
namespace {

using engine::Prefs;
using game::GameMode;
using game::Intro;
using V = game::VornGameConstants;

class TitleTest : public StartupTest {
 protected:
  Intro* intro = nullptr;
  engine::GameObject* panel = nullptr;
  engine::GameObject* consent = nullptr;

  // Boots afresh and refills the three pointers, so a loop can call it again after an earlier pass
  // has left the title. A failed ASSERT returns from this method only, which is why callers wrap
  // it in ASSERT_NO_FATAL_FAILURE: without that they would go on with null pointers.
  void Open() {
    Boot();
    intro = engine::FindObjectOfType<Intro>();
    ASSERT_TRUE(intro && intro->exitGamePanel);
    panel = intro->exitGamePanel.get();
    consent = game::PermissionPopups::instance->VornConsentPopUp.get();
    ASSERT_TRUE(consent);
  }
  bool OnHub() const { return ActiveScene() == "ChapterLevelSelect"; }
};

TEST_F(TitleTest, TheRenderQualityFollowsTheDevicesMemory) {
  struct Case {
    int megabytes, level;
  };
  // The sizes sit on both sides of each boundary: 1536 is the last to give level 0 and 1537 the
  // first to give 2, while 2150 still gives 2 and 2151 gives 5.
  for (const Case c : {Case{1024, 0}, Case{1536, 0}, Case{1537, 2}, Case{2048, 2}, Case{2150, 2},
                       Case{2151, 5}, Case{3072, 5}}) {
    SCOPED_TRACE(c.megabytes);
    engine::Device::SetSystemMemoryMB(c.megabytes);
    // Starts from a level other than the expected one, 0 when 5 is due and 5 otherwise, so a title
    // that left the level alone would fail.
    engine::QualitySettings::SetQualityLevel(c.level == 5 ? 0 : 5);
    Title();
    EXPECT_EQ(engine::QualitySettings::GetQualityLevel(), c.level);
    EXPECT_TRUE(engine::QualitySettings::expensiveChangesApplied());
  }
}

TEST_F(TitleTest, ItOpensOnTheNameAndTapWithNothingInTheWay) {
  ASSERT_NO_FATAL_FAILURE(Open());
  EXPECT_FALSE(panel->activeSelf());
  EXPECT_FALSE(consent->activeSelf());
  // Nothing continues by itself.
  tw.StepSeconds(20.0f);
  EXPECT_EQ(ActiveScene(), "Intro");
  engine::UiTestDriver finger;
  ASSERT_TRUE(finger.Tap("TitleCanvas/TapToContinue"));
  tw.Step();
  EXPECT_TRUE(OnHub());
  EXPECT_TRUE(game::ArrayPrefs::GetBool("ftue_intro_screen"));
}

TEST_F(TitleTest, TheBackKeyOpensTheExitPanelAndClosingItContinuesSixSecondsLater) {
  ASSERT_NO_FATAL_FAILURE(Open());
  // Real seconds: a frozen game clock does not hold the automatic continue.
  engine::Time::timeScale(0.0f);
  Back();
  EXPECT_TRUE(panel->activeSelf());
  tw.StepSeconds(10.0f);
  EXPECT_EQ(ActiveScene(), "Intro") << "the open panel waits";

  Back();
  EXPECT_FALSE(panel->activeSelf());
  // 5.9 seconds falls just short of the six-second wait, and the 0.2 below brings the total to
  // 6.1, just past it.
  tw.StepSeconds(5.9f);
  EXPECT_EQ(ActiveScene(), "Intro");
  tw.StepSeconds(0.2f);
  tw.Step();
  EXPECT_TRUE(OnHub());
}

TEST_F(TitleTest, ReopeningThePanelCancelsTheAutomaticContinue) {
  ASSERT_NO_FATAL_FAILURE(Open());
  Back();
  Back();
  // Stops halfway through the six seconds. After the panel reopens, ten more seconds would carry
  // the old wait well past its end, so still being on the title shows that it was dropped.
  tw.StepSeconds(3.0f);
  Back();  // open again: the continue under way is dropped
  EXPECT_TRUE(panel->activeSelf());
  tw.StepSeconds(10.0f);
  EXPECT_EQ(ActiveScene(), "Intro");

  // The panel's NO button closes it the same way.
  engine::UiTestDriver finger;
  ASSERT_TRUE(finger.Tap("TitleCanvas/ExitGamePanel/Card/NoButton"));
  EXPECT_FALSE(panel->activeSelf());
  tw.StepSeconds(6.1f);
  tw.Step();
  EXPECT_TRUE(OnHub());
}

TEST_F(TitleTest, YesQuitsAndTheBackKeyDoesNothingWhileTheConsentShows) {
  ASSERT_NO_FATAL_FAILURE(Open());
  consent->SetActive(true);
  Back();
  EXPECT_FALSE(panel->activeSelf());
  // Longer than the six-second continue, so a back press that had started it unseen would show up
  // here.
  tw.StepSeconds(10.0f);
  EXPECT_EQ(ActiveScene(), "Intro");

  consent->SetActive(false);
  Back();
  ASSERT_TRUE(panel->activeSelf());
  engine::UiTestDriver finger;
  ASSERT_TRUE(finger.Tap("TitleCanvas/ExitGamePanel/Card/YesButton"));
  // Only the request is read, as the test process itself must keep running.
  EXPECT_TRUE(engine::Application::quitRequested());
}

TEST_F(TitleTest, TheFirstStartPutsANewPlayerOnTheFirstLevelOfTheFirstChapter) {
  struct Case {
    int firstTime;  // "First Time": 1 once a level's HUD has started
    GameMode mode;
    int level;
  };
  // With "First Time" at 0 the stored Chapter4 and level 7 must be replaced by Chapter1 and level
  // 1; with 1 they must come through StartGame unchanged.
  for (const Case c : {Case{0, GameMode::Chapter1, 1}, Case{1, GameMode::Chapter4, 7}}) {
    SCOPED_TRACE(c.firstTime);
    ASSERT_NO_FATAL_FAILURE(Open());
    // Written after Open, so nothing done during the boot can replace these values before
    // StartGame runs.
    Prefs::SetInt("First Time", c.firstTime);
    V::gameMode(GameMode::Chapter4);
    V::currentLevelNo = 7;
    intro->StartGame();
    tw.Step();
    EXPECT_TRUE(OnHub());
    EXPECT_EQ(V::gameMode(), c.mode);
    EXPECT_EQ(V::currentLevelNo, c.level);
  }
}

TEST_F(TitleTest, AcceptingTheConsentStoresItAndStartsTheGame) {
  ASSERT_NO_FATAL_FAILURE(Open());
  consent->SetActive(true);
  tw.Step();
  engine::UiTestDriver finger;
  ASSERT_TRUE(finger.Tap("TitleCanvas/VornConsentPopUp/Card/AcceptButton"));
  EXPECT_TRUE(V::VornGDPRPopupShown());
  EXPECT_TRUE(game::ArrayPrefs::GetBool("ftue_ad_permission"));
  // A tap on the title itself sets this flag, so finding it unset shows that the press did not
  // also reach the button behind the pop-up.
  EXPECT_FALSE(game::ArrayPrefs::GetBool("ftue_intro_screen")) << "the tap was the consent's";
  // Read before the next step, so accepting must choose the chapter at once and not leave it to
  // the hub.
  EXPECT_EQ(V::gameMode(), GameMode::Chapter1);
  tw.Step();
  EXPECT_TRUE(OnHub());
  // The ad permission check is the helper's, which lives on.
  ASSERT_TRUE(game::VornAdHelper::instance);
  EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0);
}

// The title's links: each opens its page online; offline the consent links and the store page
// show the offline alert instead, while the privacy button opens its page anyway.
TEST_F(TitleTest, LinksOpenTheirPagesOnlineAndOfflineShowTheAlert) {
  ASSERT_NO_FATAL_FAILURE(Open());
  std::vector<std::string> alerts;
  // Joins the three texts with bars so that one comparison covers the title, message and button of
  // an alert.
  game::StateHooks::Get().showAlertToast =
      [&alerts](const std::string& title, const std::string& message, const std::string& button) {
        alerts.push_back(title + "|" + message + "|" + button);
      };
  consent->SetActive(true);
  panel->SetActive(true);
  auto* popups = game::PermissionPopups::instance.get();
  auto* privacy = engine::FindObjectOfType<game::PrivacyPolicy>();
  ASSERT_TRUE(privacy);
  struct Case {
    const char* name;
    std::function<void()> press;
    const char* path;
    bool needsConnection;
  };
  const Case cases[] = {
      {"terms", [&] { popups->ShowTermsOfService(); }, "/corporate/terms-of-service.asp", true},
      {"privacy", [&] { popups->ShowPrivacyPolicy(); }, "/corporate/privacy-policy.asp", true},
      {"store page", [&] { intro->StaticExitAd(); }, "/games/tollmere", true},
      {"privacy button", [&] { privacy->privacyPolicy(); }, "/corporate/privacy-policy-mobile.asp",
       false},
  };
  for (const Case& c : cases) {
    for (bool online : {true, false}) {
      SCOPED_TRACE(std::string(c.name) + (online ? " online" : " offline"));
      engine::Device::SetReachability(online ? engine::NetworkReachability::ViaCarrierData
                                             : engine::NetworkReachability::NotReachable);
      // Both records are emptied for each pass; otherwise the page opened in the online pass would
      // also satisfy the offline one.
      log.Clear();
      alerts.clear();
      c.press();
      // Only an offline link that needs a connection stays shut. Of the eight passes, five open a
      // page and three raise the alert.
      const bool opens = online || !c.needsConnection;
      EXPECT_EQ(log.Contains(engine::LogLevel::Info, std::string("Opening web page https://")),
                opens);
      if (opens) {
        EXPECT_TRUE(log.Contains(engine::LogLevel::Info, c.path));
      }
      // Exactly one outcome is allowed: a page that opens brings no alert. A wrong count ends the
      // test here, before alerts[0] is read.
      ASSERT_EQ(alerts.size(), opens ? 0u : 1u);
      if (!opens) {
        EXPECT_EQ(alerts[0],
                  "NO INTERNET CONNECTION.|YOU ARE NOT CONNECTED TO INTERNET. TRY AGAIN LATER.|OK");
      }
    }
  }
  // The hook holds a reference to the local alerts vector, so it must not be called once this test
  // has returned.
  game::StateHooks::Reset();
}

TEST_F(TitleTest, TheOlderStartScreenGoesToTheChaptersAfterTwoSeconds) {
  engine::GameObject::Create("Introduction")->AddComponent<game::Introduction>();
  // Set to 60 first, so the 30 read after one step can only come from the start screen.
  engine::Application::targetFrameRate(60);
  tw.Step();
  EXPECT_EQ(engine::Application::targetFrameRate(), 30);
  // Together with the step above this stays just under two seconds; the next 0.2 passes the mark.
  tw.StepSeconds(1.9f);
  EXPECT_NE(ActiveScene(), "Chapters");
  tw.StepSeconds(0.2f);
  tw.Step();
  EXPECT_EQ(ActiveScene(), "Chapters");
}

}  // namespace
}  // namespace menus_test
