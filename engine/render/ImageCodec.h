#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Texture.h"

namespace engine {

// Image files to and from textures. Decoding takes PNG (libpng) and JPEG (libjpeg-turbo), told
// apart by their first bytes; every other format is refused. Encoding writes PNG (stb). The
// texture keeps its bottom-up rows, so files are flipped on the way in and out. An image of more
// than kMaxImagePixels (16 Mpx, 64 MB as RGBA) is refused from its header, since downloaded
// bytes could otherwise ask for any amount of memory; intro pictures are far smaller.
class ImageCodec {
 public:
  static constexpr uint64_t kMaxImagePixels = 4096 * 4096;

  // Replaces the texture's size and pixels with the decoded image; false (logged, texture
  // unchanged) when the bytes are not an image that can be decoded.
  static bool LoadImage(Texture& texture, std::string_view bytes);
  // A new texture from the bytes; none when they do not decode.
  static std::shared_ptr<Texture> Decode(std::string_view bytes, std::string name = {});
  // The texture as PNG file bytes; empty (logged) when it has no pixels or is not readable.
  static std::vector<uint8_t> EncodeToPNG(const Texture& texture);
};

}  // namespace engine
