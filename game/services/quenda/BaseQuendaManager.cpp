#include "game/services/quenda/BaseQuendaManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/LongLived.h"

namespace game::Quenda {

BaseQuendaManager& BaseQuendaManager::Instance() {
  if (!instance_) {
    if (BaseQuendaManager* found = engine::FindObjectOfType<BaseQuendaManager>()) {
      instance_ = found;
    } else {
      engine::GameObject* object = engine::GameObject::Create("QuendaManager");
      engine::DontDestroyOnLoad(object);
      instance_ = object->AddComponent<BaseQuendaManager>();
    }
  }
  return *instance_;
}

bool BaseQuendaManager::Exists() { return static_cast<bool>(instance_); }

void BaseQuendaManager::Awake() { engine::KeepFirstInstance(this, instance_); }

bool BaseQuendaManager::CanShowAds() { return false; }
void BaseQuendaManager::ActionInter(const std::string&, AdsCloseEventHandler callback) {
  if (callback) callback(false, false);
}
void BaseQuendaManager::ActionInterIfFetchedConfig(const std::string&,
                                                   AdsCloseEventHandler callback) {
  if (callback) callback(false, false);
}
void BaseQuendaManager::ShowInterstitial(AdsCloseEventHandler callback, bool) {
  if (callback) callback(false, false);
}
bool BaseQuendaManager::InterstitialIsReady() { return false; }
bool BaseQuendaManager::RewardVideoIsReady() { return false; }
void BaseQuendaManager::ShowRewardedVideo(AdsCloseEventHandler callback,
                                          RewardEventHandler rewardCallback, bool) {
  if (rewardCallback) rewardCallback(false, "", 0);
  if (callback) callback(false, false);
}
void BaseQuendaManager::ActionReward(AdsCloseEventHandler callback) {
  ShowRewardedVideo(std::move(callback), nullptr);
}
void BaseQuendaManager::ActionReward(AdsCloseEventHandler callback,
                                     RewardEventHandler rewardCallback) {
  ShowRewardedVideo(std::move(callback), std::move(rewardCallback));
}
void BaseQuendaManager::ShowRewardToastError(std::function<void()>) {}
void BaseQuendaManager::ShowBanner(bool) {}
void BaseQuendaManager::HideBanner() {}

}  // namespace game::Quenda
