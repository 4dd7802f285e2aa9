/*
 * Connects the kit to the ad-mediation SDK for app-open, interstitial, rewarded and banner ads.
 * Start-up reads the ids and key from the settings and starts the SDK, and the first ad requests
 * go out only when the SDK reports that it is initialized. From then on SDK events drive the work:
 * they reload ads, schedule retries, report analytics and answer the callbacks stored by the show
 * methods. Interstitial and rewarded shows share one close slot, so a show has to store its
 * callbacks before it calls the SDK. The app-open flags are static and outlive a single call,
 * because the splash reads them too.
 */
#include "game/services/quenda/MaxAdsManager.h"

#include <algorithm>
#include <exception>

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "game/services/quenda/KitConfig.h"
#include "game/services/quenda/LogUtils.h"
#include "game/services/quenda/StorePref.h"

namespace game::Quenda {
namespace {

using engine::AdKind;

engine::AdMediationSdk& Sdk() { return engine::AdMediationSdk::Current(); }

// 2, 4, 8, 16, 32, then 64 seconds for every further failure.
int RetryDelay(int attempt) { return 1 << std::clamp(attempt, 1, 6); }

}  // namespace

// The match is exact and case-sensitive: "Disable" would count as a real id.
bool MaxAdsManager::isDisable(const std::string& id) { return id.empty() || id == "disable"; }

// The fallback minimum of 0 holds back no launch count of zero or more.
int MaxAdsManager::OpenAdsEnable() { return StorePref::IntText(StorePref::kMaxOpenAdsEnable, 0); }

// The unit ids are filled in before the key is checked, so they are set even when a blank or
// disabled key ends the start here.
void MaxAdsManager::InitMaxAdsManager() {
  LogUtils::Log(
      "========================================== START INIT MAX SDK "
      "====================================================");
  const KitConfig& config = KitConfig::Get();
  InterstitialAdUnitId = StorePref::TrimmedText(StorePref::kMaxInterId, config.maxInterId);
  RewardedAdUnitId = StorePref::TrimmedText(StorePref::kMaxRewardId, config.maxRewardId);
  BannerAdUnitId = StorePref::TrimmedText(StorePref::kMaxBannerId, config.maxBannerId);
  AppOpenAdUnitId = StorePref::TrimmedText(StorePref::kMaxOpenId, config.maxOpenId);
  const std::string sdkKey = StorePref::TrimmedText(StorePref::kMaxSdkKey, config.maxSdkKey);
  if (isDisable(sdkKey)) {
    LogUtils::Log("MAX MAX SDK is empty");
    return;
  }
  // The handler is in place before InitializeSdk runs, so the initialized event cannot be missed.
  // The flag keeps a second call from adding a second handler, which would run the whole ad start
  // twice per event.
  if (!subscribedInit_) {
    subscribedInit_ = true;
    Sdk().onSdkInitialized.Subscribe(this, [this] { OnSdkInitialized(); });
  }
  // Test devices and the key are handed over before InitializeSdk, so that the SDK starts with
  // them.
  if (StorePref::FlagText(StorePref::kTestAds, false)) {
    Sdk().SetTestDeviceAdvertisingIds({StorePref::Text(StorePref::kMaxIdfa, config.maxIdfa)});
  }
  Sdk().SetSdkKey(sdkKey);
  Sdk().InitializeSdk();
  LogUtils::Log(
      "========================================== END INIT MAX SDK "
      "====================================================");
}

// The ad kinds start here and not in InitMaxAdsManager, because a load needs an initialized SDK.
// With banners disabled no banner is created and no banner event is subscribed.
void MaxAdsManager::OnSdkInitialized() {
  LogUtils::Log("MAX MAX SDK Initialized");
  if (StorePref::FlagText(StorePref::kMaxDebug, false)) Sdk().ShowMediationDebugger();
  initOpenAds();
  InitializeInterstitialAds();
  InitializeRewardedAds();
  if (!StorePref::DisableBannerAds()) InitializeBannerAds();
}

void MaxAdsManager::AnswerClose(bool watched, bool reward) {
  AdsCloseEventHandler callback = std::move(adsCloseEventHandler);
  // A moved-from std::function is left in an unspecified state, so only this assignment makes the
  // slot reliably empty. A later event for the same show then finds nothing to call.
  adsCloseEventHandler = nullptr;
  if (callback) callback(watched, reward);
}

// Works like AnswerClose on the separate reward slot, so a rewarded show can be answered twice in
// all: once for the reward and once for the close.
void MaxAdsManager::AnswerReward(bool success, const std::string& type, int amount) {
  RewardEventHandler callback = std::move(rewardEventHandler);
  rewardEventHandler = nullptr;
  if (callback) callback(success, type, amount);
}

// App-open ad.

bool MaxAdsManager::isActiveAds() {
  // With a minimum of 3, a launch count of 2 stops here and a count of 3 goes on to the unit id
  // check. Loading and showing both pass through this gate.
  const int played = StorePref::Played();
  if (played < OpenAdsEnable()) {
    LogUtils::Log(fmt::format("ApplovinOpenAds ads - played {} |need {}", played, OpenAdsEnable()));
    return false;
  }
  if (isDisable(AppOpenAdUnitId)) {
    LogUtils::Log("ApplovinOpenAds is blank. SKIPEED load this ads.");
    return false;
  }
  return true;
}

void MaxAdsManager::initOpenAds() {
  if (!isActiveAds()) {
    openAdsUnavailable = true;
    return;
  }
  LoadAds();
  // A repeated call still requests an ad, but it adds no second set of handlers.
  if (subscribedOpen_) return;
  subscribedOpen_ = true;
  engine::AdEvents& events = Sdk().Events(AdKind::AppOpen);
  events.hidden.Subscribe(this, [this](const std::string&) { LoadAds(); });
  // The first ad to load is shown at once as the launch ad, unless the flag was already set
  // elsewhere. Later ads stay loaded until ShowAdIfReady asks for them.
  events.loaded.Subscribe(this, [this](const std::string&) {
    INITED = true;
    if (isshowdedFirst) return;
    LogUtils::Log("ApplovinOpenAds ShowAdIfAvailable first  ");
    // Set before ShowAd, so that another loaded event raised during the show cannot start a second
    // one.
    isshowdedFirst = true;
    Sdk().ShowAd(AdKind::AppOpen, AppOpenAdUnitId);
  });
  // A failure here schedules no timed retry, unlike interstitial and rewarded ads. The next
  // request comes when ShowAdIfReady finds no ad ready.
  events.loadFailed.Subscribe(
      this, [](const std::string&, const engine::AdError&) { openAdsUnavailable = true; });
}

// Checks the gate itself because the hidden handler calls it directly, without going through
// ShowAdIfReady.
void MaxAdsManager::LoadAds() {
  if (!isActiveAds()) return;
  LogUtils::Log("ApplovinOpenAds LoadAppOpenAd: " + LogUtils::Masked(AppOpenAdUnitId));
  Sdk().LoadAd(AdKind::AppOpen, AppOpenAdUnitId);
  LogEvent("OpenAdsRequest", "");
}

void MaxAdsManager::ShowAdIfReady() {
  if (!isActiveAds()) return;
  if (Sdk().IsAdReady(AdKind::AppOpen, AppOpenAdUnitId)) {
    LogUtils::Log("ApplovinOpenAds Showing AdmobOpenAds.");
    Sdk().ShowAd(AdKind::AppOpen, AppOpenAdUnitId);
  } else {
    // Nothing is shown in this call. Once the launch ad is done with, the ad requested here waits
    // for the next call.
    LoadAds();
    LogUtils::Log("ApplovinOpenAds is not ready yet.");
  }
}

// Going into the background does nothing; only the return can show an ad, and the feature is off
// unless the setting turns it on.
void MaxAdsManager::OnApplicationPause(bool paused) {
  if (!paused && StorePref::FlagText(StorePref::kMaxOpenAdsState, false)) ShowAdIfReady();
}

// Interstitial.

void MaxAdsManager::InitializeInterstitialAds() {
  // A blank unit leaves before any handler or request exists, so no retry timer can start for it.
  if (isDisable(InterstitialAdUnitId)) {
    LogUtils::Log("Applovin InitializeInterstitialAds is blank. SKIPEED load this ads.");
    return;
  }
  if (!subscribedInter_) {
    subscribedInter_ = true;
    engine::AdEvents& events = Sdk().Events(AdKind::Interstitial);
    events.loaded.Subscribe(this, [this](const std::string&) {
      LogUtils::Log("MAX Interstitial loaded");
      // A success ends the run of failures, so the next failure waits 2 seconds again.
      interstitialRetryAttempt = 0;
      LogEvent("Inter_Load_Success", "Inter");
    });
    events.loadFailed.Subscribe(this, [this](const std::string&, const engine::AdError& error) {
      // Counted before the delay is worked out: the first failure gives attempt 1 and 1 << 1 = 2
      // seconds, the third 1 << 3 = 8.
      ++interstitialRetryAttempt;
      const int delay = RetryDelay(interstitialRetryAttempt);
      LogUtils::Log(
          fmt::format("MAX Interstitial failed to load with error code: {}\nRetrying in {}s...",
                      error.name, delay));
      LogEvent("Inter_Load_Failed", "Inter");
      // The retry ends in another loaded or loadFailed event, so the chain goes on by itself until
      // a load succeeds.
      Invoke("LoadInterstitial", static_cast<float>(delay), [this] { LoadInterstitial(); });
    });
    events.displayFailed.Subscribe(this, [this](const std::string&, const engine::AdError& error) {
      LogUtils::Log("MAX Interstitial failed to display with error code: " + error.name);
      LoadInterstitial();
      LogEvent("Inter_Failed_Display", "Inter");
      // The caller waits for its close: it hears of the failure once.
      AnswerClose(false, false);
    });
    // The ad was on screen, so watched is true. An interstitial grants nothing, so its reward
    // argument is false on every path.
    events.hidden.Subscribe(this, [this](const std::string&) {
      LogUtils::Log("MAX Interstitial dismissed");
      AnswerClose(true, false);
      LoadInterstitial();
    });
    events.clicked.Subscribe(this, [this](const std::string&) {
      LogUtils::Log("MAX Inter_Click ad clicked");
      LogEvent("Inter_Click", "Inter");
    });
    events.revenuePaid.Subscribe(this, [](const std::string&, double revenue) {
      LogUtils::Log(fmt::format("MAX Interstitial revenue paid: {}", revenue));
    });
  }
  LoadInterstitial();
}

// Used for the first load, the timed retries and the reload after a show, so Inter_Request counts
// retries as well.
void MaxAdsManager::LoadInterstitial() {
  Sdk().LoadAd(AdKind::Interstitial, InterstitialAdUnitId);
  LogEvent("Inter_Request", "Inter");
}

// A blank unit is answered here without asking the SDK, which makes MaxShowInterstitial treat it
// as an ad that is not ready.
bool MaxAdsManager::MaxInterstitialIsReady() {
  if (isDisable(InterstitialAdUnitId)) {
    LogUtils::Log("Applovin InterstitialAdUnitId is blank. SKIPEED load this ads.");
    return false;
  }
  return Sdk().IsAdReady(AdKind::Interstitial, InterstitialAdUnitId);
}

void MaxAdsManager::MaxShowInterstitial(AdsCloseEventHandler callback) {
  if (MaxInterstitialIsReady()) {
    // Stored before ShowAd, because a display failure or close reported during that call must find
    // the callback in its slot.
    adsCloseEventHandler = std::move(callback);
    Sdk().ShowAd(AdKind::Interstitial, InterstitialAdUnitId);
    LogEvent("Inter_Show", "Inter");
    return;
  }
  // The caller is answered directly and the slot is left alone, so a callback waiting on an ad
  // already on screen is not disturbed. No load is requested here; the event handlers and retry
  // timers see to that.
  if (callback) callback(false, false);
  LogUtils::Log("MAX ShowInterstitial Ad not ready");
}

// Rewarded ad.

void MaxAdsManager::InitializeRewardedAds() {
  if (isDisable(RewardedAdUnitId)) {
    LogUtils::Log("Applovin RewardedAdUnitId is blank. SKIPEED load this ads.");
    return;
  }
  if (!subscribedReward_) {
    subscribedReward_ = true;
    // Kept in a local because the reward event belongs to the SDK object itself, while the other
    // events belong to the rewarded kind.
    engine::AdMediationSdk& sdk = Sdk();
    engine::AdEvents& events = sdk.Events(AdKind::Rewarded);
    events.loaded.Subscribe(this, [this](const std::string&) {
      LogUtils::Log("MAX Rewarded ad loaded");
      // Each kind has its own counter, so interstitial failures do not lengthen the wait for a
      // rewarded ad.
      rewardedRetryAttempt = 0;
      LogEvent("Reward_Load_Success", "Reward");
    });
    events.loadFailed.Subscribe(this, [this](const std::string&, const engine::AdError& error) {
      ++rewardedRetryAttempt;
      const int delay = RetryDelay(rewardedRetryAttempt);
      LogUtils::Log(
          fmt::format("MAX Rewarded ad failed to load with error code: {}\nRetrying in {}s...",
                      error.name, delay));
      LogEvent("Reward_Load_Failed", "Reward");
      Invoke("LoadRewardedAd", static_cast<float>(delay), [this] { LoadRewardedAd(); });
    });
    events.displayFailed.Subscribe(this, [this](const std::string&, const engine::AdError& error) {
      LogUtils::Log("MAX Rewarded ad failed to display with error code: " + error.name);
      LoadRewardedAd();
      LogEvent("Reward_Failed_Display", "Reward");
      // The caller waits for its callbacks: each hears of the failure once, the reward first.
      AnswerReward(false, "", 0);
      AnswerClose(false, false);
    });
    events.displayed.Subscribe(
        this, [](const std::string&) { LogUtils::Log("MAX Rewarded ad displayed"); });
    events.clicked.Subscribe(this, [this](const std::string&) {
      LogUtils::Log("MAX Rewarded ad clicked");
      LogEvent("Reward_Click", "Reward");
    });
    events.hidden.Subscribe(this, [this](const std::string&) {
      LogUtils::Log("MAX Rewarded ad dismissed");
      // gotReward tells a finished ad from a skipped one. If the reward event came first, the
      // caller gets the reward and then a close of (true, true); if the ad was skipped, the close
      // is (true, false). The value depends on the reward event arriving before this one.
      AnswerClose(true, gotReward);
      LoadRewardedAd();
    });
    sdk.onRewardedAdReceivedReward.Subscribe(
        this, [this](const std::string&, const std::string& label, int amount) {
          LogUtils::Log("MAX Rewarded ad received reward");
          // Set before the callback runs, so the close that follows reports the reward whatever
          // the callback does.
          gotReward = true;
          AnswerReward(true, label, amount);
        });
    events.revenuePaid.Subscribe(this, [](const std::string&, double revenue) {
      LogUtils::Log(fmt::format("MAX Rewarded ad revenue paid: {}", revenue));
    });
  }
  LoadRewardedAd();
}

void MaxAdsManager::LoadRewardedAd() {
  LogUtils::Log("MAX Loading LoadRewardedAd...");
  Sdk().LoadAd(AdKind::Rewarded, RewardedAdUnitId);
  LogEvent("Reward_Request", "Reward");
}

bool MaxAdsManager::MaxRewardVideoIsReady() {
  if (isDisable(RewardedAdUnitId)) {
    LogUtils::Log("Applovin RewardedAdUnitId is blank. SKIPEED load this ads.");
    return false;
  }
  return Sdk().IsAdReady(AdKind::Rewarded, RewardedAdUnitId);
}

void MaxAdsManager::ShowRewardedAd(AdsCloseEventHandler callback,
                                   RewardEventHandler rewardCallback) {
  if (MaxRewardVideoIsReady()) {
    LogUtils::Log("MAX Showing ShowRewardedAd");
    adsCloseEventHandler = std::move(callback);
    rewardEventHandler = std::move(rewardCallback);
    // Clears the result of the previous show. Without this, skipping an ad after an earlier reward
    // would close with (true, true).
    gotReward = false;
    Sdk().ShowAd(AdKind::Rewarded, RewardedAdUnitId);
    LogEvent("Reward_Show", "Reward");
    return;
  }
  LogUtils::Log("MAX ShowRewardedAd Ad not ready");
  // Same order as a display failure, reward before close, so callers can rely on one sequence.
  // Both arguments are called directly and the slots are not touched.
  if (rewardCallback) rewardCallback(false, "", 0);
  if (callback) callback(false, false);
}

// Banner.

void MaxAdsManager::InitializeBannerAds() {
  if (!subscribedBanner_) {
    subscribedBanner_ = true;
    engine::AdEvents& events = Sdk().Events(AdKind::Banner);
    events.loaded.Subscribe(this, [this](const std::string&) {
      LogUtils::Log("MAX Banner ad loaded");
      isBannerLoaded = true;
      LogEvent("Banner_Load_Success", "Banner");
    });
    // A failed banner load is only reported: no retry is scheduled here, and isBannerLoaded keeps
    // its value.
    events.loadFailed.Subscribe(this, [this](const std::string&, const engine::AdError& error) {
      LogUtils::Log("MAX Banner ad failed to load with error code: " + error.name);
      LogEvent("Banner_Load_Failed", "Banner");
    });
    events.clicked.Subscribe(this, [this](const std::string&) {
      LogUtils::Log("MAX Banner ad clicked");
      LogEvent("Banner_Click", "Banner");
    });
    events.revenuePaid.Subscribe(this, [](const std::string&, double revenue) {
      LogUtils::Log(fmt::format("MAX Banner ad revenue paid: {}", revenue));
    });
  }
  engine::AdMediationSdk& sdk = Sdk();
  // A banner that is not smart gets a fixed width of 320 with adaptive sizing off. Both are set
  // before CreateBanner, so the banner is created with them.
  if (!StorePref::IsSmartBanner()) {
    sdk.SetBannerExtraParameter(BannerAdUnitId, "adaptive_banner", "false");
    sdk.SetBannerWidth(BannerAdUnitId, 320.0f);
  }
  // Position 0 means the top; every other value means the bottom.
  sdk.CreateBanner(BannerAdUnitId, StorePref::BanerPosition() == 0
                                       ? engine::BannerPosition::TopCenter
                                       : engine::BannerPosition::BottomCenter);
  // All four channels are zero, which makes the strip behind the banner fully transparent.
  sdk.SetBannerBackgroundColor(BannerAdUnitId, 0.0f, 0.0f, 0.0f, 0.0f);
  LogEvent("Banner_Request", "Banner");
}

// The flag records what was last asked for, not whether an ad has loaded, so a banner can count as
// showing before its first load. MaxHideBanner uses the same flag, and repeated calls to either do
// not reach the SDK.
void MaxAdsManager::MaxShowBnner() {
  if (isBannerShowing) {
    LogUtils::Log("MAX   Banner is showing");
    return;
  }
  Sdk().ShowBanner(BannerAdUnitId);
  LogUtils::Log("MAX Show Banner");
  isBannerShowing = true;
}

void MaxAdsManager::MaxHideBanner() {
  if (!isBannerShowing) {
    LogUtils::Log("MAX  Banner is hideden");
    return;
  }
  isBannerShowing = false;
  Sdk().HideBanner(BannerAdUnitId);
}

// Analytics.

void MaxAdsManager::LogEvent(const std::string& action, const std::string& message) {
  // Loops over a copy, so a listener may add or remove listeners while it handles the event. The
  // copy also keeps each listener alive until the loop ends: one removed midway still hears this
  // event, and one added midway hears the next.
  for (const auto& listener : std::vector(analyticListenerList)) {
    // addAnalyticListener accepts a null pointer, so it is skipped here.
    if (!listener) continue;
    // A listener's failure is its own: the ad that reported the event goes on.
    try {
      listener->LogEvent(action, message);
    } catch (const std::exception& e) {
      engine::Log::Warning("Analytics listener failed on {}: {}", action, e.what());
    } catch (...) {
      engine::Log::Warning("Analytics listener failed on {}", action);
    }
  }
}

void MaxAdsManager::addAnalyticListener(std::shared_ptr<IAnalyticListener> listener) {
  // Duplicates are not checked: a listener added twice hears each event twice.
  analyticListenerList.push_back(std::move(listener));
}

void MaxAdsManager::removeAnalyticListener(const std::shared_ptr<IAnalyticListener>& listener) {
  auto it = std::find(analyticListenerList.begin(), analyticListenerList.end(), listener);
  // Removes the first match only, so a listener added twice must be removed twice. An unknown
  // listener changes nothing.
  if (it != analyticListenerList.end()) analyticListenerList.erase(it);
}

}  // namespace game::Quenda
