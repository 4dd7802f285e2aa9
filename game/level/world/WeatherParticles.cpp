/*
 * Keeps a weather emitter at a fixed height offset from the player's car. Start looks the car up
 * once and Update moves the object every frame; with no car it stays where it was placed.
 */
#include "game/level/world/WeatherParticles.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/level/vehicle/VehicleControl.h"

namespace game {

namespace {
constexpr float kBelowCar = 0.4f;
constexpr float kAboveCar = 5.0f;
}  // namespace

void WeatherParticles::Start() {
  initialPos = transform().position();
  initialPos.y -= kBelowCar;
  if (auto* vc = engine::FindObjectOfType<VehicleControl>()) {
    target = &vc->transform();
  } else {
    engine::Log::Warning("WeatherParticles '{}': no player car to follow", gameObject().name());
  }
}

void WeatherParticles::Update() {
  if (!target) return;
  const engine::Vec3 t = target->position();
  heightDiff = initialPos.y - t.y;
  // With the car at y = 2, rain goes to 1.6 and snow to 7.
  switch (myParticleType) {
    case particlesTypes::rain: transform().position(engine::Vec3(t.x, t.y - kBelowCar, t.z)); break;
    case particlesTypes::snow: transform().position(engine::Vec3(t.x, t.y + kAboveCar, t.z)); break;
    default: break;
  }
}

void StartStopParticles::Start() { particles = engine::FindObjectOfType<WeatherParticles>(); }

}  // namespace game
