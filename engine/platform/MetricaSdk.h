#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/core/Component.h"

namespace engine {

// The second analytics SDK: activated once with an API key, then events with a map of string
// parameters, buffered by the SDK until it sends them (or is asked to send at once). The game
// reaches the one installed with MetricaSdk::Current(); the app installs the local simulation,
// tests a scriptable fake.
class MetricaSdk {
 public:
  virtual ~MetricaSdk() = default;

  virtual void Activate(const std::string& apiKey) = 0;
  // May throw.
  virtual void ReportEvent(const std::string& name,
                           const std::map<std::string, std::string>& parameters) = 0;
  virtual void SendEventsBuffer() = 0;

  // Inert (every call does nothing) before one is installed and after each run-state reset.
  static MetricaSdk& Current();
  static void Install(std::shared_ptr<MetricaSdk> sdk);
};

// The SDK's component: the object that carries it stands for the SDK in the scene, and
// activation goes through it.
class AppMetrica : public Behaviour {
 public:
  void ActivateWithConfiguration(const std::string& apiKey) {
    MetricaSdk::Current().Activate(apiKey);
  }
};

}  // namespace engine
