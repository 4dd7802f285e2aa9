#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The decoders behind ImageCodec for bytes from outside the game: PNG on libpng, JPEG on
// libjpeg-turbo. Both give RGBA8 rows bottom-up, as a texture holds them, and refuse an image
// of more than `maxPixels` from its header, before any pixel is decoded.
struct DecodedImage {
  enum class Status { Ok, TooLarge, Failed };
  Status status = Status::Failed;
  int width = 0;
  int height = 0;
  std::vector<uint8_t> rgba;
  std::string message;  // the library's reason when not Ok
};

bool IsPng(std::string_view bytes);
bool IsJpeg(std::string_view bytes);

DecodedImage DecodePng(std::string_view bytes, uint64_t maxPixels);
DecodedImage DecodeJpeg(std::string_view bytes, uint64_t maxPixels);

}  // namespace engine
