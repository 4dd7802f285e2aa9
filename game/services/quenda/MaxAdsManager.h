#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/RunState.h"
#include "engine/platform/AdMediationSdk.h"

namespace game::Quenda {

// Called once when an interstitial or rewarded ad closes or cannot be shown.
using AdsCloseEventHandler = std::function<void(bool watched, bool gotReward)>;
// Called once when a rewarded ad grants its reward or cannot be shown.
using RewardEventHandler = std::function<void(bool success, const std::string& type, int amount)>;

// Where the kit reports its ad events: pairs of an action and a message.
class IAnalyticListener {
 public:
  virtual ~IAnalyticListener() = default;
  virtual void LogEvent(const std::string& action, const std::string& message) = 0;
};

// The wrapper of the ad-mediation SDK (engine::AdMediationSdk::Current()): it starts the SDK
// from the kit settings and keeps one ad of each kind loaded, retrying failed loads with a
// growing delay in game time and reloading after every show. It holds at most one pending close
// callback and one pending reward callback. Base of the ad facade; both live on the facade's
// one object, which survives scene loads.
class MaxAdsManager : public engine::Behaviour {
 public:
  std::string InterstitialAdUnitId, RewardedAdUnitId, BannerAdUnitId, AppOpenAdUnitId;
  bool isBannerShowing = false;
  bool isBannerLoaded = false;
  int interstitialRetryAttempt = 0;
  int rewardedRetryAttempt = 0;
  AdsCloseEventHandler adsCloseEventHandler;
  RewardEventHandler rewardEventHandler;
  bool gotReward = false;
  std::vector<std::shared_ptr<IAnalyticListener>> analyticListenerList;

  // An app-open ad has loaded in this run.
  inline static bool INITED = false;
  // The launch app-open ad was shown or the splash completed: a newly loaded app-open ad now
  // waits for a resume.
  inline static bool isshowdedFirst = false;
  // No app-open ad is coming in this run's launch: the kit found its app-open ad off or its
  // unit blank, or the load failed. The splash then stops waiting for one.
  inline static bool openAdsUnavailable = false;

  // Reads the settings and starts the SDK; once per run, from the kit start.
  void InitMaxAdsManager();

  void MaxShowInterstitial(AdsCloseEventHandler callback);
  bool MaxInterstitialIsReady();
  void ShowRewardedAd(AdsCloseEventHandler callback, RewardEventHandler rewardCallback);
  bool MaxRewardVideoIsReady();
  void MaxShowBnner();
  void MaxHideBanner();

  // The app-open ad.
  void ShowAdIfReady();
  void LoadAds();
  bool isActiveAds();
  // The least launch count for app-open ads ("MAX_OPENADS_ENABLE").
  static int OpenAdsEnable();

  void LoadInterstitial();
  void LoadRewardedAd();

  // Reports an event to every registered listener, in registration order.
  void LogEvent(const std::string& action, const std::string& message);
  void addAnalyticListener(std::shared_ptr<IAnalyticListener> listener);
  void removeAnalyticListener(const std::shared_ptr<IAnalyticListener>& listener);

  // A resume shows an app-open ad when "MAX_OPENADS_STATE" reads "true".
  void OnApplicationPause(bool paused) override;

  static void ResetStatics() {
    INITED = false;
    isshowdedFirst = false;
    openAdsUnavailable = false;
  }
  inline static const engine::RunStateReset runStateReset{engine::RunScope::Run, &ResetStatics};

 protected:
  // An id or key that is empty or "disable".
  static bool isDisable(const std::string& id);

 private:
  void OnSdkInitialized();
  void initOpenAds();
  void InitializeInterstitialAds();
  void InitializeRewardedAds();
  void InitializeBannerAds();
  // Hands the pending callbacks over, clearing their slots first, so that each runs at most
  // once even when it starts the next show.
  void AnswerClose(bool watched, bool reward);
  void AnswerReward(bool success, const std::string& type, int amount);

  // The SDK events are subscribed once per kind; the subscriptions end with this component.
  bool subscribedInit_ = false, subscribedOpen_ = false, subscribedInter_ = false,
       subscribedReward_ = false, subscribedBanner_ = false;
};

}  // namespace game::Quenda
