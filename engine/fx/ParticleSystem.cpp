/*
 * Spawns, ages and moves particles in one vector, driven by a Simulate call per step. Play and
 * Stop only set the flags and clocks that Simulate reads, and both timed emission and Emit go
 * through Spawn, which enforces the particle limit. playing_ and emitting_ are separate so that a
 * non-looping system can stop emitting and still count as playing until its last particle dies.
 */
#include "engine/fx/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/fx/ParticleModule.h"

namespace engine {

// registered_ outlives disabling, so a system that is switched off and on is added to the module
// just once.
void ParticleSystem::OnEnable() {
  if (!registered_) {
    World::Current().Module<ParticleModule>().Add(this);
    registered_ = true;
  }
  if (main.playOnAwake) Play();
}

void ParticleSystem::OnDisable() {
  playing_ = false;
  emitting_ = false;
  particles_.clear();
}

void ParticleSystem::Play() {
  // Only a system still emitting is left alone; one past its duration and waiting for its last
  // particles starts over.
  if (playing_ && emitting_) return;
  time_ = 0.0f;
  emitCarry_ = 0.0f;
  playing_ = true;
  emitting_ = true;
}

void ParticleSystem::Stop(ParticleSystemStopBehavior behavior) {
  playing_ = false;
  emitting_ = false;
  if (behavior == ParticleSystemStopBehavior::StopEmittingAndClear) particles_.clear();
}

bool ParticleSystem::isEmitting() const { return playing_ && emitting_ && emission.enabled; }

void ParticleSystem::Emit(int count) { Spawn(count); }

void ParticleSystem::Spawn(int count) {
  // SetParticles, or a lowered maxParticles, can leave more particles than the limit, so room is
  // held at 0. With 995 live of 1000, a request for 10 spawns 5.
  const int room = std::max(0, main.maxParticles - particleCount());
  count = std::min(count, room);
  if (count <= 0) return;
  const Transform& t = transform();
  const Vec3 origin = t.position();
  const Vec3 velocity = t.forward() * main.startSpeed;
  const Quat rotation = t.rotation();
  const float spread = std::clamp(shape.angle, 0.0f, 180.0f) * kDeg2Rad;
  for (int i = 0; i < count; ++i) {
    Particle p;
    p.position = origin;
    p.velocity = velocity;
    if (shape.enabled) {
      // Uniform over the cone's cap of directions.
      const float cosTheta = 1.0f - Random::Value() * (1.0f - std::cos(spread));
      // Rounding could push the difference just below 0, whose root is not a number. For a 60
      // degree cone, a random value of 0.5 gives a cosine of 0.75 and a sine of about 0.66.
      const float sinTheta = std::sqrt(std::max(0.0f, 1.0f - cosTheta * cosTheta));
      const float phi = Random::Value() * 2.0f * kPi;
      const Vec3 local(sinTheta * std::cos(phi), sinTheta * std::sin(phi), cosTheta);
      // local has length 1 around +Z, so turning it keeps the speed at startSpeed.
      p.velocity = rotation * local * main.startSpeed;
    }
    p.startLifetime = main.startLifetime;
    p.remainingLifetime = main.startLifetime;
    p.startColor = main.startColor;
    p.startSize = main.startSize;
    particles_.push_back(p);
  }
}

int ParticleSystem::GetParticles(std::vector<Particle>& out) const {
  out = particles_;
  return particleCount();
}

void ParticleSystem::SetParticles(const std::vector<Particle>& in, int size) {
  const size_t n = size < 0 ? in.size() : std::min(in.size(), static_cast<size_t>(size));
  particles_.assign(in.begin(), in.begin() + static_cast<std::ptrdiff_t>(n));
}

void ParticleSystem::Simulate(float dt) {
  if (dt <= 0.0f) return;
  // Age and move what is out; a lifetime that code set to 0 ends the particle at this step.
  const Vec3 gravity{0.0f, -9.81f * main.gravityModifier, 0.0f};
  // This runs before the playing_ test, so particles of a stopped system still live out their
  // time. New ones spawn further down and are first aged in the next step.
  for (Particle& p : particles_) {
    p.remainingLifetime -= dt;
    p.velocity += gravity * dt;
    p.position += p.velocity * dt;
  }
  std::erase_if(particles_, [](const Particle& p) { return p.remainingLifetime <= 0.0f; });

  if (!playing_) return;
  if (emitting_) {
    float span = dt;
    time_ += dt;
    if (time_ >= main.duration) {
      if (main.loop && main.duration > 0.0f) {
        // The overshoot carries into the next round: with a duration of 5, a time of 5.1 becomes
        // 0.1.
        time_ = std::fmod(time_, main.duration);
      } else {
        // From 4.9 with a step of 0.2 and a duration of 5, the overshoot is 0.1, leaving a span of
        // 0.1.
        span -= time_ - main.duration;  // emit only up to the end of the duration
        time_ = main.duration;
        emitting_ = false;
      }
    }
    if (emission.enabled && emission.rateOverTime > 0.0f && span > 0.0f) {
      // At 10 a second and steps of 0.016, each step adds 0.16; the seventh reaches 1.12, emits
      // one and keeps 0.12.
      emitCarry_ += emission.rateOverTime * span;
      // A hair of slack so that rate x time landing on a whole number emits it now.
      const int whole = static_cast<int>(std::floor(emitCarry_ + 1e-4f));
      // The whole count is taken off even if Spawn finds no room, so refused particles are not
      // made up later.
      emitCarry_ -= static_cast<float>(whole);
      Spawn(whole);
    }
  } else if (particles_.empty()) {
    // A non-looping system that has finished its duration ends with its last particle.
    playing_ = false;
  }
}

}  // namespace engine
