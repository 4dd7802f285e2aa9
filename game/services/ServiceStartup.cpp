/*
 * Awake sets off a delayed poll, the remote-config fetch and the connectivity loop; the poll later
 * starts the ad kit. Fetch and poll meet only in IsFirebaseInitied, which the fetch callback sets
 * without looking at its result.
 */
#include "game/services/ServiceStartup.h"

#include "engine/core/LongLived.h"
#include "game/services/Network.h"
#include "game/services/quenda/BaseQuendaManager.h"
#include "game/services/quenda/LogUtils.h"
#include "game/services/quenda/StorePref.h"

namespace game {

using Quenda::StorePref;

void ServiceStartup::Awake() {
  // A duplicate stops here, so the poll, the fetch and the network loop are not started a second
  // time.
  if (!engine::KeepFirstInstance(this, instance)) return;
  Invoke("CheckIfFirebaseHasInited", 1.0f, [this] { CheckIfFirebaseHasInited(); });
  Quenda::FirebaseRemoteConfig::FetchDataAsync([](bool) { IsFirebaseInitied = 1; });
  Network::IsAvailableLoop();
}

void ServiceStartup::CheckIfFirebaseHasInited() {
  // If the fetch never ends, the polls at 1 to 10 s see count 0 to 9 and re-arm; the one at 11 s
  // sees 10 and goes on to InitSDK.
  if (IsFirebaseInitied == 0 && count <= 9) {
    Quenda::LogUtils::Log(
        "FIREBASE TEST --> FirebaseHelper CheckIfFirebaseHasInited Firebase hasn't inited yet. "
        "Checking again in 1 sec | total time: " +
        std::to_string(count));
    ++count;
    Invoke("CheckIfFirebaseHasInited", 1.0f, [this] { CheckIfFirebaseHasInited(); });
    return;
  }
  Quenda::QuendaManager::InitSDK([](bool) {
    Quenda::LogUtils::Log("========InitSDK Callback done AdsTestMode: " +
                          StorePref::Text(StorePref::kTestAds, "false") +
                          " Debug: " + (StorePref::IsDebug() ? "True" : "False") + "=============");
  });
}

}  // namespace game
