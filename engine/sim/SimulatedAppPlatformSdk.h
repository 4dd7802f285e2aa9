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
class SimulatedAppPlatformSdk final : public AppPlatformSdk {
 public:
  static constexpr const char* kConfigFileName = "remote_config.json";
  static constexpr double kFetchSeconds = 0.2;
  // A larger file is refused as bad.
  static constexpr std::uintmax_t kMaxFileBytes = 1 << 20;

  bool FetchRemoteConfig(double cacheAgeSeconds, std::function<void()> done) override;
  RemoteConfigFetchStatus LastFetchStatus() const override { return status_; }
  std::string LastFetchFailureReason() const override { return failure_; }
  std::string LastFetchTime() const override { return fetchTime_; }
  // The values are active as fetched: the simulation keeps one set.
  void ActivateFetched() override {}
  std::vector<std::pair<std::string, std::string>> FetchedValues() const override {
    return values_;
  }

  static std::filesystem::path ConfigFile();

 private:
  void Finish(const std::function<void()>& done);

  RealTimeTimers timers_;
  RemoteConfigFetchStatus status_ = RemoteConfigFetchStatus::Unknown;
  std::string failure_;
  std::string fetchTime_;
  std::vector<std::pair<std::string, std::string>> values_;
};

}  // namespace engine
