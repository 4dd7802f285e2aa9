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
  pending_ = nullptr;
  done();
  return true;
}

bool FakeAppPlatformSdk::FetchRemoteConfig(double cacheAgeSeconds, std::function<void()> done) {
  Record("FetchRemoteConfig");
  cacheAges.push_back(cacheAgeSeconds);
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
