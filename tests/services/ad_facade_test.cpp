/*
 * Runs the ad facade through AdKit, whose fake mediation SDK and local clock the tests control,
 * and checks how interstitials, rewarded videos and banners are allowed, refused and answered. A
 * request either goes to the fake SDK, where it shows up as a recorded call, or is answered
 * straight back through its callback. For an ad that was handed over, the test has to raise the
 * SDK's events itself, a reward before the close, to get the answer. The table tests build a new
 * kit for each case, so that settings, the gap and the recorded events start over.
 */
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/services/AdKitFixture.h"

namespace services_test {
namespace {

using Kind = engine::AdKind;

constexpr const char* kNotLoaded = "Reward Ads not loaded. Please check your internet.";
constexpr const char* kWatchIt = "Please watch video ads and receive in return.";

// A kit setting as the store holds it: a text entry, or an integer entry.
struct Setting {
  const char* key;
  const char* text;
  // When set, it wins over the text and is stored as an integer; an entry such as {"LEVEL_ADS",
  // "5"} leaves it empty and stays text.
  std::optional<int> number = std::nullopt;
};

void Apply(AdKit& k, const std::vector<Setting>& settings) {
  for (const Setting& s : settings) {
    if (s.number) {
      engine::Prefs::SetInt(s.key, *s.number);
    } else {
      k.Set(s.key, s.text);
    }
  }
}

// The interstitial rules, first match wins: placement filter, level gate, bypass, readiness.
TEST(AdFacadeTest, InterstitialRequestsFollowTheRuleTable) {
  struct Case {
    const char* name;
    std::vector<Setting> settings;
    bool ready;
    const char* placement;
    std::vector<std::string> heard;  // at once
    bool handedOver;                 // shown through the SDK
    std::vector<std::string> events;
    const char* logged;  // a line the kit's debug log must hold, or null
  };
  const std::vector<std::string> shown = {"Inter_Show/Inter", "InterShow_Success/success"};
  // One row fails two rules and leans on its logged line to tell which one answered: with the list
  // "over,replay" and LEVEL_ADS 5, "restart" fails both, and the line is the placement filter's.
  // In another, " homescreen " lets "home" through because the text contains it, not because it
  // names that placement.
  const std::vector<Case> cases = {
      {"every placement passes \"all\"", {}, true, "over", {}, true, shown, nullptr},
      {"a narrower list refuses before the level gate",
       {{"EVA_INTER", "over,replay"}, {"LEVEL_ADS", "5"}},
       true,
       "restart",
       {"false false"},
       false,
       {},
       "[BaseQuendaManager] disable show inter "},
      {"the list is a substring test",
       {{"EVA_INTER", " homescreen "}},
       true,
       "home",
       {},
       true,
       shown,
       nullptr},
      {"\"ALL\" is not \"all\"",
       {{"EVA_INTER", "ALL"}},
       true,
       "over",
       {"false false"},
       false,
       {},
       nullptr},
      {"below the level gate",
       {{"LEVEL_ADS", "5"}},
       true,
       "over",
       {"false false"},
       false,
       {},
       "======== Need level 5 to show ads, current level: 0 ======"},
      {"at the gate's level",
       {{"LEVEL_ADS", "5"}, {"CURRENT_LEVEL", "5"}},
       true,
       "over",
       {},
       true,
       shown,
       nullptr},
      {"not loaded",
       {},
       false,
       "over",
       {"false false"},
       false,
       {"InterShow_Failed/failed"},
       "AdsManager Interstitial not loaded "},
      {"the bypass counts it as watched",
       {{"IS_ONSOFT", nullptr, 1}},
       false,
       "over",
       {"true false"},
       false,
       {},
       " Ignore Close Inter Ads by Editor "},
      {"the bypass is an integer entry, not text",
       {{"IS_ONSOFT", "1"}},
       false,
       "over",
       {"false false"},
       false,
       {"InterShow_Failed/failed"},
       nullptr},
      {"the editor's switch is off outside an editor",
       {{"IGNORE_ADS_EDITOR", nullptr, 1}},
       false,
       "over",
       {"false false"},
       false,
       {"InterShow_Failed/failed"},
       nullptr},
      {"the bypass still keeps the level gate",
       {{"IS_ONSOFT", nullptr, 1}, {"LEVEL_ADS", "2"}, {"CURRENT_LEVEL", "1"}},
       true,
       "over",
       {"false false"},
       false,
       {},
       nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    AdKit k;
    k.Debug();
    Apply(k, c.settings);
    k.StartAds();
    // Drops whatever the start reported, so the exact comparison below sees the request's events
    // alone.
    k.listener->events.clear();
    k.sdk->SetReady(Kind::Interstitial, c.ready);
    std::vector<std::string> heard;
    k.Kit().ActionInter(c.placement, [&heard](bool watched, bool reward) {
      heard.push_back(fmt::format("{} {}", watched, reward));
    });
    EXPECT_EQ(heard, c.heard);
    EXPECT_EQ(k.sdk->CountOf(fmt::format("ShowAd Interstitial {}", kInter)), c.handedOver ? 1 : 0);
    EXPECT_EQ(k.Events(), c.events);
    if (c.logged) {
      EXPECT_TRUE(k.log.Contains(engine::LogLevel::Info, std::string("Google: ") + c.logged));
    }
    // A shown interstitial answers at its close, with false for the reward. The exact one-entry
    // list also catches a callback that runs twice.
    if (c.handedOver) {
      k.sdk->RaiseHidden(Kind::Interstitial);
      EXPECT_EQ(heard, (std::vector<std::string>{"true false"})) << "answered at the close";
    }
  }
}

// The gap between interstitials runs on the local clock from each hand-over (or bypassed
// show), not from the close; the first of a run has none.
TEST(AdFacadeTest, TheGapBetweenInterstitialsCountsOnTheLocalClock) {
  struct Ask {
    double at;  // seconds from the first request
    bool shown;
  };
  struct Case {
    const char* name;
    bool bypass;
    std::vector<Ask> asks;
  };
  // In the first row the show at 10 s restarts the gap, so 19 s is only 9 s later and refused. In
  // the second, the refusals at -3600, -1 and 9 leave the start of the gap at 0, so 10 is allowed.
  const std::vector<Case> cases = {
      {"ten seconds", false, {{0, true}, {5, false}, {9.9, false}, {10, true}, {19, false}}},
      {"the clock set back an hour after a show",
       false,
       {{0, true}, {-3600, false}, {-1, false}, {9, false}, {10, true}}},
      {"bypassed shows start the gap too", true, {{0, true}, {5, false}, {10, true}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    AdKit k;
    k.Debug();
    if (c.bypass) engine::Prefs::SetInt("IS_ONSOFT", 1);
    k.StartAds();
    k.sdk->SetReady(Kind::Interstitial, true);
    const auto start = k.now;
    for (const Ask& ask : c.asks) {
      SCOPED_TRACE(ask.at);
      // Offsets count from the first request, so the clock returns to the start before each ask;
      // otherwise they would add up with each other and with the 8 s below.
      k.now = start;
      k.Advance(ask.at);
      // New for each ask, so a request that got no answer stays empty instead of showing the
      // previous one's.
      std::optional<bool> watched;
      const int shows = k.sdk->CountOf(fmt::format("ShowAd Interstitial {}", kInter));
      k.Kit().ShowInterstitial([&watched](bool w, bool) { watched = w; });
      const bool handed = k.sdk->CountOf(fmt::format("ShowAd Interstitial {}", kInter)) > shows;
      // A bypassed show is answered without a close, so in that row the answer alone tells whether
      // it counted as shown.
      if (!c.bypass) {
        EXPECT_EQ(handed, ask.shown);
        if (handed) {
          // Closed well after the hand-over: the gap still counts from the hand-over.
          k.Advance(8);
          // Shown at 0 and closed at 8: a gap counted from the close would refuse the ask at 10,
          // which the table allows.
          k.sdk->RaiseHidden(Kind::Interstitial);
        }
      }
      ASSERT_TRUE(watched.has_value()) << "every request is answered";
      EXPECT_EQ(*watched, ask.shown);
    }
  }
  AdKit k;
  k.Debug();
  k.StartAds();
  k.sdk->SetReady(Kind::Interstitial, true);
  k.sdk->SetReady(Kind::Rewarded, true);
  // A null callback is accepted. This show starts the gap and is left open; the second request, 5
  // s later, is refused and logs the elapsed time and the gap's length.
  k.Kit().ShowInterstitial(nullptr);
  k.Advance(5);
  k.Kit().ShowInterstitial(nullptr);
  EXPECT_TRUE(k.log.ContainsExact(
      engine::LogLevel::Info,
      "Google: [BaseQuendaManager] can't show. Time: 5. Ads will show after: 10 seconds"));
  k.Kit().ShowRewardedVideo(nullptr, nullptr);
  EXPECT_EQ(k.sdk->CountOf(fmt::format("ShowAd Rewarded {}", kReward)), 1)
      << "rewarded videos keep no gap";
}

TEST(AdFacadeTest, RewardedRequestsIgnoreTheLevelGateAndTheGap) {
  struct Case {
    const char* name;
    std::vector<Setting> settings;
    bool ready;
    std::vector<std::string> heard;
    bool handedOver;
    std::vector<std::string> events;
  };
  const std::vector<std::string> shown = {"Reward_Show/Reward", "af_reward_ad_eligible/success"};
  // With LEVEL_ADS 5 and no CURRENT_LEVEL an interstitial is refused at level 0; the same settings
  // let a video through.
  const std::vector<Case> cases = {
      {"ready", {}, true, {}, true, shown},
      {"ready below the level gate", {{"LEVEL_ADS", "5"}}, true, {}, true, shown},
      {"not loaded: the reward first, then the close",
       {},
       false,
       {"reward false  0", "close false false"},
       false,
       {"af_reward_ad_eligible/failed"}},
      {"the bypass pays at once",
       {{"IS_ONSOFT", nullptr, 1}},
       false,
       {"reward true  0", "close true true"},
       false,
       {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    AdKit k;
    Apply(k, c.settings);
    k.StartAds();
    k.listener->events.clear();
    k.sdk->SetReady(Kind::Rewarded, c.ready);
    std::vector<std::string> heard;
    // Both callbacks write to one list, so the comparison checks their order as well as their
    // values: the reward callback answers before the close callback, paid or not.
    k.Kit().ShowRewardedVideo(
        [&heard](bool w, bool r) { heard.push_back(fmt::format("close {} {}", w, r)); },
        [&heard](bool ok, const std::string& type, int n) {
          heard.push_back(fmt::format("reward {} {} {}", ok, type, n));
        });
    EXPECT_EQ(heard, c.heard);
    EXPECT_EQ(k.sdk->CountOf(fmt::format("ShowAd Rewarded {}", kReward)), c.handedOver ? 1 : 0);
    EXPECT_EQ(k.Events(), c.events);
  }
}

// The game's rewarded entry: the reward runs only for a video that paid; otherwise one of the
// two toasts tells the player why not.
TEST(AdFacadeTest, ShowRewardToastErrorPaysOnlyAWatchedVideoAndElseSaysWhy) {
  struct Case {
    const char* name;
    bool ready;
    bool bypass;
    // Events the fake SDK raises after the request, in this order; empty when the request is
    // answered without it.
    std::vector<std::string> steps;  // "reward", "hidden", "failed"
    int paid;
    const char* toast;  // or null
    std::vector<std::string> events;
  };
  // A video watched to its end and one closed early report the same three events, so payment shows
  // in the count and the toast, not here.
  const std::vector<std::string> closed = {"Reward_Show/Reward", "af_reward_ad_eligible/success",
                                           "Reward_Request/Reward"};
  const std::vector<Case> cases = {
      {"no video", false, false, {}, 0, kNotLoaded, {}},
      {"watched to its end", true, false, {"reward", "hidden"}, 1, nullptr, closed},
      {"closed early", true, false, {"hidden"}, 0, kWatchIt, closed},
      {"failed to display",
       true,
       false,
       {"failed"},
       0,
       kNotLoaded,
       {"Reward_Show/Reward", "af_reward_ad_eligible/success", "Reward_Request/Reward",
        "Reward_Failed_Display/Reward"}},
      {"the bypass", false, true, {}, 1, nullptr, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    AdKit k;
    if (c.bypass) engine::Prefs::SetInt("IS_ONSOFT", 1);
    k.StartAds();
    k.sdk->SetReady(Kind::Rewarded, c.ready);
    k.listener->events.clear();
    int paid = 0;
    k.Kit().ShowRewardToastError([&paid] { ++paid; });
    for (const std::string& step : c.steps) {
      if (step == "reward") k.sdk->RaiseReward();
      if (step == "hidden") k.sdk->RaiseHidden(Kind::Rewarded);
      if (step == "failed") k.sdk->RaiseDisplayFailed(Kind::Rewarded);
    }
    EXPECT_EQ(paid, c.paid);
    // Compares pointers, not text: the rows must name the constants themselves, since a copied
    // literal need not be equal. Both toasts are counted in each case, so the wrong one or a
    // double one fails.
    EXPECT_EQ(k.Toasts(kNotLoaded), c.toast == kNotLoaded ? 1 : 0);
    EXPECT_EQ(k.Toasts(kWatchIt), c.toast == kWatchIt ? 1 : 0);
    EXPECT_EQ(k.Events(), c.events);
  }
}

TEST_F(AdKitTest, TheLevelGateHoldsBackBannersButNeverTheirHiding) {
  StartAds();
  Kit().ShowBanner();
  ASSERT_EQ(sdk->CountOf(std::string("ShowBanner ") + kBanner), 1);
  // Changed after the start, so the gate has to be read at the request. CURRENT_LEVEL isn't set
  // and counts as 0, below 5.
  Set("LEVEL_ADS", "5");
  Kit().HideBanner();
  EXPECT_EQ(sdk->CountOf(std::string("HideBanner ") + kBanner), 1);
  Kit().ShowBanner();
  EXPECT_EQ(sdk->CountOf(std::string("ShowBanner ") + kBanner), 1);
  // Spaces around the number are accepted: " 5 " meets the gate of 5.
  Set("CURRENT_LEVEL", " 5 ");
  Kit().ShowBanner();
  EXPECT_EQ(sdk->CountOf(std::string("ShowBanner ") + kBanner), 2);
}

TEST_F(AdKitTest, TheRiskGateNeedsItsSettingAndEnoughLaunches) {
  StartAds();
  sdk->SetReady(Kind::Interstitial, true);
  const std::string show = fmt::format("ShowAd Interstitial {}", kInter);
  std::vector<std::string> heard;
  // Makes one request, closes the ad if one is up, then moves the clock a minute on, well past the
  // 10 s gap, so the gap can't be what refuses the next request.
  auto ask = [&] {
    Kit().ActionInterIfFetchedConfig(
        "over", [&heard](bool w, bool r) { heard.push_back(fmt::format("{} {}", w, r)); });
    sdk->RaiseHidden(Kind::Interstitial);
    Advance(60);
  };
  ask();  // no "RIK_ADS": refused
  Set("RIK_ADS", "3");
  Set("PLAYED", "2");
  ask();
  // PLAYED has to reach RIK_ADS: 2 against 3 was refused, 3 against 3 shows.
  Set("PLAYED", "3");
  ask();
  EXPECT_EQ(heard, (std::vector<std::string>{"false false", "false false", "true false"}));
  EXPECT_EQ(sdk->CountOf(show), 1);
}

}  // namespace
}  // namespace services_test
