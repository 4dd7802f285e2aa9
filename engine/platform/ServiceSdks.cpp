/*
 * Keeps one shared slot for each of three service SDK interfaces and fills it with a do-nothing
 * implementation until a real one is installed. Callers reach the SDK through Current(), so they
 * need no null check and run unchanged when no service is present. Install swaps the object in a
 * slot, and the run-scope reset puts the inert ones back. RunContinuation is the guard for
 * app-platform callbacks: an exception thrown by one ends in the log and in the current SDK's
 * error report.
 */
#include <exception>

#include "engine/core/Log.h"
#include "engine/core/RunState.h"
#include "engine/platform/AdMediationSdk.h"
#include "engine/platform/AppPlatformSdk.h"
#include "engine/platform/MetricaSdk.h"

namespace engine {
namespace {

class InertAdMediationSdk final : public AdMediationSdk {
 public:
  void SetTestDeviceAdvertisingIds(const std::vector<std::string>&) override {}
  void SetSdkKey(const std::string&) override {}
  void InitializeSdk() override {}
  void ShowMediationDebugger() override {}
  void LoadAd(AdKind, const std::string&) override {}
  // Stays false even after LoadAd, so a caller that waits for an ad needs a way on without one.
  bool IsAdReady(AdKind, const std::string&) override { return false; }
  void ShowAd(AdKind, const std::string&) override {}
  void CreateBanner(const std::string&, BannerPosition) override {}
  void SetBannerWidth(const std::string&, float) override {}
  void SetBannerExtraParameter(const std::string&, const std::string&,
                               const std::string&) override {}
  void SetBannerBackgroundColor(const std::string&, float, float, float, float) override {}
  void ShowBanner(const std::string&) override {}
  void HideBanner(const std::string&) override {}
};

class InertAppPlatformSdk final : public AppPlatformSdk {
 public:
  // Answers before returning, so the caller's callback runs inside this call; that is also why
  // capturing `done` by reference is enough.
  void CheckDependencies(std::function<void(DependencyStatus)> done) override {
    if (done) RunContinuation([&done] { done(DependencyStatus::UnavailableOther); });
  }
  // The callback is dropped uncalled; the false result is the caller's only sign that no fetch
  // began.
  bool FetchRemoteConfig(double, std::function<void()>) override { return false; }
  RemoteConfigFetchStatus LastFetchStatus() const override {
    return RemoteConfigFetchStatus::Unknown;
  }
  std::string LastFetchFailureReason() const override { return {}; }
  std::string LastFetchTime() const override { return {}; }
  void ActivateFetched() override {}
  std::vector<std::pair<std::string, std::string>> FetchedValues() const override { return {}; }
  void SetAnalyticsCollectionEnabled(bool) override {}
  void LogEvent(const std::string&, const std::string&, const std::string&) override {}
  void SubscribeMessaging(std::function<void(const PushMessage&)>,
                          std::function<void(const std::string&)>) override {}
  void ReportUnhandledError(const std::string&) override {}
};

// Events are dropped, not queued: an SDK installed later does not receive them.
class InertMetricaSdk final : public MetricaSdk {
 public:
  void Activate(const std::string&) override {}
  void ReportEvent(const std::string&, const std::map<std::string, std::string>&) override {}
  void SendEventsBuffer() override {}
};

// The slot is built on first use, so it is ready even for a call made during static
// initialisation.
std::shared_ptr<AdMediationSdk>& MediationSlot() {
  static std::shared_ptr<AdMediationSdk> slot = std::make_shared<InertAdMediationSdk>();
  return slot;
}

std::shared_ptr<AppPlatformSdk>& AppPlatformSlot() {
  static std::shared_ptr<AppPlatformSdk> slot = std::make_shared<InertAppPlatformSdk>();
  return slot;
}

std::shared_ptr<MetricaSdk>& MetricaSlot() {
  static std::shared_ptr<MetricaSdk> slot = std::make_shared<InertMetricaSdk>();
  return slot;
}

const RunStateReset sdkReset{RunScope::Run, [] {
                               MediationSlot() = std::make_shared<InertAdMediationSdk>();
                               AppPlatformSlot() = std::make_shared<InertAppPlatformSdk>();
                               MetricaSlot() = std::make_shared<InertMetricaSdk>();
                             }};

}  // namespace

// The reference lasts only while something owns the object. Install or the reset can release it,
// so fetch it again instead of storing it.
AdMediationSdk& AdMediationSdk::Current() { return *MediationSlot(); }

void AdMediationSdk::Install(std::shared_ptr<AdMediationSdk> sdk) {
  // Null selects the inert object, which keeps the slot non-empty for the dereference in
  // Current().
  MediationSlot() = sdk ? std::move(sdk) : std::make_shared<InertAdMediationSdk>();
}

AppPlatformSdk& AppPlatformSdk::Current() { return *AppPlatformSlot(); }

void AppPlatformSdk::Install(std::shared_ptr<AppPlatformSdk> sdk) {
  AppPlatformSlot() = sdk ? std::move(sdk) : std::make_shared<InertAppPlatformSdk>();
}

std::string_view DependencyStatusName(DependencyStatus status) {
  switch (status) {
    case DependencyStatus::Available: return "Available";
    case DependencyStatus::UnavailableDisabled: return "UnavailableDisabled";
    case DependencyStatus::UnavailableInvalid: return "UnavailableInvalid";
    case DependencyStatus::UnavailableMissing: return "UnavailableMissing";
    case DependencyStatus::UnavailablePermission: return "UnavailablePermission";
    case DependencyStatus::UnavailableUpdating: return "UnavailableUpdating";
    case DependencyStatus::UnavailableUpdaterequired: return "UnavailableUpdaterequired";
    case DependencyStatus::UnavailableOther: return "UnavailableOther";
  }
  // Reached only by a value outside the enumerators, such as one cast from an integer.
  return "UnavailableOther";
}

void AppPlatformSdk::RunContinuation(const std::function<void()>& continuation) {
  if (!continuation) return;
  // Holds a copy of the message, since the exception is gone once its handler ends and the
  // reporting comes after that.
  std::string what;
  try {
    continuation();
    return;
  } catch (const std::exception& e) {
    what = e.what();
  } catch (...) {
    what = "unknown error";
  }
  Log::Error("Unhandled error in an app-platform SDK continuation: {}", what);
  // The crash reporter itself must not end the frame either.
  try {
    // Looked up only now, so if the continuation installed another SDK before throwing, that one
    // gets the report.
    Current().ReportUnhandledError(what);
  } catch (...) {
    Log::Error("The app-platform SDK's crash reporting failed");
  }
}

MetricaSdk& MetricaSdk::Current() { return *MetricaSlot(); }

void MetricaSdk::Install(std::shared_ptr<MetricaSdk> sdk) {
  MetricaSlot() = sdk ? std::move(sdk) : std::make_shared<InertMetricaSdk>();
}

}  // namespace engine
