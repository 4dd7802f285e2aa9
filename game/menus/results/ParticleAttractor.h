#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/fx/ParticleSystem.h"

namespace game {

// Pulls the particles of its systems towards itself and ends those that reach it.
class ParticleAttractor : public engine::Behaviour {
 public:
  std::vector<engine::Ref<engine::ParticleSystem>> systems;
  float radius = 10.0f;
  float power = 1.0f;
  float maxPower = 100.0f;
  float speed = 5.0f;

  void Update() override;

 private:
  std::vector<engine::Particle> particles_;
};

}  // namespace game
