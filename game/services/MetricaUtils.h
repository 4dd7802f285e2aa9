#pragma once

#include <string>

#include "game/services/quenda/MaxAdsManager.h"

namespace game {

// Sends each kit event to the second analytics SDK as "Ads" with "action" and, when there is
// one, "message", and asks the SDK to send at once. It has no guard of its own: the facade
// that calls listeners contains what a listener throws.
class AnalyticListenner : public Quenda::IAnalyticListener {
 public:
  void LogEvent(const std::string& action, const std::string& message) override;
};

class MetricaUtils {
 public:
  static constexpr const char* kObjectName = "AppMetrica";

  // Starts the SDK with `ApiKey` on a long-lived "AppMetrica" object and registers a listener;
  // an empty key or "disable" leaves the SDK off and registers nothing.
  static void Init(const std::string& ApiKey);
};

}  // namespace game
