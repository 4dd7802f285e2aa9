#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/platform/MetricaSdk.h"

namespace testing_support {

// A scriptable second analytics SDK: every call is recorded in order, and the test decides
// whether reporting throws. Install() puts a new one in place and returns it.
class FakeMetricaSdk : public engine::MetricaSdk {
 public:
  static std::shared_ptr<FakeMetricaSdk> Install();

  // Script.
  bool reportThrows = false;

  // Record: "Activate", "ReportEvent", "SendEventsBuffer" in call order.
  std::vector<std::string> calls;
  std::vector<std::string> apiKeys;
  struct Event {
    std::string name;
    std::map<std::string, std::string> parameters;
    bool operator==(const Event&) const = default;
  };
  std::vector<Event> events;

  void Activate(const std::string& apiKey) override;
  void ReportEvent(const std::string& name,
                   const std::map<std::string, std::string>& parameters) override;
  void SendEventsBuffer() override;
};

}  // namespace testing_support
