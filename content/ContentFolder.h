#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace content {

// The folder of the game's content tables. $TOLLMERE_RESOURCES when it is set; otherwise
// share/tollmere/resources beside the executable's folder (the installed layout, which the build
// tree repeats with a link to content/resources), then the same under the prefix the build was
// configured to install into. Without one, `error` says where it looked.
std::optional<std::filesystem::path> FindResourceFolder(std::string* error = nullptr);

}  // namespace content
