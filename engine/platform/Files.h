#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Whole-file reads and writes for the data folder.
class Files {
 public:
  static constexpr size_t kMaxReadBytes = 256u * 1024u * 1024u;

  // The file's bytes; none when it does not exist, cannot be read (logged) or is larger than
  // `maxBytes` (logged).
  static std::optional<std::string> ReadAllBytes(const std::filesystem::path& path,
                                                 size_t maxBytes = kMaxReadBytes);
  // Replaces the file as a whole: the bytes go to a temporary file next to it, which is then
  // renamed over it, so a write that fails midway never leaves half a file. False (logged) on
  // failure, with the old file untouched.
  static bool WriteAllBytes(const std::filesystem::path& path, std::string_view bytes);
};

}  // namespace engine
