/*
 * Each frame copies the particles of each system into one reused buffer, bends their velocity
 * towards this object and writes them back.
 */
#include "game/menus/results/ParticleAttractor.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace game {

namespace {

// Closer than this the particle has reached the attractor.
constexpr float kReached = 20.0f;

}  // namespace

void ParticleAttractor::Update() {
  const engine::Vec3 here = transform().position();
  const float dt = engine::Time::deltaTime();
  for (const engine::Ref<engine::ParticleSystem>& system : systems) {
    if (!system) continue;
    const int n = system->GetParticles(particles_);
    for (int i = 0; i < n; ++i) {
      engine::Particle& p = particles_[static_cast<size_t>(i)];
      const engine::Vec3 offset = here - p.position;
      const float dist = glm::length(offset);
      // Right on the attractor the direction is zero, which avoids dividing by a zero length.
      const engine::Vec3 d = dist < 0.00001f ? engine::Vec3(0.0f) : offset / dist;
      // The pull fades with distance: with power equal to maxPower, radius 10 and distance 5, k is
      // half of dt. Beyond the radius the clamp makes it 0.
      const float k = radius > 0.0f && maxPower != 0.0f
                          ? std::clamp(power * (1.0f - dist / radius) / maxPower * dt, 0.0f, 1.0f)
                          : 0.0f;
      p.velocity += (d * speed - p.velocity) * k;
      if (dist < kReached) p.remainingLifetime = 0.0f;
    }
    system->SetParticles(particles_, n);
  }
}

}  // namespace game
