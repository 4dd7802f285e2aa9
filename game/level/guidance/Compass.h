#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Text;
}

namespace game {

// The 3D pointer in front of the camera that turns toward the level's next goal: the current
// parking spot, or that spot's checkpoint object when it has one. It starts hidden; the level
// shows it once the car is ready and hides it while the passengers are framed.
class Compass : public engine::Behaviour {
 public:
  float yOffset = 0.35f;
  float rollvalue = 10.0f;
  engine::Ref<engine::Text> distance;

  void Start() override;
  void Update() override;

  // Where the compass sits in front of the camera.
  static constexpr float kForward = 1.885f;
};

}  // namespace game
