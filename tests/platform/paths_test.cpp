/*
 * Pins down where the data folder lies: under XDG_DATA_HOME when that is an absolute path, else
 * under HOME, unless an override is set. Asking for the folder also creates it, and the settings
 * file sits directly inside. The environment and the override are process-wide, so each test works
 * in a temporary folder and undoes what it sets.
 */
#include "engine/platform/Paths.h"

#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <string>

#include "engine/core/Log.h"
#include "tests/support/ScopedEnv.h"
#include "tests/support/TempDir.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

using testing_support::ScopedEnv;

TEST(PathsTest, DataFolderFollowsXdgDataHomeOrFallsBackToHome) {
  testing_support::TempDir dir;
  const fs::path home = dir.Path() / "home";
  const fs::path xdg = dir.Path() / "xdg";
  fs::create_directories(home);
  const fs::path fallback = home / ".local/share/tollmere";
  struct Case {
    const char* name;
    std::optional<std::string> xdgValue;
    fs::path expected;
  };
  const Case cases[] = {
      {"absolute XDG_DATA_HOME", xdg.string(), xdg / "tollmere"},
      {"unset", std::nullopt, fallback},
      {"empty", "", fallback},
      {"relative is ignored", "relative/data", fallback},
  };
  ScopedEnv homeEnv("HOME", home.string());
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Cleared for each case, so a folder left by the one before cannot stand in for one DataFolder
    // has to make.
    fs::remove_all(xdg);
    fs::remove_all(home / ".local");
    ScopedEnv xdgEnv("XDG_DATA_HOME", c.xdgValue);

    EXPECT_EQ(DataFolder(), c.expected);
    EXPECT_TRUE(fs::is_directory(c.expected));
    EXPECT_EQ(SettingsFilePath().parent_path(), c.expected);
  }
}

TEST(PathsTest, OverrideWinsUntilCleared) {
  testing_support::TempDir dir;
  ScopedEnv xdgEnv("XDG_DATA_HOME", (dir.Path() / "xdg").string());
  const fs::path own = dir.Path() / "own" / "data";
  SetDataFolderOverride(own);
  EXPECT_EQ(DataFolder(), own);
  EXPECT_TRUE(fs::is_directory(own)) << "created on first use like the default";
  // An empty path clears the override, which would otherwise leak into later tests.
  SetDataFolderOverride({});
  EXPECT_EQ(DataFolder(), dir.Path() / "xdg" / "tollmere");
}

TEST(PathsTest, AFolderThatCannotBeMadeIsSaidOnce) {
  testing_support::TempDir dir;
  // A plain file where a parent folder is needed makes creation fail.
  std::ofstream(dir.Path() / "file") << "not a folder";
  const fs::path folder = dir.Path() / "file" / "data";
  SetDataFolderOverride(folder);
  LogCapture log;
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(DataFolder(), folder);
    EXPECT_EQ(SettingsFilePath(), folder / "settings.db");
  }
  SetDataFolderOverride({});
  EXPECT_EQ(log.Count(LogLevel::Error), 1);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Cannot create the data folder " + folder.string()));
}

}  // namespace
}  // namespace engine
