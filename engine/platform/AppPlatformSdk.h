#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

// The last remote-config fetch's outcome as the SDK reports it.
enum class RemoteConfigFetchStatus { Success, Failure, Pending, Unknown };

// What the SDK's dependency check found: everything it needs is there (Available), or why not.
enum class DependencyStatus {
  Available,
  UnavailableDisabled,
  UnavailableInvalid,
  UnavailableMissing,
  UnavailablePermission,
  UnavailableUpdating,
  UnavailableUpdaterequired,
  UnavailableOther,
};

// The status's name as the SDK spells it ("Available", "UnavailableMissing", ...).
std::string_view DependencyStatusName(DependencyStatus status);

// A push message as the SDK hands it over.
struct PushMessage {
  std::string from;
  std::map<std::string, std::string> data;
};

// The mobile app-platform SDK (analytics, push messaging, remote config, crash reporting). The
// game reaches the one installed with AppPlatformSdk::Current(); the app installs the local
// simulation, tests a scriptable fake.
class AppPlatformSdk {
 public:
  virtual ~AppPlatformSdk() = default;

  // Checks (and where it can, fixes) what the SDK needs on the device; `done` gets the status
  // on the main thread, through RunContinuation.
  virtual void CheckDependencies(std::function<void(DependencyStatus)> done) = 0;

  // Remote config. Starts a fetch of values no older than `cacheAgeSeconds`; `done` runs on the
  // main thread, through RunContinuation, when the fetch task has ended. Returns false when the
  // fetch could not be started (then `done` never runs).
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

  // Analytics. Events are dropped while collection is off (it starts off). Both may throw.
  virtual void SetAnalyticsCollectionEnabled(bool enabled) = 0;
  virtual void LogEvent(const std::string& name, const std::string& parameterName,
                        const std::string& parameterValue) = 0;

  // Push messaging: the callbacks run on the main thread for each message and each new token.
  // Throws when messaging cannot be set up.
  virtual void SubscribeMessaging(std::function<void(const PushMessage&)> onMessage,
                                  std::function<void(const std::string& token)> onToken) = 0;

  // Crash reporting: records an error that nothing in the game handled.
  virtual void ReportUnhandledError(const std::string& what) = 0;

  // Runs one of the SDK's main-thread continuations. What it throws does not leave here: it is
  // logged and handed to the current SDK's crash reporting.
  static void RunContinuation(const std::function<void()>& continuation);

  // The SDK the game talks to. Before one is installed (and after each run-state reset) it is
  // an inert SDK whose fetches never start, whose dependency check answers UnavailableOther at
  // once, and that drops every event.
  static AppPlatformSdk& Current();
  static void Install(std::shared_ptr<AppPlatformSdk> sdk);
};

}  // namespace engine
