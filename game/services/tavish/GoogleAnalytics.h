#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/net/WebRequest.h"
#include "game/services/tavish/AnalyticData.h"

namespace game::Tavish {

class LogQueue;

enum class SessionAction { None = 0, Start = 1, End = 2 };
// The kinds of engine log message HandleException is handed.
enum class LogType { Error, Assert, Warning, Log, Exception };

// A measurement-protocol client: events, timings, screen views and exceptions posted as form
// hits to the collector. Nothing in the game initialises it, and every report does nothing
// until it is, so it stays silent. Hits go over https only (a loopback collector aside, for
// local testing), carry a random per-install client id instead of anything of the device, and
// each reply is awaited by a routine on the long-lived singleton.
class GoogleAnalytics : public engine::Behaviour {
 public:
  static constexpr const char* kObjectName = "GoogleAnalytics";
  // Where the per-install client id is kept.
  static constexpr const char* kClientIdKey = "GA_CLIENT_ID";

  inline static std::string trackingId;
  inline static std::string appName;
  inline static std::string appVersion;
  inline static std::string screenResolution;
  inline static std::string viewportSize;
  inline static std::string systemLanguage;
  inline static std::map<int, std::string> dimensions;
  inline static std::map<int, int> metrics;
  inline static std::map<int, std::string> setDimensions;
  inline static std::map<int, int> setMetrics;
  inline static SessionAction sessionAction = SessionAction::None;
  // The collector; taken from the game's service settings at initialisation when empty.
  inline static std::string UA_COLLECT_URL;
  inline static int UA_EXCEPTION_DESC_LIMIT = 150;
  inline static engine::Ref<GoogleAnalytics> _instance;
  inline static bool IsLogger = false;
  inline static bool _autoExceptionLog = false;
  inline static bool _gatherSystemInfo = false;
  inline static bool initialized = false;
  inline static std::string _uid;
  inline static bool _queueLogs = false;
  inline static engine::Ref<LogQueue> _logQueuer;

  static GoogleAnalytics& Instance();

  // Start-up.
  static void InitSDK();
  static void InitSDK(const std::string& trackingId);
  static void InitSDK(const std::string& trackingId, bool logger);
  static void InitSDK(const std::string& trackingId, const std::string& applicationName,
                      bool logExceptions, bool gatherSystemInfo);
  void InitializeTracker(const std::string& trackingId, const std::string& applicationName,
                         bool logExceptions, bool gatherSystemInfo, bool logger);

  // Reporting; each does nothing before initialisation.
  static void LogEvent(const std::string& category, const std::string& action,
                       const std::string& label, int value);
  static void LogEvent(const std::string& category, const std::string& action, int value);
  static void LogEvent(const std::string& category);
  static void LogAdsEvent(const std::string& message);
  static void Win(int level);
  static void Die(int level);
  static void LogTiming(const std::string& category, const std::string& variableName,
                        const std::string& label, int timeInMS);
  static void LogTiming(const std::string& category, const std::string& variableName, int timeInMS);
  static void LogScreenView(const std::string& screenName);
  static void LogException(const std::string& desc, bool isFatal);
  static void AddDimension(int index, const std::string& value);
  static void AddMetric(int index, int value);
  static void SetDimension(int index, const std::string& value);
  static void SetMetric(int index, int value);
  static void UnsetDimension(int index);
  static void UnsetMetric(int index);
  static void StartSessionOnNextHit();
  static void EndSessionOnNextHit();
  static void HandleException(const std::string& logString, const std::string& stackTrace,
                              LogType type);

  static const std::string& userId() { return _uid; }
  static void userId(const std::string& value) { _uid = value; }
  static bool queueLogs() { return _queueLogs; }
  static void queueLogs(bool value);
  static bool autoHandleExceptionLogging() { return _autoExceptionLog; }
  static void autoHandleExceptionLogging(bool value);
  static bool gatherSystemInformation() { return _gatherSystemInfo; }
  static void gatherSystemInformation(bool value);

  // The platform part of `av`.
  static std::string VersionPrefix(int platform);
  // Whether hits may go to `url`: https, or plain http to this machine.
  static bool CollectorAllowed(const std::string& url);
  // The per-install client id, made and stored on first use.
  static std::string ClientId();

  void OnApplicationQuit() override;

  // Posts `data` once and logs the reply; the queue does its own sends. A member, not static:
  // clang 14 cannot assemble a static routine under the fuzz build's function checks.
  engine::Routine Post(AnalyticData data);

 private:
  static bool Ready();
  static void SendData(AnalyticData data);
  static bool IndexOk(int index, const char* what);
};

}  // namespace game::Tavish

#include "engine/core/RunState.h"

namespace game::Tavish {

inline const engine::RunStateReset googleAnalyticsReset{
    engine::RunScope::Run, [] {
      GoogleAnalytics::trackingId.clear();
      GoogleAnalytics::appName.clear();
      GoogleAnalytics::appVersion.clear();
      GoogleAnalytics::screenResolution.clear();
      GoogleAnalytics::viewportSize.clear();
      GoogleAnalytics::systemLanguage.clear();
      GoogleAnalytics::dimensions.clear();
      GoogleAnalytics::metrics.clear();
      GoogleAnalytics::setDimensions.clear();
      GoogleAnalytics::setMetrics.clear();
      GoogleAnalytics::sessionAction = SessionAction::None;
      GoogleAnalytics::UA_COLLECT_URL.clear();
      GoogleAnalytics::UA_EXCEPTION_DESC_LIMIT = 150;
      GoogleAnalytics::_instance = {};
      GoogleAnalytics::IsLogger = false;
      GoogleAnalytics::_autoExceptionLog = false;
      GoogleAnalytics::_gatherSystemInfo = false;
      GoogleAnalytics::initialized = false;
      GoogleAnalytics::_uid.clear();
      GoogleAnalytics::_queueLogs = false;
      GoogleAnalytics::_logQueuer = {};
    }};

// How a hit's reply went: sent, refused for good, or worth sending again.
enum class HitOutcome { Sent, Rejected, Failed };
// Logs the reply (when the logger is on) and classifies it; a failure is logged by the caller,
// which knows whether it queues the hit.
HitOutcome ReportReply(const engine::WebResult& result, bool queued);
// Logs `line` when the logger is on.
void Say(std::string_view line);
// The hit's fields as a form post to the collector.
engine::WebRequest HitRequest(const AnalyticData& data);

}  // namespace game::Tavish
