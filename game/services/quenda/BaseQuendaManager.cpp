/*
 * Decides whether an ad request may go on to the mediation wrapper, and answers the caller's
 * callback itself when it may not. Interstitial requests can enter through the settings check or
 * the placement filter, and all end in ShowInterstitial, which applies the level gate, the time
 * gap, the bypass switch and the readiness check in that order. Rewarded requests meet only the
 * bypass and readiness checks here. The time of the last interstitial is the state that links one
 * request to the next.
 */
#include "game/services/quenda/BaseQuendaManager.h"

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/LongLived.h"
#include "game/services/ServiceInstance.h"
#include "game/services/ToastUtils.h"
#include "game/services/quenda/LogUtils.h"
#include "game/services/quenda/StorePref.h"

namespace game::Quenda {
namespace {

// The game never runs inside an editor, so the editor-only switch never applies.
constexpr bool kInEditor = false;

constexpr const char* kRewardNotLoaded = "Reward Ads not loaded. Please check your internet.";
constexpr const char* kWatchToTheEnd = "Please watch video ads and receive in return.";

std::string PlatformName() { return QuendaConst::Platform() == 11 ? "Android" : "Linux"; }

void BottomToast(const std::string& text) {
  ToastUtils::ShowMessage(text, ToastUtils::Position::bottom, ToastUtils::Time::twoSecond);
}

// Reports "not watched, no reward", so a caller waiting on its callback can go on after a refusal.
// An empty callback is allowed.
void Refuse(const AdsCloseEventHandler& callback) {
  if (callback) callback(false, false);
}

}  // namespace

BaseQuendaManager& BaseQuendaManager::Instance() {
  return game::FindOrCreateService(instance_, "QuendaManager");
}

bool BaseQuendaManager::Exists() { return static_cast<bool>(instance_); }

void BaseQuendaManager::Awake() { engine::KeepFirstInstance(this, instance_); }

bool BaseQuendaManager::Bypass() {
  // As kInEditor is false, the second half never counts and IsOnSoft alone decides.
  return StorePref::IsOnSoft() || (kInEditor && StorePref::IsIgnoreAdsEditor());
}

// A required level of 0 or less switches the gate off. With 5 required, level 4 is refused and
// level 5 passes.
bool BaseQuendaManager::CanShowAds() {
  const int need = StorePref::LevelShowAds();
  if (need <= 0) return true;
  const int current = StorePref::CurrentLevel();
  if (current >= need) return true;
  LogUtils::Log(
      fmt::format("======== Need level {} to show ads, current level: {} ======", need, current));
  return false;
}

bool BaseQuendaManager::InterstitialIsReady() {
  if (Bypass()) {
    LogUtils::Log(" Ignore Ready InterAds by Editor " + PlatformName());
    return true;
  }
  return MaxInterstitialIsReady();
}

bool BaseQuendaManager::InterstitialAvailable() {
  if (Bypass()) return true;
  // A disabled ad unit ends the test before the SDK is asked.
  return !isDisable(InterstitialAdUnitId) &&
         engine::AdMediationSdk::Current().IsAdReady(engine::AdKind::Interstitial,
                                                     InterstitialAdUnitId);
}

bool BaseQuendaManager::RewardVideoIsReady() {
  if (Bypass()) {
    LogUtils::Log(" Ignore Ready RewardAds by Editor " + PlatformName());
    return true;
  }
  return MaxRewardVideoIsReady();
}

void BaseQuendaManager::ActionInter(const std::string& eventName, AdsCloseEventHandler callback) {
  if (!StorePref::EventInterAccepts(eventName)) {
    LogUtils::Log("[BaseQuendaManager] disable show inter ");
    Refuse(callback);
    return;
  }
  ShowInterstitial(std::move(callback), false);
}

// Adds one more condition in front of ActionInter; the placement filter, level gate and gap still
// apply after it.
void BaseQuendaManager::ActionInterIfFetchedConfig(const std::string& eventName,
                                                   AdsCloseEventHandler callback) {
  if (!StorePref::CanShowRiskAds()) {
    LogUtils::Log("[BaseQuendaManager] disable show CanShowRiskAds ");
    Refuse(callback);
    return;
  }
  ActionInter(eventName, std::move(callback));
}

void BaseQuendaManager::ShowInterstitial(AdsCloseEventHandler callback, bool) {
  if (!CanShowAds()) {
    Refuse(callback);
    return;
  }
  // One reading of the local clock per request; the gap counts from the hand-over.
  const int64_t now = QuendaUtils::NowTicks();
  // The first interstitial of a run has no earlier one to wait for. With a gap of 30, a request
  // after 12.5 seconds is refused and one after 30 passes.
  if (lastShowInter > 0) {
    const float spent = QuendaUtils::SpentSeconds(lastShowInter, now);
    const int gap = StorePref::TimeShowAds();
    if (spent < static_cast<float>(gap)) {
      LogUtils::Log(fmt::format(
          "[BaseQuendaManager] can't show. Time: {}. Ads will show after: {} seconds", spent, gap));
      Refuse(callback);
      return;
    }
  }
  // Comes after the level gate and the gap, so a bypassed interstitial keeps the same rhythm as a
  // real one and restarts the gap too.
  if (Bypass()) {
    lastShowInter = now;
    LogUtils::Log(" Ignore Close Inter Ads by Editor " + PlatformName());
    if (callback) callback(true, false);
    return;
  }
  if (InterstitialIsReady()) {
    // Only a request that reaches the hand-over moves the clock; a refused or unloaded one leaves
    // the gap as it was, so the next try is not held back by it.
    lastShowInter = now;
    // Logged before the move below, after which the callback may no longer be tested.
    LogUtils::Log(
        fmt::format("AdsManager Interstitial show -  callback: {}", static_cast<bool>(callback)));
    MaxShowInterstitial(std::move(callback));
    LogEvent("InterShow_Success", "success");
    return;
  }
  LogUtils::Log("AdsManager Interstitial not loaded ");
  LogEvent("InterShow_Failed", "failed");
  Refuse(callback);
}

// No level gate or gap is applied here. Where this method answers by itself, rewardCallback runs
// before callback, so the reward is known by the time the close is reported.
void BaseQuendaManager::ShowRewardedVideo(AdsCloseEventHandler callback,
                                          RewardEventHandler rewardCallback, bool) {
  if (Bypass()) {
    if (rewardCallback) rewardCallback(true, "", 0);
    if (callback) callback(true, true);
    LogUtils::Log(" Ignore Close Reward Ads by Editor " + PlatformName());
    return;
  }
  if (RewardVideoIsReady()) {
    LogUtils::Log(
        fmt::format("AdsManager rewardads show -  callback: {}", static_cast<bool>(callback)));
    ShowRewardedAd(std::move(callback), std::move(rewardCallback));
    LogEvent("af_reward_ad_eligible", "success");
    return;
  }
  LogUtils::Log("AdsManager rewardads not loaded ");
  if (rewardCallback) rewardCallback(false, "", 0);
  if (callback) callback(false, false);
  LogEvent("af_reward_ad_eligible", "failed");
}

void BaseQuendaManager::ActionReward(AdsCloseEventHandler callback) {
  ShowRewardedVideo(std::move(callback), nullptr);
}

void BaseQuendaManager::ActionReward(AdsCloseEventHandler callback,
                                     RewardEventHandler rewardCallback) {
  ShowRewardedVideo(std::move(callback), std::move(rewardCallback));
}

void BaseQuendaManager::ShowRewardToastError(std::function<void()> callback) {
  // Tells the player at once when no video is loaded; `callback` is then dropped without being
  // run. With the bypass on this test passes, and the request below counts as rewarded.
  if (!RewardVideoIsReady()) {
    LogUtils::Log(" rewards Ads not loaded");
    BottomToast(kRewardNotLoaded);
    return;
  }
  ShowRewardedVideo(
      [callback = std::move(callback)](bool watched, bool gotReward) {
        LogUtils::Log(
            fmt::format("======== Reward Ads Close callback {} gotReward: {}=============", watched,
                        gotReward));
        // The close arrives as (watched, gotReward): (true, true) pays out, (false, false) shows
        // the not-loaded toast, and (true, false), a video left early, asks the player to watch to
        // the end.
        if (gotReward) {
          if (callback) callback();
        } else if (!watched) {
          // The video could not be shown after all.
          BottomToast(kRewardNotLoaded);
        } else {
          BottomToast(kWatchToTheEnd);
        }
      },
      nullptr);
}

void BaseQuendaManager::ShowBanner(bool) {
  // Banners obey the level gate but not the interstitial gap. Hiding has no gate, so a banner can
  // be taken down at any level.
  if (CanShowAds()) MaxShowBnner();
}

void BaseQuendaManager::HideBanner() { MaxHideBanner(); }

}  // namespace game::Quenda
