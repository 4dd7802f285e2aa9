#include "content/scenes/hud/HudSprites.h"

#include <cmath>
#include <functional>
#include <map>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/scene/Resources.h"
#include "game/state/ChapterConfig.h"
#include "game/state/EnumNames.h"
#include "game/state/GameEnums.h"

namespace content::hud {

namespace {

using engine::Color;

const std::map<std::string, Color>& Palette() {
  static const std::map<std::string, Color> palette = {
      {"healthGreen", Color(0.2f, 0.8f, 0.25f)},
      {"healthYellow", Color(0.95f, 0.8f, 0.1f)},
      {"healthRed", Color(0.9f, 0.15f, 0.1f)},
      {"medalBronze", Color(0.7f, 0.45f, 0.2f)},
      {"medalSilver", Color(0.75f, 0.75f, 0.8f)},
      {"medalGold", Color(0.95f, 0.78f, 0.2f)},
      {"starSprite", Color(1.0f, 0.85f, 0.1f)},
      {"starEmpty", Color(0.35f, 0.35f, 0.35f)},
      {"engineStartedSprite", Color(0.2f, 0.75f, 0.3f)},
      {"engineStoppedSprite", Color(0.8f, 0.2f, 0.15f)},
      {"seatBeltOffSprite", Color(0.85f, 0.3f, 0.2f)},
      {"seatBeltOnSprite", Color(0.25f, 0.7f, 0.35f)},
      {"barOnYellow", Color(0.95f, 0.8f, 0.1f)},
      {"barOnRed", Color(0.9f, 0.15f, 0.1f)},
      {"barOff", Color(0.25f, 0.25f, 0.25f)},
      {"acc", Color(0.3f, 0.65f, 0.3f)},
      {"brakes", Color(0.7f, 0.25f, 0.2f)},
      {"blinker", Color(0.3f, 0.3f, 0.3f)},
      {"blinkerLit", Color(1.0f, 0.6f, 0.0f)},
      {"arrow", Color(0.4f, 0.4f, 0.45f)},
      {"button", Color(0.25f, 0.35f, 0.55f)},
      {"panel", Color(0.08f, 0.1f, 0.16f)},
      {"tick", Color(0.2f, 0.85f, 0.3f)},
      {"Happy", Color(0.4f, 0.8f, 0.4f)},
      {"Sad", Color(0.4f, 0.5f, 0.85f)},
      {"Angry", Color(0.9f, 0.3f, 0.25f)},
      {"happy", Color(0.4f, 0.8f, 0.4f)},
      {"stern", Color(0.6f, 0.35f, 0.3f)},
  };
  return palette;
}

std::shared_ptr<engine::Sprite> MakeSprite(const std::string& name, const Color& c) {
  auto texture = std::make_shared<engine::Texture>(4, 4, name);
  std::vector<uint8_t> rgba;
  rgba.reserve(4 * 4 * 4);
  for (int i = 0; i < 16; ++i) {
    for (float v : {c.r, c.g, c.b, c.a}) rgba.push_back(static_cast<uint8_t>(v * 255.0f + 0.5f));
  }
  texture->SetPixels(4, 4, std::move(rgba));
  return engine::Sprite::Create(texture);
}

// A round picture of `size` texels: `paint` gives each texel's colour from its distance to the
// centre (0 at the centre, 1 at the edge) and its offset; transparent outside the circle.
std::shared_ptr<engine::Sprite> MakeRound(const std::string& name, int size,
                                          const std::function<Color(float, float, float)>& paint) {
  auto texture = std::make_shared<engine::Texture>(size, size, name);
  std::vector<uint8_t> rgba;
  rgba.reserve(static_cast<size_t>(size * size * 4));
  const float half = static_cast<float>(size) / 2.0f;
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      const float dx = (static_cast<float>(x) + 0.5f - half) / half;
      const float dy = (static_cast<float>(y) + 0.5f - half) / half;
      const float r = std::sqrt(dx * dx + dy * dy);
      const Color c = r > 1.0f ? Color(0, 0, 0, 0) : paint(r, dx, dy);
      for (float v : {c.r, c.g, c.b, c.a}) rgba.push_back(static_cast<uint8_t>(v * 255.0f + 0.5f));
    }
  }
  texture->SetPixels(size, size, std::move(rgba));
  return engine::Sprite::Create(texture);
}

// The pictures that are more than a colour: a gold coin with a rim and a mark, and a steering
// wheel (rim, hub and three spokes).
std::shared_ptr<engine::Sprite> MakePicture(const std::string& name) {
  if (name == "coin") {
    return MakeRound(name, 32, [](float r, float dx, float dy) {
      const bool mark = std::abs(dx) < 0.14f && std::abs(dy) < 0.45f;
      if (r > 0.8f || mark) return Color(0.7f, 0.5f, 0.05f);
      return Color(1.0f, 0.82f, 0.2f);
    });
  }
  if (name == "steeringWheel") {
    return MakeRound(name, 64, [](float r, float dx, float dy) {
      const Color rim(0.12f, 0.12f, 0.14f), clear(0, 0, 0, 0);
      // Texture rows run upwards: the spokes go left, right and down from the hub.
      const bool spoke = (std::abs(dy) < 0.1f) || (dy < 0.0f && std::abs(dx) < 0.1f);
      if (r > 0.78f || r < 0.25f || spoke) return rim;
      return clear;
    });
  }
  return nullptr;
}

Color ColorOf(const std::string& key) {
  const auto& palette = Palette();
  auto it = palette.find(key);
  return it != palette.end() ? it->second : Color(0.5f, 0.5f, 0.5f);
}

}  // namespace

std::shared_ptr<engine::Sprite> HudSprite(const std::string& name) {
  static std::map<std::string, std::shared_ptr<engine::Sprite>> made;
  auto& sprite = made[name];
  if (!sprite) sprite = MakePicture(name);
  if (!sprite) sprite = MakeSprite(name, ColorOf(name));
  return sprite;
}

void RegisterHudSprites() {
  for (const std::string& who : game::EnumNames<game::IntroChars>::Names()) {
    for (const char* face : {"Happy", "Sad", "Angry"}) {
      const std::string name = who + "_" + face;
      engine::Resources::RegisterAsset<engine::Sprite>(name, MakeSprite(name, ColorOf(face)));
    }
  }
  for (const char* who : {"Katie", "Owen", "Beckie", "Lucas"}) {
    for (const char* face : {"happy", "stern"}) {
      const std::string name = std::string("Char/") + who + "_" + face;
      engine::Resources::RegisterAsset<engine::Texture>(name,
                                                        MakeSprite(name, ColorOf(face))->texture());
    }
  }
}

}  // namespace content::hud
