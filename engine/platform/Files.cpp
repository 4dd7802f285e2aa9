/*
 * Reads and writes whole files, reporting failure through the return value. A read checks type and
 * size before it allocates; a write fills a temporary file and renames it over the target as the
 * last step.
 */
#include "engine/platform/Files.h"

#include <fstream>
#include <system_error>

#include "engine/core/Log.h"

namespace engine {

std::optional<std::string> Files::ReadAllBytes(const std::filesystem::path& path, size_t maxBytes) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec)) return std::nullopt;
  const auto size = std::filesystem::file_size(path, ec);
  if (ec) {
    Log::Error("Cannot read {}: {}", path.string(), ec.message());
    return std::nullopt;
  }
  if (size > maxBytes) {
    Log::Error("Cannot read {}: {} bytes is more than {}", path.string(), size, maxBytes);
    return std::nullopt;
  }
  std::ifstream in(path, std::ios::binary);
  std::string bytes(static_cast<size_t>(size), '\0');
  // A file that shrank since its size was taken fails here, while an empty one succeeds and
  // returns an empty string, not nullopt.
  if (!in || !in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()))) {
    Log::Error("Cannot read {}", path.string());
    return std::nullopt;
  }
  return bytes;
}

bool Files::WriteAllBytes(const std::filesystem::path& path, std::string_view bytes) {
  std::filesystem::path temp = path;
  temp += ".tmp";
  {
    // The inner scope closes the stream before the rename. The explicit flush brings out errors in
    // buffered bytes while the old file is still in place.
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    if (!out || !out.write(bytes.data(), static_cast<std::streamsize>(bytes.size())) ||
        !out.flush()) {
      Log::Error("Cannot write {}", temp.string());
      out.close();
      std::error_code ignored;
      std::filesystem::remove(temp, ignored);
      return false;
    }
  }
  std::error_code ec;
  std::filesystem::rename(temp, path, ec);
  if (ec) {
    Log::Error("Cannot replace {}: {}", path.string(), ec.message());
    std::filesystem::remove(temp, ec);
    return false;
  }
  return true;
}

}  // namespace engine
