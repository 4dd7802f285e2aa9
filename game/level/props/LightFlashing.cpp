/*
 * Finds the light and the glow's material at start, then drives the light in one of two ways: a
 * repeating timer that sets random intensities, or a drift in Update. Update then derives the
 * glow's alpha from whatever intensity the light has, so the glow follows both modes.
 */
#include "game/level/props/LightFlashing.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

namespace game {

namespace {
constexpr const char* kTint = "_TintColor";
}

void LightFlashing::Start() {
  light_ = gameObject().GetComponent<engine::Light>();
  if (mGlow) {
    if (auto* r = mGlow->GetComponent<engine::Renderer>()) glow_ = r->material();
  }
  if (!light_) engine::Log::Warning("LightFlashing '{}': no light to flash", gameObject().name());
  if (mGlow && !glow_) {
    engine::Log::Warning("LightFlashing '{}': the glow '{}' has no renderer", gameObject().name(),
                         mGlow->name());
  }
  // The glow keeps its own colour in both modes; only its alpha follows the light.
  if (glow_ && glow_->HasProperty(kTint)) tint_ = glow_->GetColor(kTint);
  if (!useSmooth && light_) {
    if (time <= 0.0f) {
      engine::Log::Warning("LightFlashing '{}': time {} is not positive; using 0.2",
                           gameObject().name(), time);
      time = 0.2f;
    }
    InvokeRepeating("Flash", time, time, [this] {
      if (light_) light_->intensity(engine::Random::Range(min, max));
    });
  }
}

void LightFlashing::Update() {
  if (!light_) return;
  if (useSmooth) {
    // Capped at 1 so a long frame lands on the goal and does not overshoot it. With smoothTime 10,
    // a 0.02 s frame covers 0.2 of the way to a goal drawn afresh each frame.
    const float t = std::clamp(engine::Time::deltaTime() * smoothTime, 0.0f, 1.0f);
    const float goal = engine::Random::Range(min, max);
    light_->intensity(light_->intensity() + (goal - light_->intensity()) * t);
  }
  if (!glow_) return;
  // A light with no range to flash in shows its glow at full.
  const float share = max > min ? (light_->intensity() - min) / (max - min) : 1.0f;
  engine::Color c = tint_;
  // With min 0.5 and max 5, intensity 2.75 gives share 0.5 and alpha 0.75.
  c.a = share * 0.5f + 0.5f;
  glow_->SetColor(kTint, c);
}

}  // namespace game
