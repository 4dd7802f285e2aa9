#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/platform/AppPlatformSdk.h"
#include "engine/sim/SimulationClock.h"

namespace engine {

// The app-platform SDK the game runs with on this machine. Its remote config answers from the
// file remote_config.json in the data folder, a JSON object of string values, read a moment
// (of real time) after the fetch starts: no file ends the fetch as a failure named
// "NoConfigFile", a file that is not such an object (or repeats a key) as "BadConfigFile".
// A failed fetch keeps the values of the last good one, as the real SDK keeps its cache.
// Its dependency check finds everything available a moment after it starts; analytics events
// go to the analytics file (AnalyticsFile) while collection is on; push messaging delivers one
// made-up token a moment after the subscription and no messages; crash reports are logged.
class SimulatedAppPlatformSdk final : public AppPlatformSdk {
 public:
  static constexpr const char* kConfigFileName = "remote_config.json";
  static constexpr double kFetchSeconds = 0.2;
  static constexpr double kDependencySeconds = 0.1;
  static constexpr double kTokenSeconds = 0.3;
  static constexpr const char* kSdkName = "app-platform";
  // A larger file is refused as bad.
  static constexpr std::uintmax_t kMaxFileBytes = 1 << 20;

  void CheckDependencies(std::function<void(DependencyStatus)> done) override;
  bool FetchRemoteConfig(double cacheAgeSeconds, std::function<void()> done) override;
  RemoteConfigFetchStatus LastFetchStatus() const override { return status_; }
  std::string LastFetchFailureReason() const override { return failure_; }
  std::string LastFetchTime() const override { return fetchTime_; }
  // The values are active as fetched: the simulation keeps one set.
  void ActivateFetched() override {}
  std::vector<std::pair<std::string, std::string>> FetchedValues() const override {
    return values_;
  }

  void SetAnalyticsCollectionEnabled(bool enabled) override { collecting_ = enabled; }
  void LogEvent(const std::string& name, const std::string& parameterName,
                const std::string& parameterValue) override;
  void SubscribeMessaging(std::function<void(const PushMessage&)> onMessage,
                          std::function<void(const std::string& token)> onToken) override;
  void ReportUnhandledError(const std::string& what) override;

  static std::filesystem::path ConfigFile();

 private:
  void Finish(const std::function<void()>& done);

  RealTimeTimers timers_;
  RemoteConfigFetchStatus status_ = RemoteConfigFetchStatus::Unknown;
  std::string failure_;
  std::string fetchTime_;
  std::vector<std::pair<std::string, std::string>> values_;
  bool collecting_ = false;
  bool subscribed_ = false;
};

}  // namespace engine
