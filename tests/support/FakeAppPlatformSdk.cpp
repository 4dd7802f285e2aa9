/*
 * Records each SDK call by name and holds the callbacks it is given until the test completes or
 * delivers them. The fetch and dependency callbacks are used up by one delivery, while the two
 * messaging callbacks stay subscribed for any number. Overrides that can throw record the call
 * first, so an attempt shows in calls even when it leaves no other trace.
 */
#include "tests/support/FakeAppPlatformSdk.h"

namespace testing_support {

std::shared_ptr<FakeAppPlatformSdk> FakeAppPlatformSdk::Install() {
  auto sdk = std::make_shared<FakeAppPlatformSdk>();
  engine::AppPlatformSdk::Install(sdk);
  return sdk;
}

void FakeAppPlatformSdk::Record(std::string call) const { calls.push_back(std::move(call)); }

bool FakeAppPlatformSdk::CompleteFetch() {
  if (!pending_) return false;
  std::function<void()> done = std::move(pending_);
  // A moved-from std::function has an unspecified value, so only this reset makes fetchPending()
  // reliably false. It comes before the continuation runs: a callback that starts another fetch
  // then leaves its own callback pending instead of having it wiped.
  pending_ = nullptr;
  RunContinuation(done);
  return true;
}

bool FakeAppPlatformSdk::CompleteDependencyCheck() {
  if (!dependencyDone_) return false;
  auto done = std::move(dependencyDone_);
  dependencyDone_ = nullptr;
  const engine::DependencyStatus status = dependencyStatus;
  RunContinuation([&] { done(status); });
  return true;
}

bool FakeAppPlatformSdk::DeliverMessage(const engine::PushMessage& message) {
  if (!onMessage_) return false;
  // Copied rather than moved, so the subscription survives for the next message, and the running
  // handler stays alive even if it subscribes again and replaces onMessage_.
  auto onMessage = onMessage_;
  RunContinuation([&] { onMessage(message); });
  return true;
}

bool FakeAppPlatformSdk::DeliverToken(const std::string& token) {
  if (!onToken_) return false;
  auto onToken = onToken_;
  RunContinuation([&] { onToken(token); });
  return true;
}

void FakeAppPlatformSdk::CheckDependencies(std::function<void(engine::DependencyStatus)> done) {
  Record("CheckDependencies");
  // There is one slot: a second check made before the first is delivered replaces its callback,
  // which then never runs.
  dependencyDone_ = std::move(done);
}

void FakeAppPlatformSdk::SetAnalyticsCollectionEnabled(bool enabled) {
  Record("SetAnalyticsCollectionEnabled");
  // Throwing before the assignment leaves collectionEnabled as it was.
  if (collectionThrows) throw std::runtime_error("collection switch failed");
  collectionEnabled = enabled;
}

void FakeAppPlatformSdk::LogEvent(const std::string& name, const std::string& parameterName,
                                  const std::string& parameterValue) {
  Record("LogEvent");
  if (eventThrows) throw std::runtime_error("event refused");
  // With collection off the event is dropped without an error, yet the call is still in calls.
  if (collectionEnabled) events.push_back({name, parameterName, parameterValue});
}

void FakeAppPlatformSdk::SubscribeMessaging(
    std::function<void(const engine::PushMessage&)> onMessage,
    std::function<void(const std::string&)> onToken) {
  Record("SubscribeMessaging");
  // A refused subscription keeps whatever callbacks were there before, so on a new fake
  // DeliverMessage and DeliverToken go on returning false.
  if (subscribeThrows) throw std::runtime_error("messaging unavailable");
  onMessage_ = std::move(onMessage);
  onToken_ = std::move(onToken);
}

void FakeAppPlatformSdk::ReportUnhandledError(const std::string& what) {
  Record("ReportUnhandledError");
  if (crashReportThrows) throw std::runtime_error("crash reporter down");
  crashReports.push_back(what);
}

bool FakeAppPlatformSdk::FetchRemoteConfig(double cacheAgeSeconds, std::function<void()> done) {
  Record("FetchRemoteConfig");
  cacheAges.push_back(cacheAgeSeconds);
  // A refused fetch still logs its cache age, but its callback is discarded and an earlier pending
  // one is left in place.
  if (!fetchStarts) return false;
  pending_ = std::move(done);
  return true;
}

engine::RemoteConfigFetchStatus FakeAppPlatformSdk::LastFetchStatus() const {
  Record("LastFetchStatus");
  return status;
}

std::string FakeAppPlatformSdk::LastFetchFailureReason() const {
  Record("LastFetchFailureReason");
  return failureReason;
}

std::string FakeAppPlatformSdk::LastFetchTime() const {
  Record("LastFetchTime");
  return fetchTime;
}

void FakeAppPlatformSdk::ActivateFetched() { Record("ActivateFetched"); }

std::vector<std::pair<std::string, std::string>> FakeAppPlatformSdk::FetchedValues() const {
  Record("FetchedValues");
  if (valuesThrow) throw std::runtime_error("values unreadable");
  return values;
}

}  // namespace testing_support
