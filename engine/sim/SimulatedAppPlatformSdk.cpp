/*
 * Plays an app-platform SDK from a local file and timers. A fetch, a dependency check and a first
 * messaging subscription each queue a callback on timers_, so answers come from a clock tick and
 * not inside the call. A fetch marks the status Pending; Finish later reads the config file,
 * settles status, reason, values and time, and runs the caller's callback last, so that callback
 * sees the new state. Analytics events skip the timers and are appended at once.
 */
#include "engine/sim/SimulatedAppPlatformSdk.h"

#include <chrono>
#include <cmath>
#include <optional>
#include <set>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/platform/Device.h"
#include "engine/platform/Files.h"
#include "engine/platform/Paths.h"
#include "engine/sim/AnalyticsFile.h"

namespace engine {
namespace {

using Values = std::vector<std::pair<std::string, std::string>>;

// The file's values, or none (logged) when it cannot be read or is not an object of string
// values with each key once.
std::optional<Values> ReadConfig(const std::filesystem::path& file) {
  std::error_code ec;
  const auto size = std::filesystem::file_size(file, ec);
  if (ec) {
    Log::Warning("SimulatedAppPlatformSdk: cannot read {}: {}", file.string(), ec.message());
    return std::nullopt;
  }
  // Checked before the read, so an oversized file is never pulled into memory. A file of exactly
  // 1048576 bytes still passes.
  if (size > SimulatedAppPlatformSdk::kMaxFileBytes) {
    Log::Warning("SimulatedAppPlatformSdk: {} is {} bytes, more than {}; not read", file.string(),
                 size, SimulatedAppPlatformSdk::kMaxFileBytes);
    return std::nullopt;
  }
  const std::optional<std::string> text = Files::ReadAllBytes(file);
  if (!text) return std::nullopt;
  // Keys of the top object, to catch one given twice (the parser would keep the last).
  std::set<std::string> seen;
  std::string repeated;
  const auto watch = [&](int depth, nlohmann::ordered_json::parse_event_t event,
                         nlohmann::ordered_json& parsed) {
    // Keys of the top object come at depth 1, those of nested objects deeper. For
    // {"a":"1","a":"2"} the second insert of a fails and a is remembered; only the first repeat is
    // kept, for the log line.
    if (event == nlohmann::ordered_json::parse_event_t::key && depth == 1 && repeated.empty() &&
        !seen.insert(parsed.get<std::string>()).second) {
      repeated = parsed.get<std::string>();
    }
    return true;
  };
  // The last argument turns exceptions off, so malformed text comes back as a discarded value.
  const auto json = nlohmann::ordered_json::parse(*text, watch, false);
  if (json.is_discarded()) {
    Log::Warning("SimulatedAppPlatformSdk: {} is not JSON", file.string());
    return std::nullopt;
  }
  if (!json.is_object()) {
    Log::Warning("SimulatedAppPlatformSdk: {} holds {}, not an object of string values",
                 file.string(), json.type_name());
    return std::nullopt;
  }
  if (!repeated.empty()) {
    Log::Warning("SimulatedAppPlatformSdk: {} gives the key '{}' more than once", file.string(),
                 repeated);
    return std::nullopt;
  }
  Values values;
  for (const auto& [key, value] : json.items()) {
    // One bad value refuses the whole file: {"a":"1","b":2} yields nothing, not just a.
    if (!value.is_string()) {
      Log::Warning("SimulatedAppPlatformSdk: {}: the value of '{}' is {}, not a string",
                   file.string(), key, value.type_name());
      return std::nullopt;
    }
    values.emplace_back(key, value.get<std::string>());
  }
  return values;
}

}  // namespace

std::filesystem::path SimulatedAppPlatformSdk::ConfigFile() {
  return DataFolder() / kConfigFileName;
}

bool SimulatedAppPlatformSdk::FetchRemoteConfig(double cacheAgeSeconds,
                                                std::function<void()> done) {
  // The age never shortens or skips a fetch; it is only checked for this log line.
  if (!std::isfinite(cacheAgeSeconds) || cacheAgeSeconds < 0.0) {
    Log::Warning("SimulatedAppPlatformSdk: cache age {} is not an age; fetching anyway",
                 cacheAgeSeconds);
  }
  status_ = RemoteConfigFetchStatus::Pending;
  timers_.After(kFetchSeconds, [this, done = std::move(done)] { Finish(done); });
  return true;
}

void SimulatedAppPlatformSdk::CheckDependencies(std::function<void(DependencyStatus)> done) {
  timers_.After(kDependencySeconds, [done = std::move(done)] {
    if (done) RunContinuation([&done] { done(DependencyStatus::Available); });
  });
}

void SimulatedAppPlatformSdk::LogEvent(const std::string& name, const std::string& parameterName,
                                       const std::string& parameterValue) {
  // Events logged while collection is off are dropped, not kept for later.
  if (!collecting_) return;
  AnalyticsFile::Append(kSdkName, name, {{parameterName, parameterValue}});
}

void SimulatedAppPlatformSdk::SubscribeMessaging(std::function<void(const PushMessage&)>,
                                                 std::function<void(const std::string&)> onToken) {
  // One registration per run, as the device has one token.
  if (subscribed_) return;
  // Set before the token is due, so a second call during the wait queues no second token; its
  // callback is never called.
  subscribed_ = true;
  timers_.After(kTokenSeconds, [onToken = std::move(onToken)] {
    const auto ticks = std::chrono::system_clock::now().time_since_epoch().count();
    const std::string token = fmt::format("sim-push-{:016x}", static_cast<uint64_t>(ticks));
    if (onToken) RunContinuation([&] { onToken(token); });
  });
}

void SimulatedAppPlatformSdk::ReportUnhandledError(const std::string& what) {
  Log::Error("SimulatedAppPlatformSdk: crash report (unhandled error): {}", what);
}

void SimulatedAppPlatformSdk::Finish(const std::function<void()>& done) {
  const auto file = ConfigFile();
  std::error_code ec;
  // The file is looked for when the timer fires, so one put there during the wait counts. An error
  // from exists reads as no file.
  if (!std::filesystem::exists(file, ec)) {
    Log::Info("SimulatedAppPlatformSdk: no {} in the data folder; remote config fetch failed",
              kConfigFileName);
    status_ = RemoteConfigFetchStatus::Failure;
    failure_ = "NoConfigFile";
  } else if (auto values = ReadConfig(file)) {
    // Replaces the whole set, so a key gone from the file is gone here too. The failure branches
    // leave values_ and fetchTime_ alone.
    values_ = std::move(*values);
    status_ = RemoteConfigFetchStatus::Success;
    failure_.clear();
    fetchTime_ = Device::NowUtcText();
    Log::Info("SimulatedAppPlatformSdk: {} values from {}", values_.size(), kConfigFileName);
  } else {
    status_ = RemoteConfigFetchStatus::Failure;
    failure_ = "BadConfigFile";
  }
  if (done) RunContinuation(done);
}

}  // namespace engine
