#include "engine/platform/Paths.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/core/RunState.h"

namespace engine {
namespace {

std::filesystem::path HomeFolder() {
  const char* home = std::getenv("HOME");
  if (home && *home) return home;
  // A session without HOME (some service managers) still has a passwd entry.
  if (const passwd* entry = getpwuid(getuid()); entry && entry->pw_dir) return entry->pw_dir;
  return ".";
}

std::filesystem::path BaseDataFolder() {
  // Relative values are invalid by the XDG rules and must be ignored.
  const char* xdg = std::getenv("XDG_DATA_HOME");
  if (xdg && *xdg == '/') return xdg;
  return HomeFolder() / ".local" / "share";
}

std::filesystem::path& Override() {
  static std::filesystem::path folder;
  return folder;
}

const RunStateReset overrideReset{RunScope::Run, [] { Override().clear(); }};

// A folder that could not be made and was logged: every file of the folder asks for it, and one
// line says it.
std::filesystem::path& Reported() {
  static std::filesystem::path folder;
  return folder;
}

const RunStateReset reportedReset{RunScope::Run, [] { Reported().clear(); }};

}  // namespace

void SetDataFolderOverride(std::filesystem::path folder) { Override() = std::move(folder); }

std::filesystem::path DataFolder() {
  std::filesystem::path folder = Override().empty() ? BaseDataFolder() / "tollmere" : Override();
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  if (ec && folder != Reported()) {
    Log::Error("Cannot create the data folder {}: {}", folder.string(), ec.message());
    Reported() = folder;
  }
  return folder;
}

std::filesystem::path SettingsFilePath() { return DataFolder() / "settings.db"; }

std::filesystem::path ExecutablePath() {
  std::error_code ec;
  std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (ec) Log::Error("Cannot find the program's own file in /proc/self/exe: {}", ec.message());
  return self;
}

}  // namespace engine
