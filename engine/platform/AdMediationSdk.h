#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"

namespace engine {

// The kinds of ad the mediation SDK serves.
enum class AdKind { AppOpen, Interstitial, Rewarded, Banner };

enum class BannerPosition { TopCenter, BottomCenter };

// A load or display failure as the SDK reports it.
struct AdError {
  int code = 0;
  std::string name;  // the code's name, for log lines
};

// The events of one kind of ad; each carries the ad unit it concerns.
struct AdEvents {
  Event<std::string> loaded;
  Event<std::string, AdError> loadFailed;
  Event<std::string, AdError> displayFailed;
  Event<std::string> displayed;
  Event<std::string> hidden;
  Event<std::string> clicked;
  Event<std::string, double> revenuePaid;
};

// The ad-mediation SDK: the only source of ads. The game reaches the one installed with
// AdMediationSdk::Current(); the app installs the local simulation, tests a scriptable fake.
// Every event is raised on the main thread, and a rewarded ad's reward before its hidden event.
class AdMediationSdk {
 public:
  virtual ~AdMediationSdk() = default;

  virtual void SetTestDeviceAdvertisingIds(const std::vector<std::string>& ids) = 0;
  virtual void SetSdkKey(const std::string& key) = 0;
  // Starts the SDK; it raises onSdkInitialized once it is ready.
  virtual void InitializeSdk() = 0;
  virtual void ShowMediationDebugger() = 0;

  // Full-screen kinds (app-open, interstitial, rewarded).
  virtual void LoadAd(AdKind kind, const std::string& unit) = 0;
  virtual bool IsAdReady(AdKind kind, const std::string& unit) = 0;
  virtual void ShowAd(AdKind kind, const std::string& unit) = 0;

  // The banner.
  virtual void CreateBanner(const std::string& unit, BannerPosition position) = 0;
  virtual void SetBannerWidth(const std::string& unit, float width) = 0;
  virtual void SetBannerExtraParameter(const std::string& unit, const std::string& key,
                                       const std::string& value) = 0;
  // Red, green, blue and alpha, each 0..1.
  virtual void SetBannerBackgroundColor(const std::string& unit, float r, float g, float b,
                                        float a) = 0;
  virtual void ShowBanner(const std::string& unit) = 0;
  virtual void HideBanner(const std::string& unit) = 0;

  Event<> onSdkInitialized;
  // The events of `kind`.
  AdEvents& Events(AdKind kind) { return events_[static_cast<int>(kind)]; }
  // A rewarded ad granted its reward: unit, label, amount.
  Event<std::string, std::string, int> onRewardedAdReceivedReward;

  // The SDK the game talks to. Before one is installed (and after each run-state reset) it is
  // an inert SDK that never starts and never has an ad.
  static AdMediationSdk& Current();
  static void Install(std::shared_ptr<AdMediationSdk> sdk);

 private:
  AdEvents events_[4];
};

}  // namespace engine
