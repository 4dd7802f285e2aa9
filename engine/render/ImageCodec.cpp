#include "engine/render/ImageCodec.h"

#include <stb/stb_image.h>
#include <stb/stb_image_write.h>

#include <climits>
#include <cstring>

#include "engine/core/Log.h"

namespace engine {
namespace {

// Swaps top-down file rows and bottom-up texture rows.
std::vector<uint8_t> FlipRows(const uint8_t* rows, int width, int height) {
  const size_t stride = static_cast<size_t>(width) * 4;
  std::vector<uint8_t> out(stride * height);
  for (int y = 0; y < height; ++y) {
    std::memcpy(&out[stride * (height - 1 - y)], rows + stride * y, stride);
  }
  return out;
}

void AppendBytes(void* context, void* data, int size) {
  auto* out = static_cast<std::vector<uint8_t>*>(context);
  const auto* bytes = static_cast<const uint8_t*>(data);
  out->insert(out->end(), bytes, bytes + size);
}

}  // namespace

bool ImageCodec::LoadImage(Texture& texture, std::string_view bytes) {
  if (bytes.empty() || bytes.size() > static_cast<size_t>(INT_MAX)) {
    Log::Error("Texture '{}': {} bytes are not an image", texture.name(), bytes.size());
    return false;
  }
  const auto* data = reinterpret_cast<const stbi_uc*>(bytes.data());
  const int length = static_cast<int>(bytes.size());
  int w = 0, h = 0, channels = 0;
  if (!stbi_info_from_memory(data, length, &w, &h, &channels)) {
    Log::Error("Texture '{}': the bytes are not an image ({})", texture.name(),
               stbi_failure_reason());
    return false;
  }
  if (w <= 0 || h <= 0 || w > kMaxImageSide || h > kMaxImageSide) {
    Log::Error("Texture '{}': a {}x{} image is larger than {} a side", texture.name(), w, h,
               kMaxImageSide);
    return false;
  }
  stbi_uc* pixels = stbi_load_from_memory(data, length, &w, &h, &channels, 4);
  if (!pixels) {
    Log::Error("Texture '{}': the image does not decode ({})", texture.name(),
               stbi_failure_reason());
    return false;
  }
  std::vector<uint8_t> rgba = FlipRows(pixels, w, h);
  stbi_image_free(pixels);
  return texture.SetPixels(w, h, std::move(rgba));
}

std::shared_ptr<Texture> ImageCodec::Decode(std::string_view bytes, std::string name) {
  auto texture = std::make_shared<Texture>(0, 0, std::move(name));
  if (!LoadImage(*texture, bytes)) return nullptr;
  return texture;
}

std::vector<uint8_t> ImageCodec::EncodeToPNG(const Texture& texture) {
  if (!texture.isReadable() || texture.width() == 0 || texture.height() == 0) {
    Log::Error("Texture '{}': nothing readable to encode", texture.name());
    return {};
  }
  std::vector<uint8_t> rows = FlipRows(texture.pixels().data(), texture.width(), texture.height());
  std::vector<uint8_t> png;
  if (!stbi_write_png_to_func(AppendBytes, &png, texture.width(), texture.height(), 4, rows.data(),
                              texture.width() * 4)) {
    Log::Error("Texture '{}': PNG encoding failed", texture.name());
    return {};
  }
  return png;
}

}  // namespace engine
