#pragma once

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/platform/AppPlatformSdk.h"

namespace testing_support {

// A scriptable app-platform SDK: every call is recorded in order, and the test decides how a
// fetch starts and ends. Install() puts a new one in place and returns it.
class FakeAppPlatformSdk : public engine::AppPlatformSdk {
 public:
  static std::shared_ptr<FakeAppPlatformSdk> Install();

  // Script.
  bool fetchStarts = true;
  engine::RemoteConfigFetchStatus status = engine::RemoteConfigFetchStatus::Success;
  std::string failureReason = "NoConfigFile";
  std::string fetchTime = "2027-01-04 12:00:00";
  std::vector<std::pair<std::string, std::string>> values;
  bool valuesThrow = false;

  // Ends the pending fetch (runs its `done`); false when none is pending.
  bool CompleteFetch();
  bool fetchPending() const { return static_cast<bool>(pending_); }

  // Record: "FetchRemoteConfig", "LastFetchStatus", "ActivateFetched", "FetchedValues", ...
  // (the readers are const, and they are recorded too).
  mutable std::vector<std::string> calls;
  std::vector<double> cacheAges;

  bool FetchRemoteConfig(double cacheAgeSeconds, std::function<void()> done) override;
  engine::RemoteConfigFetchStatus LastFetchStatus() const override;
  std::string LastFetchFailureReason() const override;
  std::string LastFetchTime() const override;
  void ActivateFetched() override;
  std::vector<std::pair<std::string, std::string>> FetchedValues() const override;

 private:
  std::function<void()> pending_;
  void Record(std::string call) const;
};

}  // namespace testing_support
