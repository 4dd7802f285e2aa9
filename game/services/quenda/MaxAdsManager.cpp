#include "game/services/quenda/MaxAdsManager.h"

#include <algorithm>

namespace game::Quenda {

void MaxAdsManager::InitMaxAdsManager() {}
void MaxAdsManager::MaxShowInterstitial(AdsCloseEventHandler callback) {
  if (callback) callback(false, false);
}
bool MaxAdsManager::MaxInterstitialIsReady() { return false; }
void MaxAdsManager::ShowRewardedAd(AdsCloseEventHandler callback,
                                   RewardEventHandler rewardCallback) {
  if (rewardCallback) rewardCallback(false, "", 0);
  if (callback) callback(false, false);
}
bool MaxAdsManager::MaxRewardVideoIsReady() { return false; }
void MaxAdsManager::MaxShowBnner() {}
void MaxAdsManager::MaxHideBanner() {}
void MaxAdsManager::ShowAdIfReady() {}
void MaxAdsManager::LoadAds() {}
bool MaxAdsManager::isActiveAds() { return false; }
int MaxAdsManager::OpenAdsEnable() { return 0; }
void MaxAdsManager::LoadInterstitial() {}
void MaxAdsManager::LoadRewardedAd() {}

void MaxAdsManager::LogEvent(const std::string& action, const std::string& message) {
  for (const auto& listener : std::vector(analyticListenerList)) {
    if (listener) listener->LogEvent(action, message);
  }
}

void MaxAdsManager::addAnalyticListener(std::shared_ptr<IAnalyticListener> listener) {
  analyticListenerList.push_back(std::move(listener));
}

void MaxAdsManager::removeAnalyticListener(const std::shared_ptr<IAnalyticListener>& listener) {
  auto it = std::find(analyticListenerList.begin(), analyticListenerList.end(), listener);
  if (it != analyticListenerList.end()) analyticListenerList.erase(it);
}

void MaxAdsManager::OnApplicationPause(bool) {}
void MaxAdsManager::OnDestroy() {}

}  // namespace game::Quenda
