/*
 * Turns each event into one JSON line, makes room for it by rotating the file if needed, then
 * opens, appends and closes the file within the same call, so no handle or size is kept between
 * events.
 */
#include "engine/sim/AnalyticsFile.h"

#include <fstream>
#include <system_error>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/platform/Device.h"
#include "engine/platform/Paths.h"

namespace engine {

std::filesystem::path AnalyticsFile::File() { return DataFolder() / kFileName; }

std::filesystem::path AnalyticsFile::RotatedFile() { return DataFolder() / kRotatedFileName; }

bool AnalyticsFile::Append(const std::string& sdk, const std::string& event,
                           const std::map<std::string, std::string>& params) {
  // The ordered type writes the keys in the order they are set here.
  nlohmann::ordered_json line;
  line["time"] = Device::NowUtcText();
  line["sdk"] = sdk;
  line["event"] = event;
  line["params"] = nlohmann::ordered_json::object();
  for (const auto& [name, value] : params) line["params"][name] = value;
  // Text that is not UTF-8 is written with replacement characters rather than refused.
  const std::string text =
      line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + "\n";
  // A line this long would not fit even in an empty file, so rotating could not help.
  if (text.size() > kMaxBytes) {
    Log::Warning("AnalyticsFile: the event {} is {} bytes, more than the file may hold; dropped",
                 event.substr(0, 64), text.size());
    return false;
  }
  const auto file = File();
  std::error_code ec;
  std::filesystem::create_directories(file.parent_path(), ec);
  const auto size = std::filesystem::file_size(file, ec);
  // On a first run file_size fails and sets ec, which skips the rotation. A file of 1,048,000
  // bytes and a line of 600 exceed 1,048,576, so that file is moved first.
  if (!ec && size + text.size() > kMaxBytes) {
    std::filesystem::rename(file, RotatedFile(), ec);
    if (ec) {
      Log::Warning("AnalyticsFile: cannot move {} aside: {}; starting it again", file.string(),
                   ec.message());
      std::filesystem::remove(file, ec);
      // If the full file can be neither moved nor removed, the event is dropped to keep the size
      // bound.
      if (std::filesystem::exists(file, ec)) return false;
    }
  }
  // Binary mode keeps the newline one byte, so the size counted above is the size written.
  std::ofstream out(file, std::ios::binary | std::ios::app);
  out << text;
  out.flush();
  // The flush comes first so that a failure in writing buffered text shows in the stream state.
  if (!out) {
    Log::Warning("AnalyticsFile: cannot write {}", file.string());
    return false;
  }
  return true;
}

}  // namespace engine
