#include "content/scenes/hud/HudSprites.h"

#include <cmath>
#include <functional>
#include <map>
#include <vector>

#include "engine/core/Log.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/scene/Resources.h"
#include "game/state/ChapterConfig.h"
#include "game/state/EnumNames.h"
#include "game/state/GameEnums.h"
#include "game/state/VornGameConstants.h"

namespace content::hud {

namespace {

using engine::Color;

const std::map<std::string, Color>& Palette() {
  static const std::map<std::string, Color> palette = {
      // Colours that white captions sit on are dark enough for the words to stand out.
      {"healthGreen", Color(0.2f, 0.8f, 0.25f)},
      {"healthYellow", Color(0.95f, 0.8f, 0.1f)},
      {"healthRed", Color(0.9f, 0.15f, 0.1f)},
      {"medalBronze", Color(0.7f, 0.45f, 0.2f)},
      {"medalSilver", Color(0.75f, 0.75f, 0.8f)},
      {"medalGold", Color(0.95f, 0.78f, 0.2f)},
      {"starSprite", Color(1.0f, 0.85f, 0.1f)},
      {"starEmpty", Color(0.35f, 0.35f, 0.35f)},
      {"engineStartedSprite", Color(0.1f, 0.5f, 0.2f)},
      {"engineStoppedSprite", Color(0.8f, 0.2f, 0.15f)},
      {"seatBeltOffSprite", Color(0.85f, 0.3f, 0.2f)},
      {"seatBeltOnSprite", Color(0.1f, 0.5f, 0.2f)},
      {"barOnYellow", Color(0.95f, 0.8f, 0.1f)},
      {"barOnRed", Color(0.9f, 0.15f, 0.1f)},
      {"barOff", Color(0.25f, 0.25f, 0.25f)},
      {"acc", Color(0.15f, 0.55f, 0.2f)},
      {"brakes", Color(0.7f, 0.25f, 0.2f)},
      {"blinker", Color(0.3f, 0.3f, 0.3f)},
      {"blinkerLit", Color(1.0f, 0.6f, 0.0f)},
      {"arrow", Color(0.25f, 0.35f, 0.55f)},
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

// A five-pointed star of outer radius 0.6 round the centre, in the units of MakeRound (scale
// `r` down to make it larger).
bool InStar(float r, float dx, float dy) {
  const float turn = std::atan2(dx, dy) / 3.14159265f * 5.0f;        // 0 at the top, 2 per point
  const float t = std::abs(std::fmod(std::abs(turn), 2.0f) - 1.0f);  // 1 at a tip, 0 between
  return r < 0.25f + 0.35f * t;
}

// A face for the instructors: eyes, and a mouth that smiles, frowns or stays straight.
Color Face(float dx, float dy, Color skin, int mood) {
  const Color ink(0.1f, 0.1f, 0.12f);
  const float eye = std::hypot(std::abs(dx) - 0.32f, dy - 0.25f);
  if (eye < 0.12f) return ink;
  bool mouth = false;
  if (mood > 0) mouth = std::abs(std::hypot(dx, dy - 0.1f) - 0.5f) < 0.07f && dy < -0.2f;
  if (mood < 0) mouth = std::abs(std::hypot(dx, dy + 0.95f) - 0.5f) < 0.07f && dy > -0.55f;
  if (mood == 0) mouth = std::abs(dy + 0.42f) < 0.06f && std::abs(dx) < 0.35f;
  return mouth ? ink : skin;
}

// An arrowhead pointing along (x, y) with its shaft.
bool InArrow(float dx, float dy, float x, float y) {
  const float along = dx * x + dy * y, across = std::abs(-dx * y + dy * x);
  return (along > 0.0f && across < 0.75f - along) ||
         (along <= 0.0f && along > -0.7f && across < 0.22f);
}

// A face of `mood` (1 happy, 0 stern, -1 sad) in a skin of the palette entry `skin`.
std::shared_ptr<engine::Sprite> MakeFace(const std::string& name, const std::string& skin,
                                         int mood) {
  const Color c = ColorOf(skin);
  return MakeRound(name, 48,
                   [c, mood](float, float dx, float dy) { return Face(dx, dy, c, mood); });
}

// The pictures that are more than a colour: a gold coin with a rim and a mark, a steering wheel
// (rim, hub and three spokes), medals with a star, arrows, and the instructors' faces.
std::shared_ptr<engine::Sprite> MakePicture(const std::string& name) {
  if (name == "Happy" || name == "Sad" || name == "Angry") {
    return MakeFace(name, name, name == "Happy" ? 1 : name == "Sad" ? -1 : 0);
  }
  if (name == "happy" || name == "stern") return MakeFace(name, name, name == "happy" ? 1 : 0);
  if (name == "coin") {
    return MakeRound(name, 32, [](float r, float dx, float dy) {
      const bool mark = std::abs(dx) < 0.14f && std::abs(dy) < 0.45f;
      if (r > 0.8f || mark) return Color(0.7f, 0.5f, 0.05f);
      return Color(1.0f, 0.82f, 0.2f);
    });
  }
  if (name == "steeringWheel") {
    return MakeRound(name, 64, [](float r, float dx, float dy) {
      // Light with a dark edge, so it reads over the road and the sky alike.
      const Color rim(0.88f, 0.88f, 0.9f), edge(0.12f, 0.12f, 0.14f), clear(0, 0, 0, 0);
      // Texture rows run upwards: the spokes go left, right and down from the hub.
      const bool spoke = (std::abs(dy) < 0.1f) || (dy < 0.0f && std::abs(dx) < 0.1f);
      if (r > 0.93f || (r > 0.72f && r < 0.78f)) return edge;
      if (r > 0.78f || r < 0.25f || spoke) return rim;
      return clear;
    });
  }
  for (const char* medal : {"medalBronze", "medalSilver", "medalGold"}) {
    if (name != medal) continue;
    const Color metal = ColorOf(name);
    return MakeRound(name, 32, [metal](float r, float dx, float dy) {
      const Color dark(metal.r * 0.6f, metal.g * 0.6f, metal.b * 0.6f);
      return r > 0.82f || InStar(r, dx, dy) ? dark : metal;
    });
  }
  if (name == "starSprite" || name == "starEmpty") {
    const Color c = ColorOf(name);
    return MakeRound(name, 32, [c](float r, float dx, float dy) {
      return InStar(r * 0.6f, dx, dy) ? c : Color(0, 0, 0, 0);
    });
  }
  const std::pair<const char*, engine::Vec2> arrows[] = {
      {"arrow", {0, 1}}, {"arrowLeft", {-1, 0}}, {"arrowRight", {1, 0}}};
  for (const auto& [arrow, way] : arrows) {
    if (name != arrow) continue;
    const Color c = ColorOf("arrow");
    return MakeRound(name, 32, [c, way = way](float, float dx, float dy) {
      return InArrow(dx, dy, way.x, way.y) ? Color(0.95f, 0.95f, 0.95f) : c;
    });
  }
  return nullptr;
}

}  // namespace

std::shared_ptr<engine::Sprite> HudSprite(const std::string& name) {
  static std::map<std::string, std::shared_ptr<engine::Sprite>> made;
  auto& sprite = made[name];
  if (!sprite) sprite = MakePicture(name);
  if (!sprite) sprite = MakeSprite(name, ColorOf(name));
  return sprite;
}

std::shared_ptr<engine::Sprite> InstructorFace(bool happy) {
  const char* mood = happy ? "happy" : "stern";
  const std::string who = game::VornGameConstants::CurrentlyChosenCharacter();
  if (!who.empty()) {
    const std::string path = "Char/" + who + "_" + mood;
    if (auto texture = engine::Resources::Load<engine::Texture>(path)) {
      // As the HUD makes them when the instructor changes.
      return engine::Sprite::Create(texture, engine::Vec2(0.5f, 0.5f), 100.0f);
    }
    engine::Log::Warning("HUD: no instructor face \"{}\"; a stand-in is shown", path);
  }
  return HudSprite(mood);
}

void RegisterHudSprites() {
  for (const std::string& who : game::EnumNames<game::IntroChars>::Names()) {
    for (const char* face : {"Happy", "Sad", "Angry"}) {
      const std::string name = who + "_" + face;
      const int mood = std::string(face) == "Happy" ? 1 : std::string(face) == "Sad" ? -1 : 0;
      engine::Resources::RegisterAsset<engine::Sprite>(name, MakeFace(name, face, mood));
    }
  }
  for (const char* who : {"Katie", "Owen", "Beckie", "Lucas"}) {
    for (const char* face : {"happy", "stern"}) {
      const std::string name = std::string("Char/") + who + "_" + face;
      const int mood = std::string(face) == "happy" ? 1 : 0;
      engine::Resources::RegisterAsset<engine::Texture>(name,
                                                        MakeFace(name, face, mood)->texture());
    }
  }
}

}  // namespace content::hud
