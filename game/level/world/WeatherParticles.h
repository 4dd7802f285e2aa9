#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Math.h"

namespace engine {
class Collider;
}

namespace game {

enum class particlesTypes { rain = 0, snow = 1 };

// The weather's emitters ride with the player's car: rain just under it (its emitters sit high
// above this object), snow above it. Only x and z follow the car; the height is kept relative.
class WeatherParticles : public engine::Behaviour {
 public:
  particlesTypes myParticleType = particlesTypes::rain;
  engine::Vec3 initialPos{0.0f};
  float heightDiff = 0.0f;
  engine::Ref<engine::Transform> target;
  float rainHeight = -3.36f;

  void Start() override;
  void Update() override;
  void OnTriggerEnter(engine::Collider&) override {}
  void OnTriggerExit(engine::Collider&) override {}
};

// Finds the scene's weather when it starts; the weather runs by itself.
class StartStopParticles : public engine::Behaviour {
 public:
  bool start = false;
  bool stop = false;
  engine::Ref<WeatherParticles> particles;

  void Start() override;
};

}  // namespace game
