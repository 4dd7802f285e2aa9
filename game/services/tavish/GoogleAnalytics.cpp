/*
 * Turns reports into lists of protocol fields and sends each list as one form post. A reporter
 * checks Ready, fills an AnalyticData with the fields of its hit type and hands it to SendData,
 * which adds identity, system, custom and session fields and then gives the hit to the LogQueue or
 * starts Post on the singleton. Custom dimensions, metrics and the session mark wait in shared
 * static state until a hit picks them up, so they must be set before the report they belong to.
 * InitializeTracker has to come first, and it sends the opening hit itself.
 */
#include "game/services/tavish/GoogleAnalytics.h"

#include <fmt/format.h>

#include <random>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/platform/Device.h"
#include "engine/store/Store.h"
#include "game/services/ServiceInstance.h"
#include "game/services/quenda/KitConfig.h"
#include "game/services/quenda/StorePref.h"
#include "game/services/tavish/LogQueue.h"
#include "game/state/VornCrossGame.h"

namespace game::Tavish {
namespace {

constexpr int kMinIndex = 1;
constexpr int kMaxIndex = 200;

void Warn(std::string_view line) {
  if (GoogleAnalytics::IsLogger) engine::Log::Warning(line);
}

std::string Seconds() { return fmt::format("{}", engine::Time::realtimeSinceStartup()); }

// A random version-4 UUID: nothing in it comes from the device.
std::string NewClientId() {
  std::random_device device;
  std::mt19937_64 bits((static_cast<uint64_t>(device()) << 32) ^ device());
  // The mask clears the digit that opens the third group and the OR sets it to 4, the UUID
  // version. The next line sets the top two bits of the lower half to 10, the variant, so the
  // fourth group starts with 8, 9, a or b.
  const uint64_t high = (bits() & 0xFFFFFFFFFFFF0FFFull) | 0x0000000000004000ull;
  const uint64_t low = (bits() & 0x3FFFFFFFFFFFFFFFull) | 0x8000000000000000ull;
  return fmt::format("{:08x}-{:04x}-{:04x}-{:04x}-{:012x}", high >> 32, (high >> 16) & 0xFFFF,
                     high & 0xFFFF, low >> 48, low & 0xFFFFFFFFFFFFull);
}

}  // namespace

GoogleAnalytics& GoogleAnalytics::Instance() { return FindOrCreateService(_instance, kObjectName); }

// The flag alone is not enough: there must also be a singleton to run the sending routines.
bool GoogleAnalytics::Ready() { return initialized && _instance; }

void GoogleAnalytics::InitSDK() {
  const std::string id = Quenda::StorePref::Text(Quenda::StorePref::kGaSdkId);
  const std::string trimmed = Quenda::StorePref::Trim(id);
  // A missing id ends start-up without a warning, and so does the word "disable" with white space
  // around it. An entry of white space alone gets past this test and is refused, with a warning,
  // by InitializeTracker.
  if (id.empty() || trimmed == "disable") return;
  InitSDK(trimmed);
}

void GoogleAnalytics::InitSDK(const std::string& id) {
  Instance().InitializeTracker(id, VornCrossGame::gameName, true, true, false);
}

void GoogleAnalytics::InitSDK(const std::string& id, bool logger) {
  Instance().InitializeTracker(id, VornCrossGame::gameName, true, true, logger);
}

void GoogleAnalytics::InitSDK(const std::string& id, const std::string& applicationName,
                              bool logExceptions, bool gatherSystemInfo) {
  Instance().InitializeTracker(id, applicationName, logExceptions, gatherSystemInfo, false);
}

void GoogleAnalytics::InitializeTracker(const std::string& id, const std::string& applicationName,
                                        bool logExceptions, bool gatherSystemInfo, bool logger) {
  if (id.empty()) {
    engine::Log::Warning("No tracking code set for 'Other' platforms - hits will not be set");
    return;
  }
  // The first successful call wins: a later one changes neither the id nor the logger switch.
  if (initialized) {
    if (logger) engine::Log::Warning("GoogleAnalytics inited.");
    return;
  }
  // A collector set before this call takes precedence over the one in the kit's settings.
  if (UA_COLLECT_URL.empty()) UA_COLLECT_URL = Quenda::KitConfig::Get().gaCollectUrl;
  if (!CollectorAllowed(UA_COLLECT_URL)) {
    engine::Log::Warning("UA: collector \"{}\" is not https; hits will not be sent",
                         UA_COLLECT_URL);
    return;
  }
  // Both are set before the calls further down, because StartSessionOnNextHit tests initialized
  // and LogEvent tests Ready; set later, the session mark and the first event would be lost.
  _instance = this;
  initialized = true;
  appVersion =
      VersionPrefix(Quenda::KitConfig::Get().platform) + engine::Device::ApplicationVersion();
  autoHandleExceptionLogging(logExceptions);
  gatherSystemInformation(gatherSystemInfo);
  IsLogger = logger;
  trackingId = id;
  appName = applicationName.empty() ? VornCrossGame::gameName : applicationName;
  // The mark has to precede the event, so that the "GStart" hit is the one that carries sc=start.
  StartSessionOnNextHit();
  LogEvent("Game", "Start", "GStart", 0);
}

std::string GoogleAnalytics::VersionPrefix(int platform) {
  // The engine's platform numbers.
  switch (platform) {
    case 0:
    case 1: return "OSX-";
    case 8: return "IOS-";
    case 2:
    case 7: return "WIN-";
    case 11: return "Android-";
    case 17: return "Web-";
    default: return "unknown-";
  }
}

bool GoogleAnalytics::CollectorAllowed(const std::string& url) {
  if (url.starts_with("https://") && url.size() > 8) return true;
  // Each prefix ends in ":" or "/", so a longer host name that merely begins with "localhost" does
  // not match. An address that stops right after the host, with neither port nor slash, is refused
  // too.
  for (std::string_view loopback : {"http://127.0.0.1:", "http://127.0.0.1/", "http://localhost:",
                                    "http://localhost/", "http://[::1]:", "http://[::1]/"}) {
    if (url.starts_with(loopback)) return true;
  }
  return false;
}

std::string GoogleAnalytics::ClientId() {
  std::string id = engine::Prefs::GetString(kClientIdKey);
  // An empty entry counts as missing. Once stored, the same id is returned for every hit; clearing
  // the entry makes the install appear as a new client.
  if (id.empty()) {
    id = NewClientId();
    engine::Prefs::SetString(kClientIdKey, id);
  }
  return id;
}

void GoogleAnalytics::LogEvent(const std::string& category, const std::string& action,
                               const std::string& label, int value) {
  if (!Ready()) return;
  // A negative value drops the whole event, not just its value, and the pending one-shot
  // dimensions and session mark stay for the next hit.
  if (value < 0) {
    Warn("UA: Event value must be non-negative for logging events.");
    return;
  }
  AnalyticData data;
  data.Add("t", "event");
  // The time since start-up becomes part of the category, so "Game" sent at 12.5 seconds goes out
  // as "Game-12.5", and repeated events fall under different categories.
  data.Add("ec", category + "-" + Seconds());
  data.Add("ea", action);
  data.Add("el", label);
  data.Add("ev", std::to_string(value));
  SendData(std::move(data));
}

void GoogleAnalytics::LogEvent(const std::string& category, const std::string& action, int value) {
  LogEvent(category, action, "", value);
}

void GoogleAnalytics::LogEvent(const std::string& category) { LogEvent(category, "", "", 0); }

void GoogleAnalytics::LogAdsEvent(const std::string& message) { LogEvent("Ads", message, "", 0); }

// The level travels as the label; the event's value stays 0.
void GoogleAnalytics::Win(int level) { LogEvent("Game", "Win", std::to_string(level), 0); }

void GoogleAnalytics::Die(int level) { LogEvent("Game", "Die", std::to_string(level), 0); }

void GoogleAnalytics::LogTiming(const std::string& category, const std::string& variableName,
                                const std::string& label, int timeInMS) {
  if (!Ready()) return;
  AnalyticData data;
  data.Add("t", "timing");
  data.Add("utc", category);
  data.Add("utv", variableName);
  data.Add("utl", label);
  data.Add("utt", std::to_string(timeInMS));
  SendData(std::move(data));
}

void GoogleAnalytics::LogTiming(const std::string& category, const std::string& variableName,
                                int timeInMS) {
  LogTiming(category, variableName, "", timeInMS);
}

void GoogleAnalytics::LogScreenView(const std::string& screenName) {
  if (!Ready()) return;
  AnalyticData data;
  data.Add("t", "screenview");
  data.Add("cd", screenName);
  SendData(std::move(data));
}

void GoogleAnalytics::LogException(const std::string& desc, bool isFatal) {
  if (!Ready()) return;
  std::string text = desc;
  // A negative limit is raised to 0 first, since converted to size_t it would become huge and
  // switch the cut off.
  const size_t limit = static_cast<size_t>(std::max(0, UA_EXCEPTION_DESC_LIMIT));
  if (text.size() > limit) {
    Warn(fmt::format("UA: Exception description surpasses {} in length, truncating.", limit));
    text.resize(limit);
  }
  AnalyticData data;
  data.Add("t", "exception");
  data.Add("exd", text);
  data.Add("exf", isFatal ? "1" : "0");
  SendData(std::move(data));
}

// Guards the four methods that store an index. The Unset methods do without it, because an index
// out of range can never have been stored and erase then simply finds nothing.
bool GoogleAnalytics::IndexOk(int index, const char* what) {
  if (index >= kMinIndex && index <= kMaxIndex) return true;
  Warn(fmt::format("UA: {} index has to be between 1 and 200.", what));
  return false;
}

void GoogleAnalytics::AddDimension(int index, const std::string& value) {
  if (!Ready() || !IndexOk(index, "Dimension")) return;
  // One-shot: the value goes out with the next hit only, and a second call with the same index
  // before that hit replaces the first.
  dimensions[index] = value;
}

void GoogleAnalytics::AddMetric(int index, int value) {
  if (!Ready() || !IndexOk(index, "Metric")) return;
  metrics[index] = value;
}

void GoogleAnalytics::SetDimension(int index, const std::string& value) {
  if (!Ready() || !IndexOk(index, "Dimension")) return;
  // Persistent: the value goes out with every later hit built by SendData until UnsetDimension
  // removes it.
  setDimensions[index] = value;
}

void GoogleAnalytics::SetMetric(int index, int value) {
  if (!Ready() || !IndexOk(index, "Metric")) return;
  setMetrics[index] = value;
}

void GoogleAnalytics::UnsetDimension(int index) {
  if (!Ready()) return;
  if (setDimensions.erase(index) == 0) {
    Warn(fmt::format("UA: Set dimensions does not contain an index {} to unset.", index));
  }
}

void GoogleAnalytics::UnsetMetric(int index) {
  if (!Ready()) return;
  if (setMetrics.erase(index) == 0) {
    Warn(fmt::format("UA: Set metric does not contain an index {} to unset.", index));
  }
}

void GoogleAnalytics::StartSessionOnNextHit() {
  // Before initialisation the request is ignored rather than remembered. Start and End share one
  // variable, so the last request before a hit decides.
  if (initialized) sessionAction = SessionAction::Start;
}

void GoogleAnalytics::EndSessionOnNextHit() { sessionAction = SessionAction::End; }

void GoogleAnalytics::HandleException(const std::string& logString, const std::string& stackTrace,
                                      LogType type) {
  // Other message types are ignored. The stack trace follows the message directly, so truncation
  // in LogException cuts the trace first.
  if (type == LogType::Exception) LogException(logString + stackTrace, false);
}

void GoogleAnalytics::queueLogs(bool value) {
  _queueLogs = value;
  // Creates the queue as soon as queueing is switched on. Switching it off only redirects later
  // hits and leaves the queue object in place.
  if (value) FindOrCreateService(_logQueuer, LogQueue::kObjectName);
}

// The engine's log has no exception messages to listen to: the switch is kept for the hits'
// sake, and HandleException is what a caller with an exception hands it to.
void GoogleAnalytics::autoHandleExceptionLogging(bool value) { _autoExceptionLog = value; }

void GoogleAnalytics::gatherSystemInformation(bool value) {
  _gatherSystemInfo = value;
  if (!value) return;
  // Sizes are read once, here, and kept as text; hits go on reporting them after a resize until
  // this is called with true again.
  screenResolution = fmt::format("{}x{}", engine::Screen::width(), engine::Screen::height());
  const engine::DisplayMetrics& display = engine::Device::Display();
  viewportSize = fmt::format("{}x{}", display.widthPixels, display.heightPixels);
  // The game ships in English only and the device layer reports no language.
  systemLanguage = "English";
}

void GoogleAnalytics::SendData(AnalyticData data) {
  // Add replaces a field of the same name, so these common values win over anything a reporter has
  // put under them.
  data.Add("v", "1");
  data.Add("tid", trackingId);
  data.Add("cid", ClientId());
  data.Add("an", appName);
  data.Add("av", appVersion);
  if (_gatherSystemInfo) {
    data.Add("sr", screenResolution);
    data.Add("vp", viewportSize);
    data.Add("ul", systemLanguage);
  }
  // A one-shot value wins over a persistent one of the same index for its hit.
  for (const auto& [index, value] : dimensions) data.Add(fmt::format("cd{}", index), value);
  for (const auto& [index, value] : metrics)
    data.Add(fmt::format("cm{}", index), std::to_string(value));
  // The Contains test keeps the one-shot value. After AddDimension(3, "a") and SetDimension(3,
  // "b"), the next hit carries cd3=a and the one after it cd3=b.
  for (const auto& [index, value] : setDimensions) {
    const std::string name = fmt::format("cd{}", index);
    if (!data.Contains(name)) data.Add(name, value);
  }
  for (const auto& [index, value] : setMetrics) {
    const std::string name = fmt::format("cm{}", index);
    if (!data.Contains(name)) data.Add(name, std::to_string(value));
  }
  // Cleared once they are copied into the hit, or they would go out again with the next one. The
  // persistent maps are left alone.
  dimensions.clear();
  metrics.clear();
  if (!_uid.empty()) data.Add("uid", _uid);
  if (sessionAction == SessionAction::Start) data.Add("sc", "start");
  if (sessionAction == SessionAction::End) data.Add("sc", "end");
  // The mark is spent on this hit; left set, it would open or close a session with every hit that
  // follows.
  sessionAction = SessionAction::None;

  // An exception thrown while the hit is handed over ends here as a warning, so it does not reach
  // the game code that made the report.
  try {
    if (_queueLogs) {
      FindOrCreateService(_logQueuer, LogQueue::kObjectName).SendData(data);
    } else {
      GoogleAnalytics& self = Instance();
      self.StartCoroutine(self.Post(std::move(data)));
    }
  } catch (const std::exception& e) {
    Warn(fmt::format("UA: Google Analytics send error {}", e.what()));
  }
}

void Say(std::string_view line) {
  if (GoogleAnalytics::IsLogger) engine::Log::Info(line);
}

engine::WebRequest HitRequest(const AnalyticData& data) {
  return engine::WebRequest::Post(GoogleAnalytics::UA_COLLECT_URL, data.map);
}

// Shared by senders with different needs: one that can retry passes true to have server errors
// returned as Failed.
HitOutcome ReportReply(const engine::WebResult& result, bool serverErrorsFail) {
  const bool protocol = result.error == engine::WebErrorKind::Protocol;
  // A reply with status 503 is Failed when serverErrorsFail is set and Rejected otherwise; a 404
  // is Rejected either way. An error that is not a protocol error, where no usable reply came, is
  // Failed in both cases.
  if (!result.ok() && (!protocol || (serverErrorsFail && result.status >= 500))) {
    return HitOutcome::Failed;
  }
  if (result.status == 200) {
    Say("UA: Successfully sent Google Analytics hit.");
    return HitOutcome::Sent;
  }
  Say(fmt::format("UA: Google Analytics hit request rejected with status code {}", result.status));
  return HitOutcome::Rejected;
}

// Takes the fields by value because the routine is suspended while it waits for the reply, long
// after the caller's own copy is gone.
engine::Routine GoogleAnalytics::Post(AnalyticData data) {
  engine::WebRequest request = HitRequest(data);
  const engine::WebResult result = co_await request;
  // With false, an error status from the server counts as Rejected, which ReportReply has already
  // logged; only the remaining failures need the warning here.
  if (ReportReply(result, false) == HitOutcome::Failed) {
    const std::string error =
        result.errorText.empty() ? std::string(engine::ToString(result.error)) : result.errorText;
    Warn("UA: Google Analytics hit request failed with error " + error);
  }
}

void GoogleAnalytics::OnApplicationQuit() {
  if (!Ready()) return;
  const float seconds = engine::Time::realtimeSinceStartup();
  // Seconds become whole milliseconds, 12.5 giving 12500. This hit passes through SendData, so it
  // may be queued and takes any pending one-shot values with it.
  LogTiming("Game", "TimeSinceStartup", "GEnd", static_cast<int>(seconds * 1000.0f));
  // Sent at once, outside the queue; it names the property and the install like every hit.
  AnalyticData data;
  // Sets the session end itself and goes straight to Post, so sessionAction and the custom
  // dimensions and metrics play no part in this hit.
  data.Add("sc", "end");
  data.Add("v", "1");
  data.Add("tid", trackingId);
  data.Add("cid", ClientId());
  data.Add("t", "event");
  data.Add("ec", "Game");
  data.Add("ea", "End");
  data.Add("el", "GEnd");
  data.Add("ev", fmt::format("{}", seconds * 1000.0f));
  StartCoroutine(Post(std::move(data)));
}

}  // namespace game::Tavish
