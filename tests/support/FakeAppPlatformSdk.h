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
// fetch and the dependency check end, when push messages and tokens arrive and which calls
// throw. Continuations run through AppPlatformSdk::RunContinuation, as the real SDK's do. Install()
// puts a new one in place and returns it.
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

  // The dependency check's answer, delivered when the test says.
  engine::DependencyStatus dependencyStatus = engine::DependencyStatus::Available;
  // Errors the analytics calls, the messaging set-up and the crash reporter throw.
  bool collectionThrows = false;
  bool eventThrows = false;
  bool subscribeThrows = false;
  bool crashReportThrows = false;

  // Ends the pending fetch (runs its `done`); false when none is pending.
  bool CompleteFetch();
  bool fetchPending() const { return static_cast<bool>(pending_); }
  // Delivers `dependencyStatus` to the pending check; false when none is pending.
  bool CompleteDependencyCheck();
  bool dependencyCheckPending() const { return static_cast<bool>(dependencyDone_); }
  // Push messaging: false when nothing has subscribed.
  bool DeliverMessage(const engine::PushMessage& message);
  bool DeliverToken(const std::string& token);

  // Record: "FetchRemoteConfig", "LastFetchStatus", "ActivateFetched", "FetchedValues", ...
  // (the readers are const, and they are recorded too).
  mutable std::vector<std::string> calls;
  std::vector<double> cacheAges;
  struct Event {
    std::string name;
    std::string parameterName;
    std::string parameterValue;
    bool operator==(const Event&) const = default;
  };
  // Events logged while collection was on.
  std::vector<Event> events;
  bool collectionEnabled = false;
  std::vector<std::string> crashReports;

  void CheckDependencies(std::function<void(engine::DependencyStatus)> done) override;
  bool FetchRemoteConfig(double cacheAgeSeconds, std::function<void()> done) override;
  engine::RemoteConfigFetchStatus LastFetchStatus() const override;
  std::string LastFetchFailureReason() const override;
  std::string LastFetchTime() const override;
  void ActivateFetched() override;
  std::vector<std::pair<std::string, std::string>> FetchedValues() const override;
  void SetAnalyticsCollectionEnabled(bool enabled) override;
  void LogEvent(const std::string& name, const std::string& parameterName,
                const std::string& parameterValue) override;
  void SubscribeMessaging(std::function<void(const engine::PushMessage&)> onMessage,
                          std::function<void(const std::string& token)> onToken) override;
  void ReportUnhandledError(const std::string& what) override;

 private:
  std::function<void()> pending_;
  std::function<void(engine::DependencyStatus)> dependencyDone_;
  std::function<void(const engine::PushMessage&)> onMessage_;
  std::function<void(const std::string&)> onToken_;
  void Record(std::string call) const;
};

}  // namespace testing_support
