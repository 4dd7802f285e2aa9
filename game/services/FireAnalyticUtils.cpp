/*
 * Connects the ad facade's events to the app-platform SDK. Init switches collection on and
 * registers the listener, whose LogEvent then forwards events and keeps SDK exceptions from
 * reaching the code that logged them.
 */
#include "game/services/FireAnalyticUtils.h"

#include <memory>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/platform/AppPlatformSdk.h"
#include "game/services/quenda/BaseQuendaManager.h"

namespace game {

void FireAnalyticUtils::FBAnalyticListenner::LogEvent(const std::string& action,
                                                      const std::string& message) {
  try {
    engine::AppPlatformSdk::Current().LogEvent(action, message, "-" + message);
  } catch (const std::exception& e) {
    engine::Log::Debug("FBAnalyticListenner: {} not sent: {}", action, e.what());
  } catch (...) {
  }
}

void FireAnalyticUtils::Init() {
  try {
    engine::AppPlatformSdk::Current().SetAnalyticsCollectionEnabled(true);
  } catch (const std::exception& e) {
    engine::Log::Debug("FireAnalyticUtils: collection switch failed: {}", e.what());
  } catch (...) {
  }
  // Reached even when the switch above throws, because both handlers swallow the exception.
  Quenda::BaseQuendaManager::Instance().addAnalyticListener(
      std::make_shared<FBAnalyticListenner>());
}

void FireAnalyticUtils::TestCrash() { throw std::runtime_error("(ignore) this is a test crash"); }

}  // namespace game
