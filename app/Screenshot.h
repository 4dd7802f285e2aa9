#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace app {

// Writes RGB rows (top row first) as a PNG file; false, with an error line, when it cannot.
bool WritePng(const std::string& path, const std::vector<uint8_t>& rgb, int width, int height);

}  // namespace app
