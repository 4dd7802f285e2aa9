#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/math/Math.h"

namespace engine {

// A 2D image held as RGBA8 pixels, rows from the bottom up (pixel (0, 0) is the lower left).
// Reading pixels needs the readable flag, as a texture uploaded only for drawing would not keep
// its pixels; an unreadable read logs an error and gives clear. Coordinates outside the image
// clamp to its edge.
class Texture {
 public:
  Texture(int width, int height, std::string name = {})
      : width_(std::max(0, width)),
        height_(std::max(0, height)),
        name_(std::move(name)),
        pixels_(static_cast<size_t>(width_) * height_ * 4, 0) {}

  int width() const { return width_; }
  int height() const { return height_; }
  const std::string& name() const { return name_; }
  void name(std::string value) { name_ = std::move(value); }
  bool isReadable() const { return readable_; }
  void isReadable(bool value) { readable_ = value; }

  // RGBA8, 4 bytes a pixel, width * height pixels, bottom row first.
  const std::vector<uint8_t>& pixels() const { return pixels_; }
  // Counts pixel changes, so a drawer knows when its uploaded copy is stale.
  uint64_t revision() const { return revision_; }

  // Replaces size and pixels at once (an image decoder's result). A buffer of the wrong length
  // is refused with an error and changes nothing.
  bool SetPixels(int width, int height, std::vector<uint8_t> rgba) {
    if (width < 0 || height < 0 || rgba.size() != static_cast<size_t>(width) * height * 4) {
      Log::Error("Texture '{}': {} bytes do not make a {}x{} RGBA image", name_, rgba.size(), width,
                 height);
      return false;
    }
    width_ = width;
    height_ = height;
    pixels_ = std::move(rgba);
    ++revision_;
    return true;
  }

  Color GetPixel(int x, int y) const {
    if (!readable_) {
      Log::Error("Texture '{}' is not readable", name_);
      return Color::Clear();
    }
    if (width_ == 0 || height_ == 0) return Color::Clear();
    const uint8_t* p = &pixels_[Index(x, y)];
    return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
  }

  void SetPixel(int x, int y, const Color& c) {
    if (width_ == 0 || height_ == 0) return;
    ++revision_;
    uint8_t* p = &pixels_[Index(x, y)];
    p[0] = ToByte(c.r);
    p[1] = ToByte(c.g);
    p[2] = ToByte(c.b);
    p[3] = ToByte(c.a);
  }

 private:
  size_t Index(int x, int y) const {
    x = Mathf::Clamp(x, 0, width_ - 1);
    y = Mathf::Clamp(y, 0, height_ - 1);
    return (static_cast<size_t>(y) * width_ + x) * 4;
  }
  static uint8_t ToByte(float v) {
    return static_cast<uint8_t>(Mathf::RoundToInt(Mathf::Clamp01(v) * 255.0f));
  }

  int width_;
  int height_;
  std::string name_;
  bool readable_ = true;
  uint64_t revision_ = 0;
  std::vector<uint8_t> pixels_;
};

}  // namespace engine
