#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>

namespace engine {

// The analytics events of the local SDK simulations, one JSON object a line in the data folder:
// {"time": UTC ISO 8601, "sdk": ..., "event": ..., "params": {string: string}}. The file is
// bounded: a line that would take it past kMaxBytes first moves it to analytics.1.jsonl
// (replacing the older one), so a long session keeps at most twice that on disk.
class AnalyticsFile {
 public:
  static constexpr const char* kFileName = "analytics.jsonl";
  static constexpr const char* kRotatedFileName = "analytics.1.jsonl";
  static constexpr std::uintmax_t kMaxBytes = 1 << 20;

  // Appends one event; false (logged) when it could not be written.
  static bool Append(const std::string& sdk, const std::string& event,
                     const std::map<std::string, std::string>& params);

  static std::filesystem::path File();
  static std::filesystem::path RotatedFile();
};

}  // namespace engine
