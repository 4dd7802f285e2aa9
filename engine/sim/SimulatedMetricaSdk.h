#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/platform/MetricaSdk.h"

namespace engine {

// The second analytics SDK the game runs with on this machine: events wait in a buffer until
// they are sent (at once when asked, else when the buffer is full or the SDK goes) and then go to
// the analytics file. Events before activation are dropped, as the real SDK drops them. The API
// key is only checked for being there: it reaches neither the file nor the log.
class SimulatedMetricaSdk final : public MetricaSdk {
 public:
  static constexpr const char* kSdkName = "metrica";
  static constexpr size_t kBufferSize = 50;

  ~SimulatedMetricaSdk() override;

  void Activate(const std::string& apiKey) override;
  void ReportEvent(const std::string& name,
                   const std::map<std::string, std::string>& parameters) override;
  void SendEventsBuffer() override;

 private:
  struct Event {
    std::string name;
    std::map<std::string, std::string> parameters;
  };
  bool active_ = false;
  std::vector<Event> buffer_;
};

}  // namespace engine
