#include "game/services/quenda/BaseQuendaManager.h"

namespace game::Quenda {

void BaseQuendaManager::SetTimeOut(int time) {
  if (time >= 0) timeOut = time;
}

void BaseQuendaManager::InitSDKKit(const std::string& url, DataEventHandler callback) {
  Instance().InitSDK(url, [callback](bool) {
    Instance().InitMaxAdsManager();
    if (callback) callback(true);
  });
}

void BaseQuendaManager::InitSDK(const std::string&, DataEventHandler callback) {
  if (callback) callback(false);
}

void BaseQuendaManager::CheckForceUpdate() {}
std::string BaseQuendaManager::Base64Encode(const std::string&) { return {}; }
engine::Routine BaseQuendaManager::Loading(std::string, DataEventHandler callback) {
  if (callback) callback(false);
  co_return;
}
engine::Routine BaseQuendaManager::IPJsonFetch() { co_return; }
void BaseQuendaManager::Paserdata(const std::string&) {}
void BaseQuendaManager::PaserFirebaseRemoteConfig(const std::string&) {}

void QuendaManager::InitSDK(DataEventHandler callback) { InitSDKKit("", std::move(callback)); }
void QuendaManager::InitSDK(const std::string& url, DataEventHandler callback) {
  InitSDKKit(url, std::move(callback));
}
void QuendaManager::InitSDK() { InitSDKKit("", nullptr); }

int CheckUpdate::TotalToUpdate() { return 10; }
std::string CheckUpdate::UrlUpdate() { return {}; }

void FirebaseRemoteConfig::FetchDataAsync(std::function<void(bool)> callback) {
  if (callback) callback(false);
}

}  // namespace game::Quenda
