#include "content/scenes/hud/HudSprites.h"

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
      {"steeringWheel", Color(0.15f, 0.15f, 0.18f)},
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

Color ColorOf(const std::string& key) {
  const auto& palette = Palette();
  auto it = palette.find(key);
  return it != palette.end() ? it->second : Color(0.5f, 0.5f, 0.5f);
}

}  // namespace

std::shared_ptr<engine::Sprite> HudSprite(const std::string& name) {
  static std::map<std::string, std::shared_ptr<engine::Sprite>> made;
  auto& sprite = made[name];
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
