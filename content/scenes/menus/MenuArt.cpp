#include "content/scenes/menus/MenuArt.h"

#include <cmath>
#include <functional>
#include <map>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

namespace content::menus {

namespace {

using engine::Color;

const std::map<std::string, Color>& Palette() {
  // White words sit on each of these, so all are dark enough for them to stand out.
  static const std::map<std::string, Color> palette = {
      {"button", Color(0.2f, 0.32f, 0.55f)},
      {"buttonAccent", Color(0.78f, 0.36f, 0.08f)},
      {"buttonQuiet", Color(0.25f, 0.27f, 0.33f)},
      {"panel", Color(0.11f, 0.14f, 0.22f)},
      {"tab", Color(0.14f, 0.18f, 0.28f)},
      {"tabSelected", Color(0.16f, 0.42f, 0.78f)},
      {"levelOpen", Color(0.13f, 0.45f, 0.7f)},
      {"levelLocked", Color(0.24f, 0.26f, 0.3f)},
      {"chapterBackground", Color(0.1f, 0.13f, 0.21f)},
      {"freeDriveDay", Color(0.2f, 0.5f, 0.75f)},
      {"freeDriveDusk", Color(0.6f, 0.33f, 0.2f)},
      {"freeDriveNight", Color(0.1f, 0.12f, 0.35f)},
      {"openWorld", Color(0.16f, 0.5f, 0.3f)},
  };
  return palette;
}

// A picture of `size` texels whose colour at each texel comes from `paint`, given the texel's
// place from -1 to 1 across and up.
std::shared_ptr<engine::Sprite> Paint(const std::string& name, int size,
                                      const std::function<Color(float, float)>& paint) {
  auto texture = std::make_shared<engine::Texture>(size, size, name);
  std::vector<uint8_t> rgba;
  rgba.reserve(static_cast<size_t>(size * size * 4));
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      const float u = (static_cast<float>(x) + 0.5f) / static_cast<float>(size) * 2.0f - 1.0f;
      const float v = (static_cast<float>(y) + 0.5f) / static_cast<float>(size) * 2.0f - 1.0f;
      const Color c = paint(u, v);
      for (float f : {c.r, c.g, c.b, c.a}) rgba.push_back(static_cast<uint8_t>(f * 255.0f + 0.5f));
    }
  }
  texture->SetPixels(size, size, std::move(rgba));
  return engine::Sprite::Create(texture);
}

std::shared_ptr<engine::Sprite> Make(const std::string& name) {
  const Color clear(0, 0, 0, 0);
  if (name == "lock") {
    // A padlock: a body with a keyhole under a shackle.
    return Paint(name, 32, [clear](float u, float v) {
      const Color metal(0.92f, 0.78f, 0.3f), hole(0.15f, 0.12f, 0.05f);
      const bool body = std::abs(u) < 0.62f && v > -0.85f && v < 0.1f;
      const bool keyhole =
          std::hypot(u, v + 0.3f) < 0.14f || (std::abs(u) < 0.06f && v < -0.3f && v > -0.6f);
      const float ring = std::hypot(u, v - 0.1f);
      const bool shackle = v > 0.1f && ring > 0.28f && ring < 0.48f;
      if (body) return keyhole ? hole : metal;
      return shackle ? metal : clear;
    });
  }
  if (name == "tick") {
    // A white tick on a green disc.
    return Paint(name, 32, [clear](float u, float v) {
      if (std::hypot(u, v) > 0.95f) return clear;
      const float down = std::abs((v + 0.35f) + (u + 0.2f)) / 1.41f;       // the short stroke
      const float up = std::abs((v + 0.35f) - 1.4f * (u + 0.2f)) / 1.72f;  // the long stroke
      const bool mark =
          (u < -0.2f && u > -0.6f && down < 0.12f) || (u >= -0.2f && u < 0.6f && up < 0.1f);
      return mark ? Color(1, 1, 1) : Color(0.12f, 0.6f, 0.25f);
    });
  }
  if (name == "ring") {
    // The loading wheel: a ring, filled round as the load goes on.
    return Paint(name, 128, [clear](float u, float v) {
      const float r = std::hypot(u, v);
      return r > 0.7f && r < 0.98f ? Color(0.35f, 0.7f, 1.0f) : clear;
    });
  }
  if (name == "ringTrack") {
    return Paint(name, 128, [clear](float u, float v) {
      const float r = std::hypot(u, v);
      return r > 0.7f && r < 0.98f ? Color(0.2f, 0.23f, 0.3f) : clear;
    });
  }
  const auto& palette = Palette();
  const auto it = palette.find(name);
  const Color c = it != palette.end() ? it->second : Color(0.5f, 0.5f, 0.5f);
  return Paint(name, 4, [c](float, float) { return c; });
}

}  // namespace

std::shared_ptr<engine::Sprite> MenuSprite(const std::string& name) {
  static std::map<std::string, std::shared_ptr<engine::Sprite>> made;
  auto& sprite = made[name];
  if (!sprite) sprite = Make(name);
  return sprite;
}

}  // namespace content::menus
