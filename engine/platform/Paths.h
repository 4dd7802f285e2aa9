#pragma once

#include <filesystem>

namespace engine {

// The user's data folder for the game: $XDG_DATA_HOME/tollmere/ when that variable holds an
// absolute path, otherwise ~/.local/share/tollmere/. Created on first use; a folder that cannot
// be created is logged and still returned, so callers fail (and log) at their own file.
std::filesystem::path DataFolder();

// Puts the data folder somewhere else (tests use a temp folder of their own); an empty path goes
// back to the user's folder above.
void SetDataFolderOverride(std::filesystem::path folder);

// The settings database inside the data folder.
std::filesystem::path SettingsFilePath();

// The running program's own file, from /proc/self/exe; empty (and logged) when that cannot be
// read.
std::filesystem::path ExecutablePath();

}  // namespace engine
