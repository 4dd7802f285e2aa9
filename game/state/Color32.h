#pragma once

#include <cmath>
#include <cstdint>

#include "engine/math/Math.h"

namespace game {

// A colour of four bytes (red, green, blue, alpha), as the car catalogue keeps its palettes.
struct Color32 {
  uint8_t r = 0, g = 0, b = 0, a = 0;

  bool operator==(const Color32&) const = default;

  // Each component clamped to 0..1, times 255, rounded half to even: a colour made from bytes
  // comes back as the same bytes.
  static Color32 FromColor(const engine::Color& c) {
    auto byte = [](float v) {
      const float clamped = v < 0.0f ? 0.0f : (v > 1.0f ? 1.0f : v);
      return static_cast<uint8_t>(std::nearbyint(clamped * 255.0f));
    };
    return {byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
  }
  engine::Color ToColor() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }
};

}  // namespace game
