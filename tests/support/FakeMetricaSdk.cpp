/*
 * Logs the name of every call in one shared list and keeps the API keys and accepted events in
 * lists of their own, so a test can check order and content separately.
 */
#include "tests/support/FakeMetricaSdk.h"

#include <stdexcept>

namespace testing_support {

std::shared_ptr<FakeMetricaSdk> FakeMetricaSdk::Install() {
  auto sdk = std::make_shared<FakeMetricaSdk>();
  engine::MetricaSdk::Install(sdk);
  return sdk;
}

void FakeMetricaSdk::Activate(const std::string& apiKey) {
  calls.push_back("Activate");
  apiKeys.push_back(apiKey);
}

void FakeMetricaSdk::ReportEvent(const std::string& name,
                                 const std::map<std::string, std::string>& parameters) {
  calls.push_back("ReportEvent");
  // Throws between the two records: of three reports with the second refused, calls holds three
  // entries and events two.
  if (reportThrows) throw std::runtime_error("report refused");
  events.push_back({name, parameters});
}

void FakeMetricaSdk::SendEventsBuffer() { calls.push_back("SendEventsBuffer"); }

}  // namespace testing_support
