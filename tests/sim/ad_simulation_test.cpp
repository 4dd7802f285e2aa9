/*
 * Drives the simulated ad SDK through a stepped test world and checks what it reports and what it
 * puts on screen. The fixture installs the SDK and turns its load, display, hide and reward events
 * into lines of text in one shared list, which the tests empty and compare in order. A full-screen
 * ad has to be loaded and stepped until ready before it can show; from then on the game is held
 * until the overlay goes away, be it by its buttons, by the SDK's end or by outside removal.
 * Banners take a separate path: they are created, shown and hidden by unit name and hold nothing.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/sim/SimulatedAdMediationSdk.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTestDriver.h"
#include "tests/support/TestWorld.h"

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// A game object that shows whether the game ran: its Update, a routine's frames, a scaled wait.
struct Game : Behaviour {
  int updates = 0, routineFrames = 0;
  bool waited = false;
  void Update() override { ++updates; }
  // Has no exit of its own; it adds one count per resumed frame, so a count that stands still
  // proves that routines are held.
  Routine Frames() {
    for (;;) {
      co_await NextFrame();
      ++routineFrames;
    }
  }
  Routine WaitTwo() {
    co_await Wait(2.0f);
    waited = true;
  }
};

struct AdSimulationTest : testing::Test {
  // Members are destroyed in reverse order, so the subscribers, which write here through the
  // captured this, find a live list even during teardown.
  std::vector<std::string> events;  // outlives the SDK and the world
  testing_support::TestWorld tw;
  // A second reference beside the installed one: a test that wants the SDK gone must uninstall it
  // and reset this pointer too.
  std::shared_ptr<SimulatedAdMediationSdk> sdk = std::make_shared<SimulatedAdMediationSdk>();
  UiTestDriver finger;

  AdSimulationTest() {
    AdMediationSdk::Install(sdk);
    sdk->onSdkInitialized.Subscribe([this] { events.push_back("initialized"); });
    for (AdKind kind : {AdKind::AppOpen, AdKind::Interstitial, AdKind::Rewarded, AdKind::Banner}) {
      // The prefix is the kind's enum number and a colon, so that one unit name used under two
      // kinds gives different lines. It is captured by copy because the subscribers outlive the
      // loop's turn.
      const std::string k = std::to_string(static_cast<int>(kind)) + ":";
      AdEvents& e = sdk->Events(kind);
      e.loaded.Subscribe([this, k](const std::string& u) { events.push_back(k + "loaded " + u); });
      // The unit stands between two spaces, so an empty unit leaves both in the line: "loadFailed
      // InvalidAdUnitId".
      e.loadFailed.Subscribe([this, k](const std::string& u, AdError err) {
        events.push_back(k + "loadFailed " + u + " " + err.name);
      });
      e.displayFailed.Subscribe([this, k](const std::string& u, AdError err) {
        events.push_back(k + "displayFailed " + u + " " + err.name);
      });
      e.displayed.Subscribe(
          [this, k](const std::string& u) { events.push_back(k + "displayed " + u); });
      e.hidden.Subscribe([this, k](const std::string& u) { events.push_back(k + "hidden " + u); });
    }
    // Reward lines carry no kind prefix: one coin for the unit "unit" reads "reward unit coins 1".
    sdk->onRewardedAdReceivedReward.Subscribe(
        [this](const std::string& u, const std::string& label, int amount) {
          events.push_back("reward " + u + " " + label + " " + std::to_string(amount));
        });
  }
  // Runs before the members are destroyed, so the world still exists while the SDK is uninstalled,
  // and the next test does not inherit it.
  ~AdSimulationTest() override { AdMediationSdk::Install(nullptr); }

  // Returns the list and leaves it empty, so each check sees just the events since the previous
  // Take.
  std::vector<std::string> Take() { return std::exchange(events, {}); }
  static std::string K(AdKind kind) { return std::to_string(static_cast<int>(kind)) + ":"; }

  // Leaves the ad on screen with its "displayed" line still in the list; the "loaded" line is
  // thrown away. The 1.1 s cover the load time, and no InitializeSdk is needed first. A failed
  // ASSERT returns from this helper only, so the calling test goes on.
  void LoadAndShow(AdKind kind, const std::string& unit) {
    sdk->LoadAd(kind, unit);
    tw.StepSeconds(1.1f);
    ASSERT_TRUE(sdk->IsAdReady(kind, unit));
    Take();
    sdk->ShowAd(kind, unit);
    tw.Step(1);
  }
  // Null when the object is missing or has no Text. The callers dereference it directly, so the
  // overlay must be up.
  static Text* TextOf(const std::string& path) {
    GameObject* go = GameObject::Find(path);
    return go ? go->GetComponent<Text>() : nullptr;
  }
  // False for a missing object as well as an inactive one, so a false result does not prove that
  // the button exists.
  static bool Active(const std::string& path) {
    GameObject* go = GameObject::Find(path);
    return go && go->activeInHierarchy();
  }
};

TEST_F(AdSimulationTest, TheSdkStartsAndAdsLoadAfterAMomentOfRealTime) {
  Time::timeScale(0.0f);  // real time: a paused game still gets its ads
  sdk->InitializeSdk();
  sdk->LoadAd(AdKind::Interstitial, "inter");
  sdk->LoadAd(AdKind::Rewarded, "reward");
  // The steps bracket the two delays: the start comes between 0.4 and 0.6 s after the call, the
  // loads between 0.6 and 1.1 s.
  tw.StepSeconds(0.4f);
  EXPECT_THAT(Take(), IsEmpty());
  tw.StepSeconds(0.2f);
  EXPECT_THAT(Take(), ElementsAre("initialized"));
  EXPECT_TRUE(sdk->initialized());
  EXPECT_FALSE(sdk->IsAdReady(AdKind::Interstitial, "inter"));
  tw.StepSeconds(0.5f);
  // Both loads end within the same stretch of time, and their events keep the order of the
  // requests.
  EXPECT_THAT(Take(), ElementsAre(K(AdKind::Interstitial) + "loaded inter",
                                  K(AdKind::Rewarded) + "loaded reward"));
  EXPECT_TRUE(sdk->IsAdReady(AdKind::Interstitial, "inter"));
  EXPECT_TRUE(sdk->IsAdReady(AdKind::Rewarded, "reward"));
  EXPECT_FALSE(sdk->IsAdReady(AdKind::Interstitial, "reward")) << "readiness is per kind and unit";
  EXPECT_FALSE(sdk->IsAdReady(AdKind::AppOpen, "inter"));

  // A second start and a second load of a loaded ad change nothing but say so again.
  sdk->InitializeSdk();
  sdk->LoadAd(AdKind::Interstitial, "inter");
  tw.StepSeconds(1.0f);
  // The repeated start raises no second "initialized"; only the repeated load is answered again.
  EXPECT_THAT(Take(), ElementsAre(K(AdKind::Interstitial) + "loaded inter"));
}

TEST_F(AdSimulationTest, NoKeyOrIdReachesTheLogInTheClear) {
  LogCapture logs;
  sdk->SetSdkKey("sdk-key-0123456789");
  sdk->SetTestDeviceAdvertisingIds({"device-id-4242"});
  sdk->InitializeSdk();
  sdk->ShowAd(AdKind::Rewarded, "unit-id-secret");  // not ready: refused
  LoadAndShow(AdKind::Rewarded, "unit-id-secret");
  sdk->ShowAd(AdKind::Rewarded, "unit-id-secret");  // showing already: refused
  // Half a second past the 15 s countdown, so the close button is there to be tapped.
  tw.StepSeconds(15.5f);
  ASSERT_TRUE(finger.Tap("AdOverlay/AdCloseButton"));
  sdk->CreateBanner("banner-id-secret", BannerPosition::TopCenter);
  // A refused width logs a warning, which is one more line that could name the unit.
  sdk->SetBannerWidth("banner-id-secret", -1.0f);
  tw.StepSeconds(1.1f);
  // Without this the loop below would pass on an empty log.
  ASSERT_FALSE(logs.Entries().empty());
  for (const LogEntry& e : logs.Entries()) {
    // Searches for the leading part of each value, so a line that prints only a shortened key or
    // id fails too.
    for (const char* secret : {"sdk-key", "device-id", "unit-id", "banner-id"}) {
      EXPECT_EQ(e.text.find(secret), std::string::npos) << e.text;
    }
  }
}

struct OverlayCase {
  AdKind kind;
  const char* title;
  // Whole seconds, since the test casts this to int for the first countdown text: 15.0 is expected
  // as "15".
  float seconds;
  bool skippable;
};

TEST_F(AdSimulationTest, EachFullScreenAdCountsDownThenClosesOnItsButton) {
  const OverlayCase cases[] = {
      {AdKind::AppOpen, "App-open ad", 5.0f, false},
      {AdKind::Interstitial, "Interstitial ad", 5.0f, false},
      {AdKind::Rewarded, "Rewarded ad", 15.0f, true},
  };
  for (const OverlayCase& c : cases) {
    SCOPED_TRACE(c.title);
    LoadAndShow(c.kind, "unit");
    EXPECT_THAT(Take(), ElementsAre(K(c.kind) + "displayed unit"));
    EXPECT_TRUE(sdk->showing());
    EXPECT_FALSE(sdk->IsAdReady(c.kind, "unit")) << "a shown ad is used up";
    ASSERT_NE(GameObject::Find("AdOverlay"), nullptr);
    // Keeps the ad above game canvases, such as the one at 100 in the test of held touches.
    EXPECT_GT(GameObject::Find("AdOverlay")->GetComponent<Canvas>()->sortingOrder(), 30000);
    EXPECT_EQ(TextOf("AdOverlay/AdTitle")->text(), c.title);
    // One frame has already passed, yet the full number is still shown: the countdown rounds up.
    EXPECT_EQ(TextOf("AdOverlay/AdCountdown")->text(), std::to_string(static_cast<int>(c.seconds)));
    EXPECT_FALSE(Active("AdOverlay/AdCloseButton"));
    EXPECT_EQ(Active("AdOverlay/AdSkipButton"), c.skippable);

    // For a 5 s ad this steps 3.5 s, which leaves just under 1.5 s, and rounding up shows "2". The
    // 15 s ad steps 13.5 s and gets to the same point.
    tw.StepSeconds(c.seconds - 1.5f);
    EXPECT_EQ(TextOf("AdOverlay/AdCountdown")->text(), "2");
    EXPECT_FALSE(finger.Tap("AdOverlay/AdCloseButton")) << "no close before the end";
    tw.StepSeconds(1.5f);
    EXPECT_TRUE(Active("AdOverlay/AdCloseButton"));
    EXPECT_FALSE(Active("AdOverlay/AdSkipButton"));
    EXPECT_EQ(TextOf("AdOverlay/AdCountdown")->text(), "");
    EXPECT_THAT(Take(), IsEmpty()) << "the ad stays until it is closed";

    ASSERT_TRUE(finger.Tap("AdOverlay/AdCloseButton"));
    tw.Step(1);
    EXPECT_FALSE(sdk->showing());
    EXPECT_EQ(GameObject::Find("AdOverlay"), nullptr);
    // The reward is reported before the ad is hidden, so a listener to "hidden" already knows
    // whether it was earned.
    if (c.kind == AdKind::Rewarded) {
      EXPECT_THAT(Take(), ElementsAre("reward unit coins 1", K(c.kind) + "hidden unit"));
    } else {
      EXPECT_THAT(Take(), ElementsAre(K(c.kind) + "hidden unit"));
    }
  }
}

TEST_F(AdSimulationTest, ARewardedAdSkippedBeforeItsEndPaysNothing) {
  LoadAndShow(AdKind::Rewarded, "reward");
  Take();
  // Half a second short of the 15 s, so the skip button is still offered and no reward is due.
  tw.StepSeconds(14.5f);
  ASSERT_TRUE(finger.Tap("AdOverlay/AdSkipButton"));
  tw.Step(1);
  EXPECT_FALSE(sdk->showing());
  EXPECT_THAT(Take(), ElementsAre(K(AdKind::Rewarded) + "hidden reward"));
}

TEST_F(AdSimulationTest, WhileAnAdShowsTheGameIsHeldAndNoTouchReachesIt) {
  auto* game = GameObject::Create("Game")->AddComponent<Game>();
  game->StartCoroutine(game->Frames());
  game->StartCoroutine(game->WaitTwo());
  // A game button right under the overlay's middle.
  GameObject* canvas = GameObject::Create("GameCanvas");
  canvas->AddComponent<Canvas>()->sortingOrder(100);
  GameObject* buttonObject = CreateUiObject("Play", &canvas->transform());
  // Large enough to lie under the middle of the screen, so that only the overlay can keep a tap
  // from it.
  buttonObject->GetComponent<RectTransform>()->sizeDelta({2000.0f, 2000.0f});
  buttonObject->AddComponent<Image>();
  int plays = 0;
  buttonObject->AddComponent<Button>()->onClick().Subscribe([&plays] { ++plays; });
  // Lets both routines start, so the 2 s wait is running before the ad loads.
  tw.Step(2);

  LoadAndShow(AdKind::Interstitial, "inter");
  // Taken once the ad is up: the game still ran during the 1.1 s of loading, which used up part of
  // the wait.
  const int updates = game->updates, frames = game->routineFrames;
  const float time = Time::time();
  // Longer than the roughly 0.9 s left of the wait, so an unheld routine would have finished by
  // now.
  tw.StepSeconds(3.0f);
  EXPECT_TRUE(tw.world().gameHeld());
  EXPECT_EQ(game->updates, updates);
  EXPECT_EQ(game->routineFrames, frames);
  EXPECT_FALSE(game->waited);
  EXPECT_FLOAT_EQ(Time::time(), time);
  finger.Tap("GameCanvas/Play");
  EXPECT_EQ(plays, 0) << "the ad's backdrop takes the touch";

  // Together with the 3 s above this makes 5.5 s, past the ad's 5 s: the countdown runs on while
  // game time stands still.
  tw.StepSeconds(2.5f);
  ASSERT_TRUE(finger.Tap("AdOverlay/AdCloseButton"));
  EXPECT_FALSE(tw.world().gameHeld());
  tw.Step(2);
  EXPECT_GT(game->updates, updates);
  EXPECT_FALSE(game->waited) << "the wait of 2 s began about 1 s before the ad";
  // Covers the 0.9 s or so that were left; the time under the ad did not count towards the wait.
  tw.StepSeconds(1.5f);
  EXPECT_TRUE(game->waited);
  // The same tap as before now arrives, which shows that the overlay was what stopped it.
  finger.Tap("GameCanvas/Play");
  EXPECT_EQ(plays, 1);
}

TEST_F(AdSimulationTest, ShowsAndLoadsThatCannotBeDoneFailWithANamedError) {
  LogCapture logs;
  sdk->ShowAd(AdKind::Interstitial, "never-loaded");
  sdk->LoadAd(AdKind::Rewarded, "");
  // One step is enough, because refusals do not wait out the load delay.
  tw.Step(1);
  EXPECT_THAT(Take(), ElementsAre(K(AdKind::Interstitial) + "displayFailed never-loaded AdNotReady",
                                  K(AdKind::Rewarded) + "loadFailed  InvalidAdUnitId"));
  EXPECT_FALSE(tw.world().gameHeld());

  LoadAndShow(AdKind::Interstitial, "a");
  // Loading goes on while another ad shows; only showing is exclusive.
  sdk->LoadAd(AdKind::Rewarded, "b");
  tw.StepSeconds(1.1f);
  Take();
  sdk->ShowAd(AdKind::Rewarded, "b");
  tw.Step(1);
  EXPECT_THAT(Take(), ElementsAre(K(AdKind::Rewarded) + "displayFailed b AdAlreadyShowing"));
  EXPECT_TRUE(sdk->IsAdReady(AdKind::Rewarded, "b")) << "the refused ad is still there";
  // The refused show leaves the running ad's overlay as it was.
  EXPECT_EQ(TextOf("AdOverlay/AdTitle")->text(), "Interstitial ad");
  // One warning for each refusal: the unloaded show, the empty unit and the second show.
  EXPECT_GE(logs.Count(LogLevel::Warning), 3);
}

TEST_F(AdSimulationTest, AnSdkReplacedWhileItsAdShowsLetsTheGameGo) {
  LoadAndShow(AdKind::Rewarded, "reward");
  ASSERT_TRUE(tw.world().gameHeld());
  // Both references have to go before the SDK is destroyed. If its end did not release the hold,
  // the game would stay frozen with no ad left to close.
  AdMediationSdk::Install(nullptr);
  sdk.reset();
  tw.Step(1);
  EXPECT_FALSE(tw.world().gameHeld());
  EXPECT_EQ(GameObject::Find("AdOverlay"), nullptr);
}

TEST_F(AdSimulationTest, AnOverlayRemovedByOthersEndsTheAdUnwatched) {
  LoadAndShow(AdKind::Rewarded, "reward");
  Take();
  // Past the full 15 s, so closing by the button would have paid. Losing the overlay pays nothing
  // even then.
  tw.StepSeconds(16.0f);
  Destroy(GameObject::Find("AdOverlay"));
  // Started after the Destroy call, since the SDK notices the loss and warns only during the steps
  // that follow.
  LogCapture logs;
  tw.Step(2);
  EXPECT_FALSE(tw.world().gameHeld());
  EXPECT_THAT(Take(), ElementsAre(K(AdKind::Rewarded) + "hidden reward"));
  EXPECT_TRUE(logs.Contains(LogLevel::Warning, "overlay is gone"));
}

struct BannerCase {
  BannerPosition position;
  float width;
  float bottom;  // of the strip, in screen pixels (y up)
};

TEST_F(AdSimulationTest, TheBannerIsAStripAtTheTopOrBottomCentreWhileShown) {
  const float h = static_cast<float>(Screen::height()), w = static_cast<float>(Screen::width());
  // With y up, a 50 pixel strip at the top has its lower edge at h - 50, for example 1870 on a
  // screen 1920 high.
  const BannerCase cases[] = {
      {BannerPosition::TopCenter, 320.0f, h - 50.0f},
      {BannerPosition::BottomCenter, 320.0f, 0.0f},
      {BannerPosition::BottomCenter, 728.0f, 0.0f},
  };
  for (const BannerCase& c : cases) {
    SCOPED_TRACE(c.width);
    // Gives each turn its own banner, such as "banner320top" and "banner320bottom", because the
    // SDK lives through the whole loop.
    const std::string unit = "banner" + std::to_string(static_cast<int>(c.width)) +
                             (c.position == BannerPosition::TopCenter ? "top" : "bottom");
    // Set up in the kit's order: width and colour before the banner is created.
    if (c.width != 320.0f) sdk->SetBannerWidth(unit, c.width);
    sdk->SetBannerBackgroundColor(unit, 0.2f, 0.4f, 0.6f, 0.0f);
    sdk->CreateBanner(unit, c.position);
    tw.Step(1);
    EXPECT_EQ(sdk->BannerStrip(unit), nullptr) << "created, not shown";
    sdk->ShowBanner(unit);
    tw.StepSeconds(1.1f);
    EXPECT_THAT(Take(), ElementsAre(K(AdKind::Banner) + "loaded " + unit));
    GameObject* strip = sdk->BannerStrip(unit);
    ASSERT_NE(strip, nullptr);
    const auto corners = strip->GetComponent<RectTransform>()->GetWorldCorners();
    // Corner 0 is the lower left and corner 2 the upper right. On a screen 1080 wide, a 320 strip
    // runs from 380 to 700.
    EXPECT_NEAR(corners[0].x, (w - c.width) / 2, 0.5f);
    EXPECT_NEAR(corners[2].x, (w + c.width) / 2, 0.5f);
    EXPECT_NEAR(corners[0].y, c.bottom, 0.5f);
    EXPECT_NEAR(corners[2].y - corners[0].y, 50.0f, 0.5f);
    EXPECT_EQ(strip->GetComponent<Image>()->color(), Color(0.2f, 0.4f, 0.6f, 0.0f));
    // The ad itself shows, opaque, even on a transparent background.
    const Transform* creative = strip->transform().Find("AdBannerCreative");
    ASSERT_NE(creative, nullptr);
    EXPECT_TRUE(creative->gameObject().activeInHierarchy());
    EXPECT_EQ(creative->gameObject().GetComponent<Image>()->color().a, 1.0f);
    const auto ad = creative->gameObject().GetComponent<RectTransform>()->GetWorldCorners();
    // The creative keeps its 320 even in the 728 strip; the remaining 408 pixels are background.
    EXPECT_NEAR(ad[2].x - ad[0].x, 320.0f, 0.5f);
    EXPECT_FALSE(tw.world().gameHeld()) << "a banner holds nothing";

    sdk->HideBanner(unit);
    tw.Step(1);
    EXPECT_EQ(sdk->BannerStrip(unit), nullptr);
  }
}

TEST_F(AdSimulationTest, BadBannerCallsAreRefused) {
  LogCapture logs;
  sdk->ShowBanner("unknown");
  sdk->HideBanner("unknown");
  EXPECT_EQ(logs.Count(LogLevel::Warning), 0)
      << "shown and hidden with banners off, as the kit does";
  // One debug line for the show and one for the hide.
  EXPECT_EQ(logs.Count(LogLevel::Debug), 2);
  sdk->SetBannerWidth("unknown", 300.0f);
  EXPECT_EQ(logs.Count(LogLevel::Warning), 0) << "settings may come before the banner";
  // Setting a width makes the unit known but does not create a banner, so there is still nothing
  // to show.
  sdk->ShowBanner("unknown");
  EXPECT_EQ(sdk->BannerStrip("unknown"), nullptr) << "set up, never created";

  sdk->CreateBanner("b", BannerPosition::BottomCenter);
  sdk->ShowBanner("b");
  // NaN is listed apart because it fails every ordered comparison: a check for width <= 0 alone
  // would let it through.
  for (float bad : {0.0f, -5.0f, std::numeric_limits<float>::quiet_NaN()}) {
    sdk->SetBannerWidth("b", bad);
  }
  tw.Step(1);
  EXPECT_EQ(logs.Count(LogLevel::Warning), 3);
  // A refused width leaves the earlier one in place, here the default of 320.
  EXPECT_NEAR(sdk->BannerStrip("b")->GetComponent<RectTransform>()->sizeDelta().x, 320.0f, 1e-3);
}

TEST_F(AdSimulationTest, AShownBannerSurvivesASceneLoad) {
  sdk->CreateBanner("b", BannerPosition::TopCenter);
  sdk->ShowBanner("b");
  tw.Step(1);
  ASSERT_NE(sdk->BannerStrip("b"), nullptr);
  SceneManager::Register("Other", [](Scene&) { GameObject::Create("Ground"); });
  SceneManager::LoadScene("Other");
  tw.Step(2);
  // Proves that the new scene is really up; otherwise the banner's survival would mean nothing.
  ASSERT_NE(GameObject::Find("Ground"), nullptr);
  EXPECT_NE(sdk->BannerStrip("b"), nullptr);
}

}  // namespace
