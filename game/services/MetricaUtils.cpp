/*
 * Feeds kit events to the second analytics SDK. Init activates the SDK and registers the listener,
 * whose LogEvent reports under the single event name "Ads" and flushes the buffer after each one.
 */
#include "game/services/MetricaUtils.h"

#include <map>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/platform/MetricaSdk.h"
#include "game/services/quenda/BaseQuendaManager.h"
#include "game/services/quenda/LogUtils.h"
#include "game/services/quenda/StorePref.h"

namespace game {

void AnalyticListenner::LogEvent(const std::string& action, const std::string& message) {
  std::map<std::string, std::string> parameters{{"action", action}};
  if (!message.empty()) parameters["message"] = message;
  engine::MetricaSdk::Current().ReportEvent("Ads", parameters);
  engine::MetricaSdk::Current().SendEventsBuffer();
}

void MetricaUtils::Init(const std::string& ApiKey) {
  const std::string key = Quenda::StorePref::Trim(ApiKey);
  // The key is trimmed first, so " disable " or a key of spaces turns the SDK off and no listener
  // is registered.
  if (key.empty() || key == "disable") {
    Quenda::LogUtils::Log("MetricaUtils is disable.");
    return;
  }
  // An AppMetrica object already present is not activated again; only the listener is added.
  if (!engine::FindObjectOfType<engine::AppMetrica>()) {
    engine::GameObject* object = engine::GameObject::Create(kObjectName);
    engine::DontDestroyOnLoad(object);
    object->AddComponent<engine::AppMetrica>()->ActivateWithConfiguration(key);
  }
  Quenda::BaseQuendaManager::Instance().addAnalyticListener(std::make_shared<AnalyticListenner>());
}

}  // namespace game
