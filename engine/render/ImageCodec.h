#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Texture.h"

namespace engine {

// Image files to and from textures (on stb_image and stb_image_write). Decoding takes PNG, JPEG,
// BMP, TGA and GIF (first frame) bytes; the texture keeps its bottom-up rows, so files are
// flipped on the way in and out. Images larger than kMaxImageSide along a side are refused,
// since a downloaded header could otherwise ask for any amount of memory.
class ImageCodec {
 public:
  static constexpr int kMaxImageSide = 8192;

  // Replaces the texture's size and pixels with the decoded image; false (logged, texture
  // unchanged) when the bytes are not an image that can be decoded.
  static bool LoadImage(Texture& texture, std::string_view bytes);
  // A new texture from the bytes; none when they do not decode.
  static std::shared_ptr<Texture> Decode(std::string_view bytes, std::string name = {});
  // The texture as PNG file bytes; empty (logged) when it has no pixels or is not readable.
  static std::vector<uint8_t> EncodeToPNG(const Texture& texture);
};

}  // namespace engine
