/*
 * Finds out whether the device is online and, in its loop, keeps the offline banner in step with
 * the answer. CheckConnection raises the generation, asks the device, then starts one TestURL
 * routine per address. The first success reports Working, while failures count availableServers
 * down until the last one reports CannotReachWebsite. The loop turns the result into LoadPopup or
 * destroyPopup.
 */
#include "game/services/ConnectionManager.h"

#include <algorithm>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/LongLived.h"
#include "engine/core/RunState.h"
#include "engine/net/WebRequest.h"
#include "engine/platform/Device.h"
#include "engine/store/Store.h"
#include "engine/ui/Canvas.h"
#include "game/services/ScreenLayers.h"
#include "game/services/quenda/KitConfig.h"

namespace game::InternetAvailability {

namespace {

const engine::RunStateReset instanceReset{engine::RunScope::Run,
                                          [] { ConnectionManager::instance = {}; }};

constexpr float kFirstCheckDelay = 3.0f;
constexpr float kDefaultRepeatTime = 5.0f;
// A request may take this share of the check period.
constexpr float kRequestShareOfPeriod = 0.8f;

}  // namespace

engine::Ref<ConnectionManager> ConnectionManager::instance;

ConnectionManager& ConnectionManager::Instance() {
  if (!instance) {
    engine::GameObject* object = engine::GameObject::Create("ConnectionManager");
    engine::DontDestroyOnLoad(object);
    instance = object->AddComponent<ConnectionManager>();
  }
  return *instance;
}

void ConnectionManager::Awake() {
  // A manager that is not the first stops here and takes no addresses.
  if (!engine::KeepFirstInstance(this, instance)) return;
  if (websitesToPing.empty()) websitesToPing = Quenda::KitConfig::Get().websitesToPing;
}

void ConnectionManager::CheckConnectionLoop() {
  // A positive loopPeriod_ doubles as the running flag, so a second call does not schedule another
  // repeating check.
  if (loopPeriod_ > 0.0f) {
    engine::Log::Info("The connectivity check is already running");
    return;
  }
  loopPeriod_ = repeatTime;
  // Written as a negation so that NaN is replaced too, not just zero and negative periods.
  if (!(loopPeriod_ > 0.0f)) {
    engine::Log::Warning("Connectivity check period {} s is not positive; checking every {} s",
                         repeatTime, kDefaultRepeatTime);
    loopPeriod_ = kDefaultRepeatTime;
  }
  InvokeRepeating("CheckConnectionAvai", kFirstCheckDelay, loopPeriod_,
                  [this] { CheckConnectionAvai(); });
}

void ConnectionManager::CheckConnectionAvai() {
  // A web answer can arrive after this object is gone; the Ref then tests false and the result is
  // dropped.
  engine::Ref<ConnectionManager> self(this);
  CheckConnection([self](ConnectionResult result) {
    if (!self) return;
    if (result == ConnectionResult::Working) {
      self->destroyPopup();
    } else {
      self->LoadPopup();
    }
  });
}

void ConnectionManager::CheckConnection(Done done) {
  // Raised before the early returns, so even a check that ends at once makes older requests'
  // answers stale.
  const uint64_t check = ++generation_;
  if (engine::Device::Reachability() == engine::NetworkReachability::NotReachable) {
    if (done) done(ConnectionResult::NetorkCardDisabled);
    return;
  }
  if (engine::Prefs::GetString("CHECK_INTERNET_URL", "true") == "false") return;
  if (websitesToPing.empty()) {
    engine::Log::Warning("No connectivity test addresses are set; the web test is skipped");
    return;
  }
  // Set before the loop because a refused routine reports through ConnectionFailed at once and
  // counts this down.
  availableServers = static_cast<int>(websitesToPing.size());
  for (const std::string& url : websitesToPing) {
    // A routine refused (inactive object) would leave its answer owed for good.
    if (!StartCoroutine(TestURL(url, done, check))) ConnectionFailed(done, check);
  }
}

engine::Routine ConnectionManager::TestURL(std::string url, Done done, uint64_t check) {
  engine::WebRequest request = engine::WebRequest::Get(std::move(url));
  request.timeout(RequestTimeLimit());
  const engine::WebResult result = co_await request;
  if (check != generation_) co_return;  // a newer check has begun
  if (result.ok() && result.errorText.empty()) {
    // The first answer decides; the other requests of this check are no longer needed.
    StopAllCoroutines();
    if (done) done(ConnectionResult::Working);
    co_return;
  }
  ConnectionFailed(done, check);
}

void ConnectionManager::ConnectionFailed(const Done& done, uint64_t check) {
  // With two addresses the count goes 2, 1, 0, and only the second failure calls done; an outdated
  // check must not touch the new count.
  if (check != generation_ || availableServers <= 0) return;
  if (--availableServers == 0 && done) done(ConnectionResult::CannotReachWebsite);
}

float ConnectionManager::RequestTimeLimit() const {
  // The running loop's period wins over repeatTime, which may have changed since; 5 s gives a
  // limit of 4 s.
  const float period = loopPeriod_ > 0.0f  ? loopPeriod_
                       : repeatTime > 0.0f ? repeatTime
                                           : kDefaultRepeatTime;
  return std::max(period * kRequestShareOfPeriod, 0.01f);
}

void ConnectionManager::LoadPopup() {
  // Removes the banner of the previous failed check, so repeated failures do not stack banners.
  destroyPopup();
  if (engine::Canvas* layer =
          InstantiateAboveAll(kBannerTemplate, "Banner", "no offline banner shown")) {
    internetPopupCanvas = &layer->gameObject();
  }
}

void ConnectionManager::destroyPopup() {
  if (!internetPopupCanvas) return;
  engine::Destroy(internetPopupCanvas.get());
  internetPopupCanvas = {};
}

}  // namespace game::InternetAvailability
