#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/RunState.h"
#include "game/services/quenda/MaxAdsManager.h"

namespace game::Quenda {

// The kit start's result.
using DataEventHandler = std::function<void(bool success)>;

// The ad facade: everything in the game that wants an ad goes through it (almost always by way
// of VornAdHelper). It adds the show rules to the mediation wrapper: a level gate for
// interstitials and banners, a placement filter and a least gap for interstitials, the switches
// that count every ad as watched, and the toasts of a rewarded request that paid nothing. It
// also runs the kit's start: the launch count, the remote settings and the geo-IP lookup.
class BaseQuendaManager : public MaxAdsManager {
 public:
  // Local clock, in ticks of 100 ns, of the last interstitial handed over or counted as
  // watched; 0 = none in this run.
  int64_t lastShowInter = 0;

  // The facade: an existing one in the loaded scenes, or a new object "QuendaManager" that
  // survives scene loads.
  static BaseQuendaManager& Instance();
  // Whether one exists, without creating it.
  static bool Exists();

  // Show rules.
  bool CanShowAds();
  void ActionInter(const std::string& eventName, AdsCloseEventHandler callback);
  void ActionInterIfFetchedConfig(const std::string& eventName, AdsCloseEventHandler callback);
  void ShowInterstitial(AdsCloseEventHandler callback, bool isNext = false);
  bool InterstitialIsReady();
  bool RewardVideoIsReady();
  // InterstitialIsReady without its log lines, for a caller that asks every frame.
  bool InterstitialAvailable();
  // Every interstitial and rewarded ad counts as watched without being shown.
  static bool Bypass();
  void ShowRewardedVideo(AdsCloseEventHandler callback, RewardEventHandler rewardCallback,
                         bool isNext = false);
  void ActionReward(AdsCloseEventHandler callback);
  void ActionReward(AdsCloseEventHandler callback, RewardEventHandler rewardCallback);
  // The rewarded entry the game uses: `callback` runs only when the video granted its reward.
  void ShowRewardToastError(std::function<void()> callback);
  void ShowBanner(bool isNext = false);
  void HideBanner();

  // Kit start.
  // Seconds allowed to the settings request; 0 or less = no limit.
  inline static int timeOut = 20;
  static void SetTimeOut(int time);
  // InitSDK on the facade, then the mediation start, then callback(true) whatever the result.
  static void InitSDKKit(const std::string& url, DataEventHandler callback);
  void InitSDK(const std::string& url, DataEventHandler callback);
  static void CheckForceUpdate();
  // UTF-8 bytes in standard Base64, every "=" removed.
  static std::string Base64Encode(const std::string& plainText);
  engine::Routine Loading(std::string url, DataEventHandler callback);
  engine::Routine IPJsonFetch();
  void Paserdata(const std::string& content);
  void PaserFirebaseRemoteConfig(const std::string& content);

  void Awake() override;

  static void ResetStatics() {
    instance_.reset();
    timeOut = 20;
  }
  inline static const engine::RunStateReset runStateReset{engine::RunScope::Run, &ResetStatics};

 private:
  inline static engine::Ref<BaseQuendaManager> instance_;
};

// The kit's static entry for start-up.
class QuendaManager : public BaseQuendaManager {
 public:
  static void InitSDK(DataEventHandler callback);
  static void InitSDK(const std::string& url, DataEventHandler callback);
  static void InitSDK();
  static void ShowConsentDialog() {}
  static void IntegrateAds() {}
};

// The engine's platform number and the app's version as the settings request sends them.
struct QuendaConst {
  static int Platform();
};

struct QuendaUtils {
  static std::string Version();
  // The local clock in ticks of 100 ns.
  static int64_t NowTicks();
  // Seconds from `lastTime` (ticks) to now; negative when the clock was set back.
  static float SpentSeconds(int64_t lastTime);
  // The same against a clock reading the caller already made.
  static float SpentSeconds(int64_t lastTime, int64_t now);
};

// The second remote-settings endpoint and its period in launches.
struct CheckUpdate {
  static int TotalToUpdate();
  static std::string UrlUpdate();
};

// The app-platform SDK's own remote config.
struct FirebaseRemoteConfig {
  static void FetchDataAsync(std::function<void(bool)> callback);
};

}  // namespace game::Quenda
