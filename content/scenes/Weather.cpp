#include "content/scenes/Weather.h"

#include <cmath>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "game/level/world/WeatherParticles.h"

namespace content {

namespace {
// Emitters sit this high over the follower and fall this fast, so the drops land near the road.
constexpr float kCloudHeight = 14.0f;
constexpr float kFallSpeed = 16.0f;
// A drop as the eye sees it falling: a thin streak, brightest in the middle, clear at the sides.
std::shared_ptr<engine::Sprite> Streak() {
  constexpr int kW = 32, kH = 64;
  auto texture = std::make_shared<engine::Texture>(kW, kH, "RainStreak");
  for (int y = 0; y < kH; ++y) {
    const float along = 1.0f - std::abs((static_cast<float>(y) + 0.5f) / kH * 2.0f - 1.0f);
    for (int x = 0; x < kW; ++x) {
      const bool core = x == kW / 2 - 1 || x == kW / 2;
      texture->SetPixel(x, y, engine::Color(1.0f, 1.0f, 1.0f, core ? along : 0.0f));
    }
  }
  return engine::Sprite::Create(texture);
}

}  // namespace

engine::GameObject* Rain(engine::Transform* parent) {
  engine::GameObject* rain = engine::GameObject::Create("Rain", parent);
  rain->AddComponent<game::WeatherParticles>()->myParticleType = game::particlesTypes::rain;
  const engine::Vec3 spots[] = {{0, 0, 0}, {0, 0, 10}, {0, 0, -10}, {9, 0, 4}, {-9, 0, 4}};
  const std::shared_ptr<engine::Sprite> streak = Streak();
  int n = 0;
  for (const engine::Vec3& s : spots) {
    engine::GameObject* cloud =
        engine::GameObject::Create("Drops" + std::to_string(n++), &rain->transform());
    cloud->transform().localPosition(s + engine::Vec3(0.0f, kCloudHeight, 0.0f));
    // +Z down.
    cloud->transform().localEulerAngles(engine::Vec3(90.0f, 0.0f, 0.0f));
    auto* drops = cloud->AddComponent<engine::ParticleSystem>();
    drops->main.startSpeed = kFallSpeed;
    drops->main.startLifetime = kCloudHeight / kFallSpeed + 0.1f;
    drops->main.startSize = 0.6f;
    drops->main.startColor = engine::Color(0.8f, 0.85f, 0.95f, 0.7f);
    drops->main.maxParticles = 600;
    drops->emission.rateOverTime = 300.0f;
    drops->shape.enabled = true;
    drops->shape.angle = 30.0f;
    drops->renderer.sprite = streak;
  }
  return rain;
}

}  // namespace content
