/*
 * Turns PNG or JPEG bytes into texture pixels and textures back into PNG bytes. Loading picks a
 * decoder by the leading bytes, logs a refusal or failure, and hands pixels to the texture only
 * after a full decode. Encoding copies the rows into file order first, then collects the encoder's
 * output in a vector.
 */
#include "engine/render/ImageCodec.h"

#include <stb/stb_image_write.h>

#include <cstring>

#include "engine/core/Log.h"
#include "engine/render/ImageDecoders.h"

namespace engine {
namespace {

// Swaps top-down file rows and bottom-up texture rows.
std::vector<uint8_t> FlipRows(const uint8_t* rows, int width, int height) {
  // Widened to size_t before multiplying, so large images do not overflow int.
  const size_t stride = static_cast<size_t>(width) * 4;
  std::vector<uint8_t> out(stride * height);
  for (int y = 0; y < height; ++y) {
    // With height 3, row 0 lands in row 2, row 1 stays and row 2 lands in row 0.
    std::memcpy(&out[stride * (height - 1 - y)], rows + stride * y, stride);
  }
  return out;
}

// Write callback for stb: context is the output vector, and appending keeps the data right even if
// it arrives in several pieces.
void AppendBytes(void* context, void* data, int size) {
  auto* out = static_cast<std::vector<uint8_t>*>(context);
  const auto* bytes = static_cast<const uint8_t*>(data);
  out->insert(out->end(), bytes, bytes + size);
}

}  // namespace

bool ImageCodec::LoadImage(Texture& texture, std::string_view bytes) {
  DecodedImage image;
  if (IsPng(bytes)) {
    image = DecodePng(bytes, kMaxImagePixels);
  } else if (IsJpeg(bytes)) {
    image = DecodeJpeg(bytes, kMaxImagePixels);
  } else {
    Log::Error("Texture '{}': {} bytes are neither PNG nor JPEG; no other format is read",
               texture.name(), bytes.size());
    return false;
  }
  const char* format = IsPng(bytes) ? "PNG" : "JPEG";
  switch (image.status) {
    case DecodedImage::Status::Ok: break;
    case DecodedImage::Status::TooLarge:
      Log::Error("Texture '{}': a {}x{} {} is refused, over {} pixels", texture.name(), image.width,
                 image.height, format, kMaxImagePixels);
      return false;
    case DecodedImage::Status::Failed:
      Log::Error("Texture '{}': the {} does not decode ({})", texture.name(), format,
                 image.message);
      return false;
  }
  // No flip here, because the decoders already deliver bottom-up rows. The buffer is moved, not
  // copied.
  return texture.SetPixels(image.width, image.height, std::move(image.rgba));
}

std::shared_ptr<Texture> ImageCodec::Decode(std::string_view bytes, std::string name) {
  // Starts empty and takes its size from the image; the name is set first so that LoadImage's
  // errors can show it.
  auto texture = std::make_shared<Texture>(0, 0, std::move(name));
  if (!LoadImage(*texture, bytes)) return nullptr;
  return texture;
}

std::vector<uint8_t> ImageCodec::EncodeToPNG(const Texture& texture) {
  // Checked before FlipRows, which needs real pixels to copy from.
  if (!texture.isReadable() || texture.width() == 0 || texture.height() == 0) {
    Log::Error("Texture '{}': nothing readable to encode", texture.name());
    return {};
  }
  std::vector<uint8_t> rows = FlipRows(texture.pixels().data(), texture.width(), texture.height());
  std::vector<uint8_t> png;
  // Four bytes a pixel, rows packed without padding, matching the stride FlipRows uses.
  if (!stbi_write_png_to_func(AppendBytes, &png, texture.width(), texture.height(), 4, rows.data(),
                              texture.width() * 4)) {
    Log::Error("Texture '{}': PNG encoding failed", texture.name());
    return {};
  }
  return png;
}

}  // namespace engine
