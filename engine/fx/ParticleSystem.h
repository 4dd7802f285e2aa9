#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Math.h"

namespace engine {

class Sprite;

// One live particle, in world space.
struct Particle {
  Vec3 position{0.0f};
  Vec3 velocity{0.0f};
  float startLifetime = 1.0f;
  // Seconds left; a particle at 0 or below is gone at the next simulation step.
  float remainingLifetime = 1.0f;
  Color startColor = Color::White();
  float startSize = 1.0f;
};

enum class ParticleSystemStopBehavior { StopEmitting, StopEmittingAndClear };

// Emits particles from its object's position along its +Z and moves them in world space each
// frame (scaled time, after LateUpdate). Playing, a system emits for `duration` seconds (again
// and again when looping); once stopped, or past its duration, it emits no more and the
// particles already out live out their lifetime. Deactivating the object clears it; activating
// it plays again when playOnAwake is set. Code may read and rewrite the particle array.
class ParticleSystem : public Component {
 public:
  struct MainModule {
    float duration = 5.0f;
    bool loop = true;
    bool playOnAwake = true;
    float startLifetime = 5.0f;
    float startSpeed = 5.0f;
    float startSize = 1.0f;
    Color startColor = Color::White();
    // Multiplies the world's 9.81 m/s² pull along -Y.
    float gravityModifier = 0.0f;
    int maxParticles = 1000;
  };
  struct EmissionModule {
    bool enabled = true;
    // Particles per second while emitting.
    float rateOverTime = 10.0f;
  };

  // Where the particles leave in: off, straight along +Z; on, anywhere within a cone of
  // `angle` degrees around it, at the same speed.
  struct ShapeModule {
    bool enabled = false;
    float angle = 25.0f;
  };

  // How the particles look: each one a camera-facing square of its size showing the sprite
  // (plain in its colour without one). Under a canvas the size is in canvas units.
  struct RendererModule {
    bool enabled = true;
    std::shared_ptr<Sprite> sprite;
  };

  MainModule main;
  EmissionModule emission;
  ShapeModule shape;
  RendererModule renderer;

  // Starts (or resumes) emitting from the start of the duration; a playing system goes on.
  void Play();
  void Stop(ParticleSystemStopBehavior behavior = ParticleSystemStopBehavior::StopEmitting);
  void Clear() { particles_.clear(); }
  // Emits `count` particles at once, playing or not.
  void Emit(int count);

  // Playing: started and not stopped; a non-looping system stays playing past its duration
  // until its last particle is gone.
  bool isPlaying() const { return playing_; }
  // Playing, within the duration, with emission on.
  bool isEmitting() const;
  // Not playing and no particle left.
  bool isStopped() const { return !playing_ && particles_.empty(); }
  // Seconds into the current duration.
  float time() const { return time_; }
  int particleCount() const { return static_cast<int>(particles_.size()); }

  // The live particles, read in place (the drawers read them every frame without a copy).
  const std::vector<Particle>& particles() const { return particles_; }
  // Copies the live particles into `out` (resized to fit); returns how many.
  int GetParticles(std::vector<Particle>& out) const;
  // Replaces the live particles with the first `size` of `in` (all of them when negative).
  void SetParticles(const std::vector<Particle>& in, int size = -1);

  // One simulation step (the particle module calls this once a frame).
  void Simulate(float dt);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Spawn(int count);

  std::vector<Particle> particles_;
  bool playing_ = false;
  bool emitting_ = false;  // false once stopped or past a non-looping duration
  float time_ = 0.0f;
  float emitCarry_ = 0.0f;  // fraction of a particle owed to the next frame
  bool registered_ = false;
};

}  // namespace engine
