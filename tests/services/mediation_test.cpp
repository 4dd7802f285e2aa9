/*
 * Drives the game's ad wrapper against a scripted ad SDK and compares the recorded SDK calls,
 * analytics events and callback answers with expected text. A test puts its settings in place,
 * starts the ads, then raises SDK events by hand, such as loaded, failed or hidden, and reads back
 * what was recorded. Most settings have to be in place before the start, which picks keys, units
 * and banner options from them. Recorded calls pile up until they are cleared, so a test that
 * clears them counts just what follows.
 */
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "tests/services/AdKitFixture.h"

namespace services_test {
namespace {

using game::Quenda::MaxAdsManager;

std::string Load(const char* kind, const char* unit) {
  return fmt::format("LoadAd {} {}", kind, unit);
}

using Settings = std::vector<std::pair<const char*, const char*>>;
using Kind = engine::AdKind;

// The kit's members are at hand in a TEST_F body, which suits a single scenario. The table tests
// build an AdKit per row instead, so that no recorded call or setting carries over.
class MediationTest : public AdKitTest {};

// What the SDK is asked, in order, when the kit starts it and when it reports itself ready.
TEST(MediationTableTest, TheStartCallsTheSdkInItsOrder) {
  const std::string banner = kBanner;
  const std::vector<std::string> loads = {Load("AppOpen", kOpen), Load("Interstitial", kInter),
                                          Load("Rewarded", kReward)};
  const std::vector<std::string> start = {fmt::format("SetSdkKey {}", kSdkKey), "InitializeSdk"};
  struct Case {
    const char* name;
    Settings settings;
    std::vector<std::string> atStart, whenReady, events;
  };
  const std::vector<std::string> loadEvents = {"OpenAdsRequest/", "Inter_Request/Inter",
                                               "Reward_Request/Reward"};
  auto with = [](std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
  };
  // Blanks count differently by setting: "true " does not switch TEST_ADS on, yet " false " for
  // DISABLE_BANNER_ADS does bring a banner. The adaptive banner goes without the two calls that
  // turn adaptive sizing off and fix the width at 320. With PLAYED at 2 and a required count of 3,
  // the app-open load and its request event are both absent while the other units load.
  const std::vector<Case> cases = {
      {"banners off by default", {}, start, loads, loadEvents},
      {"test device and debugger",
       {{"TEST_ADS", "true"}, {"MAX_DEBUG", "true"}},
       with({fmt::format("SetTestDeviceAdvertisingIds {}", kIdfa)}, start),
       with({"ShowMediationDebugger"}, loads),
       loadEvents},
      {"flags with a blank are not true",
       {{"TEST_ADS", "true "}, {"MAX_DEBUG", " true"}},
       start,
       loads,
       loadEvents},
      {"key and ids are trimmed",
       {{"MAX_SDK_KEY", " sdk-key "}, {"MAX_INTER_ID", "\tinter-x  "}},
       {"SetSdkKey sdk-key", "InitializeSdk"},
       {Load("AppOpen", kOpen), "LoadAd Interstitial inter-x", Load("Rewarded", kReward)},
       loadEvents},
      {"banner at the top centre",
       {{"DISABLE_BANNER_ADS", "false"}},
       start,
       with(loads, {"SetBannerExtraParameter " + banner + " adaptive_banner=false",
                    "SetBannerWidth " + banner + " 320", "CreateBanner " + banner + " TopCenter",
                    "SetBannerBackgroundColor " + banner + " 0 0 0 0"}),
       with(loadEvents, {"Banner_Request/Banner"})},
      {"adaptive banner, position 2 is the bottom",
       {{"DISABLE_BANNER_ADS", " false "}, {"IS_SMART_BANNER", "true"}, {"BANNER_POSITION", "2"}},
       start,
       with(loads, {"CreateBanner " + banner + " BottomCenter",
                    "SetBannerBackgroundColor " + banner + " 0 0 0 0"}),
       with(loadEvents, {"Banner_Request/Banner"})},
      {"disabled units are never loaded",
       {{"MAX_INTER_ID", "disable"}, {"MAX_OPEN_ID", " "}},
       start,
       {Load("Rewarded", kReward)},
       {"Reward_Request/Reward"}},
      {"app-open ads from the third launch",
       {{"MAX_OPENADS_ENABLE", "3"}, {"PLAYED", "2"}},
       start,
       {Load("Interstitial", kInter), Load("Rewarded", kReward)},
       {"Inter_Request/Inter", "Reward_Request/Reward"}},
      {"no SDK key: no ads at all", {{"MAX_SDK_KEY", " disable "}}, {}, {}, {}},
      {"an empty SDK key", {{"MAX_SDK_KEY", ""}}, {}, {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    AdKit k;
    for (const auto& [key, value] : c.settings) k.Set(key, value);
    // The ready event is raised by hand further down, which splits the start in two: a load asked
    // for before the SDK is ready would show up in atStart and fail the row.
    k.Kit().InitMaxAdsManager();
    EXPECT_EQ(k.sdk->Actions(), c.atStart);
    k.sdk->ClearCalls();
    k.sdk->RaiseInitialized();
    EXPECT_EQ(k.sdk->Actions(), c.whenReady);
    EXPECT_EQ(k.Events(), c.events);
  }
}

// A failed load is tried again after 2, 4, 8, 16, 32 and then 64 seconds of game time; a paused
// game holds the retry, and one success starts the delays over.
TEST(MediationTableTest, FailedLoadsRetryAfterADoublingDelayOfGameTime) {
  for (const auto& [kind, load, failedEvent] :
       {std::tuple{Kind::Interstitial, Load("Interstitial", kInter), "Inter_Load_Failed/Inter"},
        std::tuple{Kind::Rewarded, Load("Rewarded", kReward), "Reward_Load_Failed/Reward"}}) {
    SCOPED_TRACE(load);
    AdKit k;
    k.Debug();
    k.StartAds();
    ASSERT_EQ(k.sdk->CountOf(load), 1);

    // Checks the delay from both sides: for 8 s it steps to 7.9 s and expects no new load, then to
    // 8.1 s and expects exactly one. No success is raised for that load, so the next call fails it
    // in turn and the delay keeps growing.
    auto failAndWait = [&](int seconds) {
      const int before = k.sdk->CountOf(load);
      k.sdk->RaiseLoadFailed(kind);
      k.tw.StepSeconds(static_cast<float>(seconds) - 0.1f);
      EXPECT_EQ(k.sdk->CountOf(load), before) << "too early, " << seconds << " s";
      k.tw.StepSeconds(0.2f);
      EXPECT_EQ(k.sdk->CountOf(load), before + 1) << "after " << seconds << " s";
    };
    // The second 64 proves the cap: plain doubling would make the seventh delay 128 s, and no load
    // would be found at 64.1 s.
    for (int seconds : {2, 4, 8, 16, 32, 64, 64}) failAndWait(seconds);
    EXPECT_TRUE(k.log.Contains(engine::LogLevel::Info, "\nRetrying in 64s..."));
    const std::vector<std::string> events = k.Events();
    EXPECT_EQ(std::count(events.begin(), events.end(), failedEvent), 7);

    k.sdk->RaiseLoaded(kind);
    failAndWait(2);

    // Paused: real time passes, game time does not.
    const int before = k.sdk->CountOf(load);
    // This is the second failure since the success, so 4 s are due. The 100 s step exceeds even
    // the 64 s cap, so a retry timed by the real clock would fire during the pause.
    k.sdk->RaiseLoadFailed(kind);
    engine::Time::timeScale(0.0f);
    k.tw.StepSeconds(100.0f);
    EXPECT_EQ(k.sdk->CountOf(load), before);
    engine::Time::timeScale(1.0f);
    k.tw.StepSeconds(4.1f);
    EXPECT_EQ(k.sdk->CountOf(load), before + 1) << "the four-second retry, after the pause";
  }
}

// One line per step of a scripted ad, and what the callbacks heard.
struct Sequence {
  const char* name;
  bool ready;
  std::vector<std::string> steps;  // "show A", "hidden", "failed", "reward"
  std::vector<std::string> heard;
  int shows;    // ShowAd calls
  int reloads;  // loads after the start
};

// The start's own calls are cleared before the script runs, so the show and reload counts read
// afterwards cover the script alone. The callbacks write to a local list by reference, so no event
// that would answer a pending callback may be raised on this kit after the return.
std::vector<std::string> Play(AdKit& k, Kind kind, const Sequence& c) {
  k.StartAds();
  k.sdk->ClearCalls();
  k.sdk->SetReady(kind, c.ready);
  std::vector<std::string> heard;
  for (const std::string& step : c.steps) {
    // Searching backwards from position 0 can match only there, which makes this a prefix test;
    // "show A" then leaves "A" as the caller's name. A step that matches no branch is skipped
    // silently.
    if (step.rfind("show ", 0) == 0) {
      const std::string who = step.substr(5);
      // The name is copied because the callback may run in a later step, when this iteration's
      // string is gone; the list outlives the loop.
      auto close = [&heard, who](bool watched, bool reward) {
        heard.push_back(fmt::format("{} close {} {}", who, watched, reward));
      };
      if (kind == Kind::Interstitial) {
        k.Kit().MaxShowInterstitial(close);
      } else {
        k.Kit().ShowRewardedAd(close, [&heard, who](bool ok, const std::string& type, int n) {
          heard.push_back(fmt::format("{} reward {} {} {}", who, ok, type, n));
        });
      }
    } else if (step == "hidden") {
      k.sdk->RaiseHidden(kind);
    } else if (step == "failed") {
      k.sdk->RaiseDisplayFailed(kind);
    } else if (step == "reward") {
      k.sdk->RaiseReward("coins", 1);
    } else if (step == "clicked") {
      k.sdk->RaiseClicked(kind);
    }
  }
  return heard;
}

TEST(MediationTableTest, InterstitialEventsAnswerTheCloseCallbackOnce) {
  const std::string load = Load("Interstitial", kInter);
  // Reloads follow the SDK events, not the callbacks: "hidden" twice gives one close but two
  // loads, and "failed" then "hidden" does the same. A refused show asks for no load. When B
  // replaces A, both shows reach the SDK, yet A's callback is dropped unanswered.
  const std::vector<Sequence> cases = {
      {"shown and closed",
       true,
       {"show A", "clicked", "hidden", "hidden"},
       {"A close true false"},
       1,
       2},
      {"not ready: refused at once", false, {"show A"}, {"A close false false"}, 0, 0},
      {"a display failure answers once and reloads",
       true,
       {"show A", "failed", "hidden"},
       {"A close false false"},
       1,
       2},
      {"a second show replaces the pending callback",
       true,
       {"show A", "show B", "hidden"},
       {"B close true false"},
       2,
       1},
  };
  for (const Sequence& c : cases) {
    SCOPED_TRACE(c.name);
    AdKit k;
    EXPECT_EQ(Play(k, Kind::Interstitial, c), c.heard);
    EXPECT_EQ(k.sdk->CountOf(fmt::format("ShowAd Interstitial {}", kInter)), c.shows);
    EXPECT_EQ(k.sdk->CountOf(load), c.reloads);
  }
  // What the analytics hear, in order.
  AdKit k;
  Play(k, Kind::Interstitial, {"", true, {"show A", "clicked", "failed"}, {}, 0, 0});
  // The reload's request comes before the failed-display event: the kit asks for the next ad first
  // and reports the failure after it.
  EXPECT_EQ(k.Events(), (std::vector<std::string>{"OpenAdsRequest/", "Inter_Request/Inter",
                                                  "Reward_Request/Reward", "Inter_Show/Inter",
                                                  "Inter_Click/Inter", "Inter_Request/Inter",
                                                  "Inter_Failed_Display/Inter"}));
}

TEST(MediationTableTest, RewardedEventsPayOnlyAWatchedAdAndAnswerEachCallbackOnce) {
  // The second flag of the close callback tells whether the reward came before the ad was hidden:
  // "reward" then "hidden" gives "A close true true", an early close "A close true false". A
  // reward callback is used up by its first answer, so a repeated "reward", or one after a display
  // failure, adds nothing. After an early close it is still unanswered, but show B installs its
  // own, so the later reward goes to B.
  const std::vector<Sequence> cases = {
      {"watched to its end",
       true,
       {"show A", "reward", "reward", "hidden", "hidden"},
       {"A reward true coins 1", "A close true true"},
       1,
       2},
      {"closed early: the reward stays pending until the next show replaces it",
       true,
       {"show A", "hidden", "show B", "reward", "hidden"},
       {"A close true false", "B reward true coins 1", "B close true true"},
       2,
       2},
      {"not ready: both refused at once, the reward first",
       false,
       {"show A"},
       {"A reward false  0", "A close false false"},
       0,
       0},
      {"a display failure answers both once",
       true,
       {"show A", "failed", "reward", "hidden"},
       {"A reward false  0", "A close false false"},
       1,
       2},
  };
  for (const Sequence& c : cases) {
    SCOPED_TRACE(c.name);
    AdKit k;
    EXPECT_EQ(Play(k, Kind::Rewarded, c), c.heard);
    EXPECT_EQ(k.sdk->CountOf(fmt::format("ShowAd Rewarded {}", kReward)), c.shows);
    EXPECT_EQ(k.sdk->CountOf(Load("Rewarded", kReward)), c.reloads);
  }
}

TEST_F(MediationTest, ADisabledUnitIsNeverReadyAndItsShowsFailAtOnce) {
  Set("MAX_INTER_ID", "disable");
  Set("MAX_REWARD_ID", "");
  StartAds();
  // The SDK claims that both ads are ready, so a false below has to come from the kit's own check
  // of the unit.
  sdk->SetReady(Kind::Interstitial, true);
  sdk->SetReady(Kind::Rewarded, true);
  EXPECT_FALSE(Kit().MaxInterstitialIsReady());
  EXPECT_FALSE(Kit().MaxRewardVideoIsReady());
  std::vector<std::string> heard;
  // No frame is stepped before the answers are compared, so the refusals must arrive inside the
  // calls themselves.
  Kit().MaxShowInterstitial([&](bool w, bool r) { heard.push_back(fmt::format("i {} {}", w, r)); });
  Kit().ShowRewardedAd(
      [&](bool w, bool r) { heard.push_back(fmt::format("c {} {}", w, r)); },
      [&](bool ok, const std::string&, int) { heard.push_back(fmt::format("r {}", ok)); });
  EXPECT_EQ(heard, (std::vector<std::string>{"i false false", "r false", "c false false"}));
  EXPECT_TRUE(sdk->CallsStartingWith("IsAdReady").empty()) << "the SDK is not even asked";
  EXPECT_TRUE(sdk->CallsStartingWith("ShowAd").empty());
}

// App-open ads: active from the launch count "MAX_OPENADS_ENABLE"; the first one to load before
// the splash completes shows at once, later ones wait for a resume.
TEST(MediationTableTest, AppOpenAdsFollowTheLaunchCountTheSplashAndResumes) {
  struct Gate {
    const char* played;
    const char* enable;
    bool active;
  };
  // The count is inclusive: launch 3 of a required 3 is active, launch 2 is not. Without the
  // setting the ads are active even at launch 0, and a value that is not a number, such as "x",
  // does not hold them back either.
  for (const Gate& g : {Gate{"3", "3", true}, Gate{"2", "3", false}, Gate{"0", nullptr, true},
                        Gate{"5", "x", true}}) {
    SCOPED_TRACE(fmt::format("played {} need {}", g.played, g.enable ? g.enable : "-"));
    AdKit k;
    k.Set("PLAYED", g.played);
    if (g.enable) k.Set("MAX_OPENADS_ENABLE", g.enable);
    k.StartAds();
    EXPECT_EQ(k.sdk->CountOf(Load("AppOpen", kOpen)), g.active ? 1 : 0);
    EXPECT_EQ(k.Kit().isActiveAds(), g.active);
  }

  AdKit k;
  auto& sdk = k.sdk;
  auto& tw = k.tw;
  k.Set("MAX_OPENADS_STATE", "true");
  k.StartAds();
  const std::string show = fmt::format("ShowAd AppOpen {}", kOpen);
  ASSERT_FALSE(MaxAdsManager::INITED);
  sdk->RaiseLoaded(Kind::AppOpen);
  EXPECT_TRUE(MaxAdsManager::INITED);
  EXPECT_TRUE(MaxAdsManager::isshowdedFirst);
  EXPECT_EQ(sdk->CountOf(show), 1) << "the launch ad, at once";
  sdk->RaiseHidden(Kind::AppOpen);
  EXPECT_EQ(sdk->CountOf(Load("AppOpen", kOpen)), 2) << "reloaded once hidden";
  sdk->RaiseLoaded(Kind::AppOpen);
  EXPECT_EQ(sdk->CountOf(show), 1) << "a later one waits for a resume";

  sdk->SetReady(Kind::AppOpen, true);
  tw.world().SetApplicationPaused(true);
  EXPECT_EQ(sdk->CountOf(show), 1) << "pausing shows nothing";
  tw.world().SetApplicationPaused(false);
  EXPECT_EQ(sdk->CountOf(show), 2);
  sdk->SetReady(Kind::AppOpen, false);
  // A resume is delivered although no pause came before it. The load count runs 1 at the start, 2
  // after the hidden ad and 3 from this resume.
  tw.world().SetApplicationPaused(false);
  EXPECT_EQ(sdk->CountOf(show), 2);
  EXPECT_EQ(sdk->CountOf(Load("AppOpen", kOpen)), 3) << "not ready: loaded instead";

  for (const char* state : {"false", "true ", "TRUE"}) {
    SCOPED_TRACE(state);
    // The setting changes long after the start and still decides the next resume, so it must be
    // read at that moment and not kept from the start. The match is exact: neither blanks nor case
    // are forgiven.
    k.Set("MAX_OPENADS_STATE", state);
    sdk->SetReady(Kind::AppOpen, true);
    tw.world().SetApplicationPaused(false);
    EXPECT_EQ(sdk->CountOf(show), 2) << "resume shows only when the setting reads true";
  }
}

TEST_F(MediationTest, AnAppOpenAdLoadedAfterTheSplashIsNotShown) {
  StartAds();
  MaxAdsManager::isshowdedFirst = true;  // the splash completed
  sdk->RaiseLoaded(Kind::AppOpen);
  EXPECT_TRUE(MaxAdsManager::INITED);
  EXPECT_TRUE(sdk->CallsStartingWith("ShowAd").empty());
}

// The banner flag follows the wrapper's own requests: each change reaches the SDK once, also
// when banners are off and none was ever created.
TEST(MediationTableTest, BannerRequestsToggleTheFlagAndReachTheSdkOncePerChange) {
  for (const char* disabled : {"true", "false"}) {
    SCOPED_TRACE(disabled);
    AdKit k;
    k.Set("DISABLE_BANNER_ADS", disabled);
    k.StartAds();
    EXPECT_EQ(k.sdk->CallsStartingWith("CreateBanner").size(),
              disabled == std::string("true") ? 0u : 1u);
    k.sdk->ClearCalls();
    // The first hide finds the flag already false and stays silent, even where the start created a
    // banner. The five requests make two changes, false to true and back, so one show and one hide
    // reach the SDK.
    k.Kit().MaxHideBanner();
    k.Kit().MaxShowBnner();
    k.Kit().MaxShowBnner();
    EXPECT_TRUE(k.Kit().isBannerShowing);
    k.Kit().MaxHideBanner();
    k.Kit().MaxHideBanner();
    EXPECT_FALSE(k.Kit().isBannerShowing);
    EXPECT_EQ(k.sdk->Actions(), (std::vector<std::string>{std::string("ShowBanner ") + kBanner,
                                                          std::string("HideBanner ") + kBanner}));
  }
}

TEST_F(MediationTest, ABannerThatFailsToLoadIsNotRetried) {
  Set("DISABLE_BANNER_ADS", "false");
  StartAds();
  sdk->RaiseLoadFailed(Kind::Banner);
  sdk->RaiseClicked(Kind::Banner);
  // 70 s is longer than the 64 s cap on the other units' retries, so a retry scheduled for the
  // banner would have come due.
  tw.StepSeconds(70.0f);
  EXPECT_FALSE(Kit().isBannerLoaded);
  sdk->RaiseLoaded(Kind::Banner);
  EXPECT_TRUE(Kit().isBannerLoaded);
  EXPECT_EQ(sdk->CallsStartingWith("CreateBanner").size(), 1u);
  EXPECT_EQ(sdk->CallsStartingWith("LoadAd Banner").size(), 0u);
  EXPECT_EQ(Events(), (std::vector<std::string>{"OpenAdsRequest/", "Inter_Request/Inter",
                                                "Reward_Request/Reward", "Banner_Request/Banner",
                                                "Banner_Load_Failed/Banner", "Banner_Click/Banner",
                                                "Banner_Load_Success/Banner"}));
}

// With "DEBUG" switched on remotely, the kit's log shows no key or id whole.
TEST_F(MediationTest, TheDebugLogNeverShowsAKeyOrAnIdWhole) {
  Debug();
  Set("TEST_ADS", "true");
  Set("DISABLE_BANNER_ADS", "false");
  Set("MAX_OPENADS_STATE", "true");
  StartAds();
  // Whatever these events log is then part of the search below. A failure straight after a success
  // waits 2 s, so the 3 s step that follows takes in the retry as well.
  for (Kind kind : {Kind::AppOpen, Kind::Interstitial, Kind::Rewarded, Kind::Banner}) {
    sdk->RaiseLoaded(kind);
    sdk->RaiseLoadFailed(kind);
    sdk->RaiseClicked(kind);
    sdk->RaiseRevenuePaid(kind);
  }
  tw.StepSeconds(3.0f);
  sdk->SetReady(Kind::Rewarded, true);
  Kit().ShowRewardedAd(nullptr, nullptr);
  sdk->RaiseDisplayed(Kind::Rewarded);
  sdk->RaiseReward();
  sdk->RaiseHidden(Kind::Rewarded);
  tw.world().SetApplicationPaused(false);
  Kit().MaxShowBnner();
  // Proves that the debug log was really written; on an empty log the search below would pass
  // without having looked at anything.
  ASSERT_TRUE(log.Contains(engine::LogLevel::Info, "ApplovinOpenAds LoadAppOpenAd: ...9d05"))
      << "the app-open unit by its last four characters";
  for (const char* secret : {kSdkKey, kBanner, kInter, kReward, kOpen, kIdfa}) {
    for (const engine::LogEntry& entry : log.Entries()) {
      EXPECT_EQ(entry.text.find(secret), std::string::npos) << entry.text;
    }
  }
}

TEST_F(MediationTest, AFailingListenerLeavesTheOthersAndTheAdGoingOn) {
  // Registered ahead of the recording listener, so an exception that escaped the kit would keep
  // the event from the second listener and stop the start before its loads.
  struct Throwing : game::Quenda::IAnalyticListener {
    void LogEvent(const std::string&, const std::string&) override {
      throw std::runtime_error("analytics down");
    }
  };
  auto second = std::make_shared<RecordingListener>();
  Kit().analyticListenerList.clear();
  Kit().addAnalyticListener(std::make_shared<Throwing>());
  Kit().addAnalyticListener(second);
  StartAds();
  EXPECT_EQ(sdk->CountOf(Load("Interstitial", kInter)), 1);
  EXPECT_EQ(second->events, (std::vector<std::string>{"OpenAdsRequest/", "Inter_Request/Inter",
                                                      "Reward_Request/Reward"}));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "analytics down"));
  // The test keeps its own shared pointer, so the events stay readable after the removal. The
  // throwing listener is still registered, so the next call must contain its exception too.
  Kit().removeAnalyticListener(second);
  Kit().LogEvent("Menu", "Played_1");
  EXPECT_EQ(second->events.size(), 3u);
}

}  // namespace
}  // namespace services_test
