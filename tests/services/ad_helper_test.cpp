/*
 * Checks the game's ad helper on top of the facade: which requests it passes on to the mediation
 * SDK, which ones the ad-free window or a missing network stops, and what follows a paid video.
 * The helper is reached through static calls and one shared instance, so the fixture creates it on
 * a game object and starts the ads before each test. Tests then compare the fake SDK's recorded
 * calls, the log and the toasts. The readiness flag and the toasts need a frame to be stepped
 * before they are read.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/platform/Device.h"
#include "game/level/freedrive/FreeDriveAdBreak.h"
#include "game/services/VornAdHelper.h"
#include "game/state/StateHooks.h"
#include "game/state/VornGameConstants.h"
#include "tests/services/AdKitFixture.h"
#include "tests/support/TestWorld.h"

namespace services_test {
namespace {

using game::VornAdHelper;
using Kind = engine::AdKind;
using VGC = game::VornGameConstants;

TEST(AdHelperLifeTest, TheFirstHelperStaysAndALaterOneRemovesItself) {
  testing_support::TestWorld tw;
  auto* first = engine::GameObject::Create("Ads")->AddComponent<VornAdHelper>();
  engine::GameObject* second = engine::GameObject::Create("Ads again");
  second->AddComponent<VornAdHelper>();
  // A frame passes before the lookup, so the removal need not be immediate.
  tw.Step(1);
  EXPECT_EQ(VornAdHelper::instance.get(), first);
  EXPECT_FALSE(engine::GameObject::Find("Ads again"));
  EXPECT_FALSE(VornAdHelper::isAdBreakOn());
}

class AdHelperTest : public AdKitTest {
 protected:
  AdHelperTest() {
    engine::GameObject::Create("VornAdHelper")->AddComponent<VornAdHelper>();
    StartAds();
    // Drops the calls made while starting, so counts begin at zero and a test can expect an empty
    // call list.
    sdk->ClearCalls();
  }
  int BannerShows() { return sdk->CountOf(std::string("ShowBanner ") + kBanner); }
  int InterstitialShows() { return sdk->CountOf(fmt::format("ShowAd Interstitial {}", kInter)); }
};

TEST_F(AdHelperTest, NoVideoMeansTheToastAndNoReward) {
  bool rewarded = false;
  VornAdHelper::ShowRewardedVideo([&] { rewarded = true; });
  tw.Step(3);
  EXPECT_FALSE(rewarded);
  EXPECT_TRUE(log.ContainsExact(engine::LogLevel::Info, "show reward"));
  EXPECT_EQ(Toasts("Reward Ads not loaded. Please check your internet."), 1);
}

// An "ad free" reward at 12:00:00 keeps banners and interstitials away for the two minutes of
// "Pause_Interstitial_Timer" (120 s) on the local clock, both ends included.
TEST_F(AdHelperTest, TheAdFreeWindowHoldsBannersAndInterstitialsForItsMinutes) {
  sdk->SetReady(Kind::Interstitial, true);
  const auto reward = now;
  VornAdHelper::StartAdBreak();
  struct Case {
    double at;
    bool open;
  };
  for (const Case& c : {Case{0, true}, Case{119, true}, Case{120, true}, Case{121, false}}) {
    SCOPED_TRACE(c.at);
    now = reward;
    Advance(c.at);
    EXPECT_EQ(VornAdHelper::isAdBreakOn(), c.open);
    // Taken before the requests, since calls of the earlier cases stay recorded: an open window
    // adds none, a closed one adds one of each kind.
    const int banners = BannerShows(), inters = InterstitialShows();
    VornAdHelper::ToggleBanner(true);
    VornAdHelper::instance->CheckForInterstitial("over");
    EXPECT_EQ(BannerShows(), banners + (c.open ? 0 : 1));
    EXPECT_EQ(InterstitialShows(), inters + (c.open ? 0 : 1));
    sdk->RaiseHidden(Kind::Interstitial);
    VornAdHelper::ToggleBanner(false);
  }
  // A new reward starts the window over; rewarded videos play inside it.
  VornAdHelper::StartAdBreak();
  // This is 221 s after the first reward and 100 s after the second, so the window is open only
  // because the second one restarted it.
  Advance(100);
  EXPECT_TRUE(VornAdHelper::isAdBreakOn());
  sdk->SetReady(Kind::Rewarded, true);
  VornAdHelper::ShowRewardedVideo([] {});
  EXPECT_EQ(sdk->CountOf(fmt::format("ShowAd Rewarded {}", kReward)), 1);
  // A longer setting, a longer window.
  engine::Prefs::SetInt("Pause_Interstitial_Timer", 300);
  // Now 250 s after the second reward, past the old 120 s but inside 300. The setting changed
  // after the window opened, so its length is read when asked; 51 s more makes 301 and closes it.
  Advance(150);
  EXPECT_TRUE(VornAdHelper::isAdBreakOn());
  Advance(51);
  EXPECT_FALSE(VornAdHelper::isAdBreakOn());
}

TEST_F(AdHelperTest, TheFreeDriveAdBreaksRewardHidesTheBannerAndOpensTheWindow) {
  // The banner goes up first, so the reward has something to hide.
  VornAdHelper::ToggleBanner(true);
  auto* adBreak = engine::GameObject::Create("AdBreak")->AddComponent<game::FreeDriveAdBreak>();
  adBreak->AdFreeReward();
  EXPECT_EQ(sdk->CountOf(std::string("HideBanner ") + kBanner), 1);
  EXPECT_TRUE(VornAdHelper::isAdBreakOn());
}

TEST_F(AdHelperTest, OfflineAnInterstitialTouchesNothing) {
  sdk->SetReady(Kind::Interstitial, true);
  engine::Device::SetReachability(engine::NetworkReachability::NotReachable);
  listener->events.clear();
  VornAdHelper::instance->CheckForInterstitial("over");
  EXPECT_TRUE(sdk->calls().empty()) << "not even the readiness";
  EXPECT_TRUE(Events().empty());
  // The clock stands still in this test, so a gap started here would refuse the online request
  // below.
  EXPECT_EQ(Kit().lastShowInter, 0) << "no gap started";

  engine::Device::SetReachability(engine::NetworkReachability::ViaCarrierData);
  VornAdHelper::instance->CheckForInterstitial("over");
  EXPECT_EQ(InterstitialShows(), 1);
  EXPECT_FALSE(log.Contains(engine::LogLevel::Info, "Inter Ads Close callback"))
      << "the caller's close waits for the ad";
  sdk->RaiseHidden(Kind::Interstitial);
  EXPECT_TRUE(log.ContainsExact(engine::LogLevel::Info,
                                "======== Inter Ads Close callback action over============="));
}

TEST_F(AdHelperTest, BannerTogglesSayWhatTheyDoAndToastItWhenDebugging) {
  struct Case {
    const char* debug;
    bool isOn;
    const char* line;
    const char* toast;
  };
  // The stored " true " counts as debugging despite its spaces, and the logged line ends in the
  // flag as understood, "true", not in the stored text.
  for (const Case& c : {Case{"false", true, "SHOW BANNER false", nullptr},
                        Case{"true", true, "SHOW BANNER true", "SHOW BANNER"},
                        Case{" true ", false, "HIDE BANNER true", "HIDE BANNER"}}) {
    SCOPED_TRACE(c.line);
    tw.StepSeconds(3.1f);  // the toasts of the case before have gone
    log.Clear();
    Set("DEBUG", c.debug);
    VornAdHelper::ToggleBanner(c.isOn);
    EXPECT_TRUE(log.ContainsExact(engine::LogLevel::Info, c.line));
    // Summed over both texts, so a toast with the opposite text fails too.
    EXPECT_EQ(Toasts("SHOW BANNER") + Toasts("HIDE BANNER"), c.toast ? 1 : 0);
    if (c.toast) {
      EXPECT_EQ(Toasts(c.toast), 1);
    }
  }
  // Three toggles, two entries: the second show comes while the banner is already up and adds
  // nothing to the list.
  EXPECT_EQ(sdk->Actions(), (std::vector<std::string>{std::string("ShowBanner ") + kBanner,
                                                      std::string("HideBanner ") + kBanner}));
}

// A paid video resumes a paused level and turns its sound back on, after the reward itself.
TEST_F(AdHelperTest, APaidVideoRunsTheRewardThenResumesTheLevel) {
  std::vector<std::string> order;
  // The hooks are shared state and these lambdas hold a reference to the local list, so they must
  // be gone before it is; the Reset() below sees to that as well.
  game::StateHooks::Get().resumePausedLevel = [&] { order.push_back("resume"); };
  game::StateHooks::Get().levelAudioOn = [&] { order.push_back("audio"); };
  auto reward = [&] { order.push_back("reward"); };

  VornAdHelper::ShowRewardedVideo(reward);  // none ready
  sdk->SetReady(Kind::Rewarded, true);
  VornAdHelper::ShowRewardedVideo(reward);
  sdk->RaiseHidden(Kind::Rewarded);  // closed early
  EXPECT_TRUE(order.empty()) << "a paused level stays paused";

  VornAdHelper::ShowRewardedVideo(reward);
  sdk->RaiseReward();
  EXPECT_TRUE(order.empty()) << "paid at the close";
  sdk->RaiseHidden(Kind::Rewarded);
  EXPECT_EQ(order, (std::vector<std::string>{"reward", "resume", "audio"}));

  // Outside a level the hooks are empty, and the reward alone runs.
  game::StateHooks::Reset();
  order.clear();
  VornAdHelper::ShowRewardedVideo(reward);
  sdk->RaiseReward();
  sdk->RaiseHidden(Kind::Rewarded);
  EXPECT_EQ(order, (std::vector<std::string>{"reward"}));
}

TEST_F(AdHelperTest, TheInterstitialFlagFollowsTheKitsReadiness) {
  // The flag is brought up to date as frames run, so a step follows each change before the flag is
  // read.
  tw.Step(1);
  EXPECT_FALSE(VGC::isInterstitialLoaded);
  sdk->SetReady(Kind::Interstitial, true);
  tw.Step(1);
  EXPECT_TRUE(VGC::isInterstitialLoaded);
  sdk->SetReady(Kind::Interstitial, false);
  tw.Step(1);
  EXPECT_FALSE(VGC::isInterstitialLoaded);
  engine::Prefs::SetInt("IS_ONSOFT", 1);
  tw.Step(1);
  EXPECT_TRUE(VGC::isInterstitialLoaded) << "the bypass counts every ad as there";
  engine::Prefs::SetInt("IS_ONSOFT", 0);
  // Debug lines are turned on first, because with them off an empty log would say little about the
  // readiness queries.
  Set("DEBUG", "true");
  log.Clear();
  tw.Step(10);
  EXPECT_EQ(log.Count(engine::LogLevel::Info), 0) << "asking every frame writes nothing";
}

}  // namespace
}  // namespace services_test
