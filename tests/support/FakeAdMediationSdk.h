#pragma once

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/platform/AdMediationSdk.h"

namespace testing_support {

// A mediation SDK that a test drives by hand. Every call is recorded in order as one line
// ("LoadAd Interstitial unit-1"); readiness is whatever the test sets; every event is raised
// only when the test asks, for the unit the SDK last saw for that kind unless one is given.
class FakeAdMediationSdk : public engine::AdMediationSdk {
 public:
  // Installs a new fake as the current SDK and returns it.
  static std::shared_ptr<FakeAdMediationSdk> Install();

  // The calls so far, oldest first.
  const std::vector<std::string>& calls() const { return calls_; }
  // The calls but the readiness questions, which pollers ask every frame.
  std::vector<std::string> Actions() const;
  // The calls whose line starts with `prefix`.
  std::vector<std::string> CallsStartingWith(const std::string& prefix) const;
  int CountOf(const std::string& line) const;
  void ClearCalls() { calls_.clear(); }

  // Readiness of a full-screen kind, for any unit.
  void SetReady(engine::AdKind kind, bool ready) { ready_[kind] = ready; }

  // Events.
  void RaiseInitialized() { onSdkInitialized.Invoke(); }
  void RaiseLoaded(engine::AdKind kind) { Events(kind).loaded.Invoke(UnitOf(kind)); }
  void RaiseLoadFailed(engine::AdKind kind, int code = -1, std::string name = "NoFill") {
    Events(kind).loadFailed.Invoke(UnitOf(kind), engine::AdError{code, std::move(name)});
  }
  void RaiseDisplayFailed(engine::AdKind kind, int code = -23, std::string name = "Display") {
    Events(kind).displayFailed.Invoke(UnitOf(kind), engine::AdError{code, std::move(name)});
  }
  void RaiseDisplayed(engine::AdKind kind) { Events(kind).displayed.Invoke(UnitOf(kind)); }
  void RaiseHidden(engine::AdKind kind) { Events(kind).hidden.Invoke(UnitOf(kind)); }
  void RaiseClicked(engine::AdKind kind) { Events(kind).clicked.Invoke(UnitOf(kind)); }
  void RaiseRevenuePaid(engine::AdKind kind, double revenue = 0.01) {
    Events(kind).revenuePaid.Invoke(UnitOf(kind), revenue);
  }
  void RaiseReward(const std::string& label = "coins", int amount = 1) {
    onRewardedAdReceivedReward.Invoke(UnitOf(engine::AdKind::Rewarded), label, amount);
  }

  // The unit last named in a call for `kind` (empty before any).
  std::string UnitOf(engine::AdKind kind) const;

  static const char* KindName(engine::AdKind kind);

  void SetTestDeviceAdvertisingIds(const std::vector<std::string>& ids) override;
  void SetSdkKey(const std::string& key) override;
  void InitializeSdk() override;
  void ShowMediationDebugger() override;
  void LoadAd(engine::AdKind kind, const std::string& unit) override;
  bool IsAdReady(engine::AdKind kind, const std::string& unit) override;
  void ShowAd(engine::AdKind kind, const std::string& unit) override;
  void CreateBanner(const std::string& unit, engine::BannerPosition position) override;
  void SetBannerWidth(const std::string& unit, float width) override;
  void SetBannerExtraParameter(const std::string& unit, const std::string& key,
                               const std::string& value) override;
  void SetBannerBackgroundColor(const std::string& unit, float r, float g, float b,
                                float a) override;
  void ShowBanner(const std::string& unit) override;
  void HideBanner(const std::string& unit) override;

 private:
  void Record(std::string line) { calls_.push_back(std::move(line)); }
  void Saw(engine::AdKind kind, const std::string& unit) { units_[kind] = unit; }

  std::vector<std::string> calls_;
  std::map<engine::AdKind, bool> ready_;
  std::map<engine::AdKind, std::string> units_;
};

}  // namespace testing_support
