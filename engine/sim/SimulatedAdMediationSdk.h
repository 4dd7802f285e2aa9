#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Math.h"
#include "engine/platform/AdMediationSdk.h"
#include "engine/sim/SimulationClock.h"

namespace engine {

class Text;

// The mediation SDK the game runs with on this machine: no network, no real ads. It starts a
// moment after InitializeSdk; a full-screen ad loads a moment after LoadAd and shows as an
// overlay above everything (the kind of ad, a countdown, a close button once the countdown
// ends; a rewarded ad also has a skip button before its end and pays only when watched to the
// end). While the overlay shows the game is held (World::HoldGame), as a real full-screen ad
// holds the app. The banner is a strip at the top or bottom centre while shown. All waits are
// real time; every event is raised on the main thread from the world's frame.
class SimulatedAdMediationSdk final : public AdMediationSdk {
 public:
  static constexpr double kStartSeconds = 0.5;
  static constexpr double kLoadSeconds = 1.0;
  static constexpr double kShortAdSeconds = 5.0;      // app-open and interstitial
  static constexpr double kRewardedAdSeconds = 15.0;  // rewarded
  static constexpr float kBannerWidth = 320.0f;
  static constexpr float kBannerHeight = 50.0f;
  // Above every screen of the game; the banner just under the full-screen ads.
  static constexpr int kOverlaySortingOrder = 32000;
  static constexpr int kBannerSortingOrder = 31000;
  // The reward of every rewarded ad.
  static constexpr const char* kRewardLabel = "coins";
  static constexpr int kRewardAmount = 1;

  // The error codes the simulation raises (the code's name goes with each).
  static constexpr int kErrorInvalidUnit = -5603;
  static constexpr int kErrorNotReady = -24;
  static constexpr int kErrorAlreadyShowing = -23;

  SimulatedAdMediationSdk();
  ~SimulatedAdMediationSdk() override;

  void SetTestDeviceAdvertisingIds(const std::vector<std::string>& ids) override;
  void SetSdkKey(const std::string& key) override;
  void InitializeSdk() override;
  void ShowMediationDebugger() override;

  void LoadAd(AdKind kind, const std::string& unit) override;
  bool IsAdReady(AdKind kind, const std::string& unit) override;
  void ShowAd(AdKind kind, const std::string& unit) override;

  void CreateBanner(const std::string& unit, BannerPosition position) override;
  void SetBannerWidth(const std::string& unit, float width) override;
  void SetBannerExtraParameter(const std::string& unit, const std::string& key,
                               const std::string& value) override;
  void SetBannerBackgroundColor(const std::string& unit, float r, float g, float b,
                                float a) override;
  void ShowBanner(const std::string& unit) override;
  void HideBanner(const std::string& unit) override;

  bool initialized() const { return initialized_; }
  // A full-screen ad is on screen.
  bool showing() const;
  // The banner's strip on screen for `unit`, or none.
  GameObject* BannerStrip(const std::string& unit) const;

 private:
  struct Shown {
    AdKind kind;
    std::string unit;
    double left = 0.0;
    bool watched = false;
    uint64_t holdClock = 0;  // the clock of the world this ad holds
    Ref<GameObject> overlay;
    Ref<Text> countdown;
    Ref<GameObject> closeButton;
    Ref<GameObject> skipButton;
  };
  struct Banner {
    BannerPosition position = BannerPosition::BottomCenter;
    float width = kBannerWidth;
    Color color{0.1f, 0.1f, 0.1f, 1.0f};
    bool created = false;
    bool loaded = false;
    bool shown = false;
    Ref<GameObject> strip;
    Ref<GameObject> creative;
    Ref<Text> label;
  };

  void Tick(double elapsed);
  void BuildOverlay(Shown& shown);
  void Close(bool skipped);
  void ReleaseHold(const Shown& shown);
  void RefreshBanner(Banner& banner);
  // A created banner, or none with a debug line.
  Banner* FindBanner(const std::string& unit, const char* call);
  // The record a banner setting goes to, created or not.
  Banner* Settings(const std::string& unit, const char* call);
  void UpdateCountdown();

  RealTimeTimers timers_;
  bool starting_ = false;
  bool initialized_ = false;
  std::map<std::pair<AdKind, std::string>, bool> loading_;  // true: loaded
  std::map<std::string, Banner> banners_;
  std::unique_ptr<Shown> shown_;
};

}  // namespace engine
