#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace content {

// The folder of the game's configuration files: "config" beside the content tables' folder
// (content/config in the source tree, share/tollmere/config installed).
std::optional<std::filesystem::path> FindConfigFolder(std::string* error = nullptr);

// Reads services.json (the ad kit's keys and units, the endpoints, the app's identity) into
// game::Quenda::KitConfig. A missing or broken file, or a field of the wrong kind, is logged and
// leaves that part empty, which the services treat as "not set". Returns whether it all read.
bool LoadServiceConfig(const std::filesystem::path& file);
// The shipped file, found as above.
bool LoadShippedServiceConfig();

}  // namespace content
