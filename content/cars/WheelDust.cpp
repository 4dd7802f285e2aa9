#include "content/cars/WheelDust.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

#include "content/audio/Sounds.h"
#include "engine/core/GameObject.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

namespace content {
namespace {

// A soft round puff: white, its alpha falling off smoothly from the centre to a clear rim, so
// overlapping puffs blend into one cloud instead of showing their squares.
std::shared_ptr<engine::Sprite> Puff() {
  static const std::shared_ptr<engine::Sprite> sprite = [] {
    constexpr int kSize = 32;
    auto texture = std::make_shared<engine::Texture>(kSize, kSize, "WheelDustPuff");
    std::vector<uint8_t> rgba;
    rgba.reserve(kSize * kSize * 4);
    const float half = kSize / 2.0f;
    for (int y = 0; y < kSize; ++y) {
      for (int x = 0; x < kSize; ++x) {
        const float dx = (static_cast<float>(x) + 0.5f - half) / half;
        const float dy = (static_cast<float>(y) + 0.5f - half) / half;
        const float edge = std::max(0.0f, 1.0f - (dx * dx + dy * dy));
        const float alpha = edge * edge;
        rgba.insert(rgba.end(), {255, 255, 255, static_cast<uint8_t>(alpha * 255.0f + 0.5f)});
      }
    }
    texture->SetPixels(kSize, kSize, std::move(rgba));
    return engine::Sprite::Create(texture);
  }();
  return sprite;
}

engine::GameObject* BuildDust() {
  engine::GameObject* go = engine::GameObject::Create(kWheelDust);
  auto* dust = go->AddComponent<engine::ParticleSystem>();
  dust->main.startLifetime = 0.9f;
  // Puffs leave slowly every way and then rise: the pull is turned round and made weak.
  dust->main.startSpeed = 0.8f;
  dust->main.gravityModifier = -0.15f;
  dust->main.startSize = 1.2f;
  // Light grey smoke; a surface's brake colour replaces it while the wheel touches it.
  dust->main.startColor = engine::Color(0.8f, 0.8f, 0.78f, 0.55f);
  // Four of these on every car: a short trail of puffs each.
  dust->main.maxParticles = 16;
  dust->emission.enabled = false;
  dust->emission.rateOverTime = 16.0f;
  dust->shape.enabled = true;
  dust->shape.angle = 180.0f;
  dust->renderer.sprite = Puff();
  // The wheel picks the clip of the surface it is on.
  audio::PlayWhenTold(*go, audio::kGroundRumble, /*loop=*/true);
  return go;
}

}  // namespace

engine::Template WheelDust() {
  static const bool registered = [] {
    engine::Resources::RegisterTemplate(kWheelDust, BuildDust);
    return true;
  }();
  (void)registered;
  return engine::Resources::LoadTemplate(kWheelDust);
}

}  // namespace content
