#pragma once

#include <string>

#include "game/services/quenda/MaxAdsManager.h"

namespace game {

// The app-platform SDK's analytics.
class FireAnalyticUtils {
 public:
  // Sends each kit event as an event named by the action with one parameter: the message, with
  // the value "-" + message. The SDK's errors stay here.
  class FBAnalyticListenner : public Quenda::IAnalyticListener {
   public:
    void LogEvent(const std::string& action, const std::string& message) override;
  };

  // Switches collection on and registers a listener with the ad facade.
  static void Init();
  // Throws the test error "(ignore) this is a test crash".
  static void TestCrash();
};

}  // namespace game
