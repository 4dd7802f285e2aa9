#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Math.h"

namespace engine {
class Light;
class Material;
}  // namespace engine

namespace game {

// A flickering light and its glow: the light's intensity jumps (or drifts, with useSmooth)
// between min and max, and the glow's alpha follows it from 0.5 at min to 1 at max.
class LightFlashing : public engine::Behaviour {
 public:
  float time = 0.2f;
  float min = 0.5f;
  float max = 5.0f;
  bool useSmooth = false;
  float smoothTime = 10.0f;
  engine::Ref<engine::GameObject> mGlow;

  void Start() override;
  void Update() override;

 private:
  engine::Ref<engine::Light> light_;
  std::shared_ptr<engine::Material> glow_;
  engine::Color tint_{1.0f, 1.0f, 1.0f, 1.0f};
};

}  // namespace game
