/*
 * Finds the content folder on disk. An environment variable that is set and not empty decides
 * alone, even when it names no folder; otherwise the first candidate that exists wins.
 */
#include "content/ContentFolder.h"

#include <cstdlib>
#include <system_error>
#include <vector>

#include "engine/platform/Paths.h"

namespace content {

std::optional<std::filesystem::path> FindResourceFolder(std::string* error) {
  namespace fs = std::filesystem;
  // With an error code, is_directory returns false on failure instead of throwing.
  std::error_code ec;
  if (const char* env = std::getenv("TOLLMERE_RESOURCES"); env && *env) {
    if (fs::is_directory(env, ec)) return fs::path(env);
    if (error) *error = std::string("TOLLMERE_RESOURCES names ") + env + ", which is not a folder";
    return std::nullopt;
  }
  std::vector<fs::path> candidates;
  // An executable at /opt/t/bin/game gives /opt/t/share/tollmere/resources; an unknown executable
  // path adds no candidate.
  if (const fs::path self = engine::ExecutablePath(); !self.empty()) {
    candidates.push_back(self.parent_path().parent_path() / "share/tollmere/resources");
  }
  candidates.push_back(fs::path(TOLLMERE_INSTALL_DATADIR) / "resources");
  for (const fs::path& folder : candidates) {
    if (fs::is_directory(folder, ec)) return folder;
  }
  if (error) {
    *error = "no content folder in";
    for (const fs::path& folder : candidates) *error += " " + folder.string();
    *error += " (TOLLMERE_RESOURCES names another)";
  }
  return std::nullopt;
}

}  // namespace content
