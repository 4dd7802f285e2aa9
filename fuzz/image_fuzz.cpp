// Image decoding of downloaded or cached bytes; a decoded image must survive our own PNG round
// trip unchanged.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/render/ImageCodec.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  engine::LogCapture quiet;
  engine::Texture texture(0, 0, "fuzz");
  if (!engine::ImageCodec::LoadImage(texture, {reinterpret_cast<const char*>(data), size})) {
    return 0;
  }
  const auto png = engine::ImageCodec::EncodeToPNG(texture);
  auto back = engine::ImageCodec::Decode({reinterpret_cast<const char*>(png.data()), png.size()});
  if (!back || back->pixels() != texture.pixels()) std::abort();
  return 0;
}
