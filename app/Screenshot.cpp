/*
 * Checks that a pixel buffer matches its stated size, then hands it to stb_image_write as a PNG.
 */
#include "app/Screenshot.h"

#include <stb/stb_image_write.h>

#include "engine/core/Log.h"

namespace app {

bool WritePng(const std::string& path, const std::vector<uint8_t>& rgb, int width, int height) {
  // The size must match, as stb reads height rows of width * 3 bytes: 1280x720 needs 2,764,800.
  if (width <= 0 || height <= 0 || rgb.size() != static_cast<size_t>(width) * height * 3) {
    engine::Log::Error("Screenshot: no {}x{} picture to write", width, height);
    return false;
  }
  if (!stbi_write_png(path.c_str(), width, height, 3, rgb.data(), width * 3)) {
    engine::Log::Error("Screenshot: cannot write '{}'", path);
    return false;
  }
  return true;
}

}  // namespace app
