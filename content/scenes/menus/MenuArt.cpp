#include "content/scenes/menus/MenuArt.h"

#include <cmath>
#include <functional>
#include <map>
#include <vector>

#include "engine/core/Log.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/scene/Resources.h"

namespace content::menus {

namespace {

using engine::Color;
// Colour of a texel at (x, y), rows counted upwards.
using Paint = std::function<Color(int x, int y)>;

std::shared_ptr<engine::Sprite> Painted(const std::string& name, int w, int h, const Paint& paint) {
  auto texture = std::make_shared<engine::Texture>(w, h, name);
  std::vector<uint8_t> rgba;
  rgba.reserve(static_cast<size_t>(w * h * 4));
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      const Color c = paint(x, y);
      for (float v : {c.r, c.g, c.b, c.a}) rgba.push_back(static_cast<uint8_t>(v * 255.0f + 0.5f));
    }
  }
  texture->SetPixels(w, h, std::move(rgba));
  return engine::Sprite::Create(texture);
}

std::shared_ptr<engine::Sprite> Flat(const std::string& name, const Color& c) {
  return Painted(name, 4, 4, [c](int, int) { return c; });
}

// The layout drawings are 96 x 54 texels, a 16:9 screen.
constexpr int kW = 96, kH = 54;
const Color kScreen(0.12f, 0.15f, 0.2f), kFrame(0.55f, 0.6f, 0.7f), kWheel(0.88f, 0.88f, 0.9f),
    kGas(0.2f, 0.7f, 0.3f), kBrake(0.85f, 0.3f, 0.25f), kArrow(0.55f, 0.7f, 0.95f);

bool InBox(int x, int y, int x0, int y0, int x1, int y1) {
  return x >= x0 && x <= x1 && y >= y0 && y <= y1;
}

// The two pedals with their left edge at `x0`.
const Color* Pedals(int x, int y, int x0) {
  if (InBox(x, y, x0, 5, x0 + 7, 25)) return &kGas;
  if (InBox(x, y, x0 + 11, 5, x0 + 21, 18)) return &kBrake;
  return nullptr;
}

// An arrowhead pointing left (`way` -1) or right (1) round (cx, cy).
bool InArrowHead(int x, int y, int cx, int cy, int way) {
  const int along = (x - cx) * way, across = std::abs(y - cy);
  return along >= -5 && along <= 6 && across <= (6 - along) / 1.7f + 0.5f;
}

Color LayoutTexel(Scheme scheme, bool left, int x, int y) {
  if (x < 2 || y < 2 || x >= kW - 2 || y >= kH - 2) return kFrame;
  // Mirrored for the left hand: drawn here for the right hand.
  const int mx = left ? kW - 1 - x : x;
  switch (scheme) {
    case Scheme::Steering: {
      if (const Color* p = Pedals(mx, y, 7)) return *p;
      const float r = std::hypot(static_cast<float>(mx - 76), static_cast<float>(y - 19));
      const bool spoke =
          (r < 13.0f) && (std::abs(y - 19) <= 1 || (y < 19 && std::abs(mx - 76) <= 1));
      if ((r > 10.0f && r < 14.0f) || r < 3.0f || spoke) return kWheel;
      break;
    }
    case Scheme::Buttons:
      if (const Color* p = Pedals(mx, y, 7)) return *p;
      if (InArrowHead(mx, y, 66, 15, -1) || InArrowHead(mx, y, 84, 15, 1)) return kArrow;
      break;
    case Scheme::Tilt: {
      if (const Color* p = Pedals(mx, y, 7)) return p == &kGas ? kGas : kScreen;
      if (InBox(mx, y, 78, 5, 88, 18)) return kBrake;
      // The phone, tilted: its outline round the middle, a fifth of a turn over.
      const float dx = static_cast<float>(mx - 48), dy = static_cast<float>(y - 29);
      const float c = std::cos(0.35f), s = std::sin(0.35f);
      const float u = dx * c + dy * s, v = -dx * s + dy * c;
      const bool inside = std::abs(u) < 15.0f && std::abs(v) < 8.0f;
      const bool edge = inside && (std::abs(u) > 12.5f || std::abs(v) > 5.5f);
      if (edge) return kWheel;
      if (InArrowHead(mx, y, 36, 9, -1) || InArrowHead(mx, y, 60, 9, 1)) return kArrow;
      break;
    }
  }
  return kScreen;
}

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

// A square picture of `size` texels whose colour comes from `paint`, given the texel's place
// from -1 to 1 across and up.
std::shared_ptr<engine::Sprite> Drawn(const std::string& name, int size,
                                      const std::function<Color(float, float)>& paint) {
  const auto at = [size](int i) {
    return (static_cast<float>(i) + 0.5f) / static_cast<float>(size) * 2.0f - 1.0f;
  };
  return Painted(name, size, size, [&](int x, int y) { return paint(at(x), at(y)); });
}

std::shared_ptr<engine::Sprite> Make(const std::string& name) {
  const Color clear(0, 0, 0, 0);
  if (name == "lock") {
    // A padlock: a body with a keyhole under a shackle.
    return Drawn(name, 32, [clear](float u, float v) {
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
    return Drawn(name, 32, [clear](float u, float v) {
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
    return Drawn(name, 128, [clear](float u, float v) {
      const float r = std::hypot(u, v);
      return r > 0.7f && r < 0.98f ? Color(0.35f, 0.7f, 1.0f) : clear;
    });
  }
  if (name == "ringTrack") {
    return Drawn(name, 128, [clear](float u, float v) {
      const float r = std::hypot(u, v);
      return r > 0.7f && r < 0.98f ? Color(0.2f, 0.23f, 0.3f) : clear;
    });
  }
  const auto& palette = Palette();
  const auto it = palette.find(name);
  const Color c = it != palette.end() ? it->second : Color(0.5f, 0.5f, 0.5f);
  return Flat(name, c);
}

}  // namespace

std::shared_ptr<engine::Sprite> WhiteSprite() {
  static const auto sprite = Flat("menuWhite", Color(1, 1, 1, 1));
  return sprite;
}

std::shared_ptr<engine::Sprite> SoundOnSprite() {
  static const auto sprite = Flat("audioOnButton", Color(0.15f, 0.55f, 0.25f));
  return sprite;
}

std::shared_ptr<engine::Sprite> SoundOffSprite() {
  static const auto sprite = Flat("audioMuteButton", Color(0.6f, 0.2f, 0.18f));
  return sprite;
}

std::shared_ptr<engine::Sprite> LayoutSprite(Scheme scheme, bool leftHand) {
  static std::map<std::pair<Scheme, bool>, std::shared_ptr<engine::Sprite>> made;
  auto& sprite = made[{scheme, leftHand}];
  if (!sprite) {
    static const char* const names[] = {"Steering", "Buttons", "Tilt"};
    const std::string name =
        std::string(leftHand ? "left" : "right") + names[static_cast<int>(scheme)];
    sprite = Painted(name, kW, kH, [scheme, leftHand](int x, int y) {
      return LayoutTexel(scheme, leftHand, x, y);
    });
  }
  return sprite;
}

std::shared_ptr<engine::Sprite> InstructorPicture(const std::string& who) {
  const std::string path = "Char/" + who + "_happy";
  if (auto texture = engine::Resources::Load<engine::Texture>(path)) {
    return engine::Sprite::Create(texture, engine::Vec2(0.5f, 0.5f), 100.0f);
  }
  engine::Log::Warning("Settings: no instructor face \"{}\"", path);
  return Flat("instructor", Color(0.5f, 0.5f, 0.55f));
}

std::shared_ptr<engine::Sprite> MenuSprite(const std::string& name) {
  static std::map<std::string, std::shared_ptr<engine::Sprite>> made;
  auto& sprite = made[name];
  if (!sprite) sprite = Make(name);
  return sprite;
}

}  // namespace content::menus
