#include "engine/core/RunState.h"
#include "engine/platform/AdMediationSdk.h"
#include "engine/platform/AppPlatformSdk.h"

namespace engine {
namespace {

class InertAdMediationSdk final : public AdMediationSdk {
 public:
  void SetTestDeviceAdvertisingIds(const std::vector<std::string>&) override {}
  void SetSdkKey(const std::string&) override {}
  void InitializeSdk() override {}
  void ShowMediationDebugger() override {}
  void LoadAd(AdKind, const std::string&) override {}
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
  bool FetchRemoteConfig(double, std::function<void()>) override { return false; }
  RemoteConfigFetchStatus LastFetchStatus() const override {
    return RemoteConfigFetchStatus::Unknown;
  }
  std::string LastFetchFailureReason() const override { return {}; }
  std::string LastFetchTime() const override { return {}; }
  void ActivateFetched() override {}
  std::vector<std::pair<std::string, std::string>> FetchedValues() const override { return {}; }
};

std::shared_ptr<AdMediationSdk>& MediationSlot() {
  static std::shared_ptr<AdMediationSdk> slot = std::make_shared<InertAdMediationSdk>();
  return slot;
}

std::shared_ptr<AppPlatformSdk>& AppPlatformSlot() {
  static std::shared_ptr<AppPlatformSdk> slot = std::make_shared<InertAppPlatformSdk>();
  return slot;
}

const RunStateReset sdkReset{RunScope::Run, [] {
                               MediationSlot() = std::make_shared<InertAdMediationSdk>();
                               AppPlatformSlot() = std::make_shared<InertAppPlatformSdk>();
                             }};

}  // namespace

AdMediationSdk& AdMediationSdk::Current() { return *MediationSlot(); }

void AdMediationSdk::Install(std::shared_ptr<AdMediationSdk> sdk) {
  MediationSlot() = sdk ? std::move(sdk) : std::make_shared<InertAdMediationSdk>();
}

AppPlatformSdk& AppPlatformSdk::Current() { return *AppPlatformSlot(); }

void AppPlatformSdk::Install(std::shared_ptr<AppPlatformSdk> sdk) {
  AppPlatformSlot() = sdk ? std::move(sdk) : std::make_shared<InertAppPlatformSdk>();
}

}  // namespace engine
