/*
 * Handles a rating request from show call to close. A show call stores the closing action and the
 * star threshold, LoadPopup builds the pop-up, and RatePopupWasClosed runs the action. That last
 * step is also reached when the pop-up is suppressed or cannot be built, so a waiting caller is
 * released on those paths too. OpenUrl works apart from this: it reads the link setting, filters
 * it and hands it to OpenStoreLink.
 */
#include "game/services/corvel/Corvel.h"

#include <algorithm>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/LongLived.h"
#include "engine/core/RunState.h"
#include "engine/store/Store.h"
#include "engine/ui/Canvas.h"
#include "game/services/ScreenLayers.h"
#include "game/services/ServiceInstance.h"
#include "game/services/StoreLink.h"
#include "game/services/corvel/RateStar.h"
#include "game/services/quenda/KitConfig.h"
#include "game/services/quenda/StorePref.h"

namespace game::Corvel {

namespace {

// The threshold is reset with the slot, so a value set by a show call does not carry over into the
// next run.
const engine::RunStateReset instanceReset{engine::RunScope::Run, [] {
                                            Corvel::instance = {};
                                            Corvel::minStarsToSend = Corvel::kDefaultMinStars;
                                          }};

// A remote value may be anything; the log gets no more of it than this.
constexpr size_t kLoggedLinkLength = 200;

}  // namespace

engine::Ref<Corvel> Corvel::instance;
int Corvel::minStarsToSend = Corvel::kDefaultMinStars;

Corvel& Corvel::Instance() { return FindOrCreateService(instance, "Corvel"); }

void Corvel::Awake() { engine::KeepFirstInstance(this, instance); }

void Corvel::ShowRatePopup(int minStars, std::function<void()> closed) {
  // Stored before the never-show test because RatePopupWasClosed takes the action from this field.
  // It replaces an action still waiting there.
  PopupClosed = std::move(closed);
  if (RateStar::IsNeverShowPopup()) {
    engine::Log::Info("Ignore, Rate is never show");
    RatePopupWasClosed();
    return;
  }
  minStarsToSend = minStars;
  LoadPopup();
}

void Corvel::ForceShowRatePopup(int minStars, std::function<void()> closed) {
  PopupClosed = std::move(closed);
  minStarsToSend = minStars;
  LoadPopup();
}

// Sets neither threshold nor action: the pop-up uses whatever the last show call left.
void Corvel::DisplayPopup() { LoadPopup(); }

void Corvel::LoadPopup() {
  engine::Canvas* layer = InstantiateAboveAll(kTemplate, "Rate pop-up", "nothing shown");
  // A pop-up without stars could not be answered, so it is removed and treated like a missing
  // template.
  if (layer && !layer->gameObject().GetComponentInChildren<RateStar>(true)) {
    engine::Log::Warning("Rate pop-up template \"{}\" lacks its stars; nothing shown", kTemplate);
    engine::Destroy(&layer->gameObject());
    layer = nullptr;
  }
  if (!layer) RatePopupWasClosed();
}

void Corvel::RatePopupWasClosed() {
  // A second close, or one with no action given, ends here, so an action runs at most once.
  if (!PopupClosed) return;
  // Cleared first: the action may show the pop-up again with a new one.
  std::function<void()> closed = std::move(PopupClosed);
  // A moved-from std::function has an unspecified value, so it is emptied explicitly for the test
  // above to hold.
  PopupClosed = nullptr;
  closed();
}

// For the package id "com.example.game" the key is "Android_Rate_com_example_game".
std::string Corvel::StoreLinkKey() {
  std::string id = Quenda::KitConfig::Get().packageId;
  std::replace(id.begin(), id.end(), '.', '_');
  return "Android_Rate_" + id;
}

void Corvel::OpenUrl() {
  const std::string value =
      Quenda::StorePref::TrimmedText(StoreLinkKey(), Quenda::KitConfig::Get().packageId);
  // The shortened copy is for the log only; the tests and the link use the full value.
  const std::string shown = value.substr(0, kLoggedLinkLength);
  if (value.empty() || value == "disable") {
    engine::Log::Info("disable open: {}", shown);
    return;
  }
  engine::Log::Info("OpenURL from Rate iosRate: {}", shown);
  // A web address must be https: a remote setting must not send the player over plain http.
  if (StartsWithNoCase(value, "http") && !StartsWithNoCase(value, "https://")) {
    engine::Log::Warning("Rate link refused: only https addresses open ({} characters)",
                         value.size());
    return;
  }
  OpenStoreLink(value);
}

}  // namespace game::Corvel
