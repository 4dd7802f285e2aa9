/*
 * Collects analytics events in memory and writes them to the analytics file in batches, in the
 * order they were reported.
 */
#include "engine/sim/SimulatedMetricaSdk.h"

#include "engine/core/Log.h"
#include "engine/sim/AnalyticsFile.h"

namespace engine {

SimulatedMetricaSdk::~SimulatedMetricaSdk() { SendEventsBuffer(); }

void SimulatedMetricaSdk::Activate(const std::string& apiKey) {
  if (apiKey.empty()) {
    Log::Warning("SimulatedMetricaSdk: activation without an API key; staying off");
    return;
  }
  if (active_) return;
  active_ = true;
  Log::Info("SimulatedMetricaSdk: activated");
}

void SimulatedMetricaSdk::ReportEvent(const std::string& name,
                                      const std::map<std::string, std::string>& parameters) {
  if (!active_) {
    Log::Warning("SimulatedMetricaSdk: event {} before activation; dropped", name);
    return;
  }
  buffer_.push_back({name, parameters});
  // The 50th buffered event triggers the send, so the buffer stays below 50 between calls.
  if (buffer_.size() >= kBufferSize) SendEventsBuffer();
}

void SimulatedMetricaSdk::SendEventsBuffer() {
  std::vector<Event> events = std::move(buffer_);
  // A moved-from vector has no promised content; clearing makes it surely empty for the next
  // events.
  buffer_.clear();
  for (const Event& e : events) AnalyticsFile::Append(kSdkName, e.name, e.parameters);
}

}  // namespace engine
