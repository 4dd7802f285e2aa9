#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace engine {

// The last remote-config fetch's outcome as the SDK reports it.
enum class RemoteConfigFetchStatus { Success, Failure, Pending, Unknown };

// The mobile app-platform SDK (analytics, push messaging, remote config). The game reaches the
// one installed with AppPlatformSdk::Current(); the app installs the local simulation, tests a
// scriptable fake.
class AppPlatformSdk {
 public:
  virtual ~AppPlatformSdk() = default;

  // Remote config. Starts a fetch of values no older than `cacheAgeSeconds`; `done` runs on the
  // main thread when the fetch task has ended. Returns false when the fetch could not be started
  // (then `done` never runs).
  virtual bool FetchRemoteConfig(double cacheAgeSeconds, std::function<void()> done) = 0;
  virtual RemoteConfigFetchStatus LastFetchStatus() const = 0;
  // The reason's name of a failed fetch.
  virtual std::string LastFetchFailureReason() const = 0;
  // When the last successful fetch ended, as text.
  virtual std::string LastFetchTime() const = 0;
  // Makes the fetched values the active ones (asynchronous; nothing waits for it).
  virtual void ActivateFetched() = 0;
  // Every fetched key with its value as text, in the SDK's order. Throws when the values cannot
  // be read.
  virtual std::vector<std::pair<std::string, std::string>> FetchedValues() const = 0;

  // The SDK the game talks to. Before one is installed (and after each run-state reset) it is
  // an inert SDK whose fetches never start.
  static AppPlatformSdk& Current();
  static void Install(std::shared_ptr<AppPlatformSdk> sdk);
};

}  // namespace engine
