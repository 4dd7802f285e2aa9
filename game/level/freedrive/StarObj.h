#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/physics/Physics.h"

namespace engine {
class GameObject;
}

namespace game {

// The root of a coin star: it sinks until the ground is within reach below it, and only then
// shows its star, so a star never shows in the air or over a gap.
class StarObj : public engine::Behaviour {
 public:
  float starSpawnHeightFromGround = 1.0f;
  int moveSpeed = 1;  // metres per second of the fall
  engine::Ref<engine::GameObject> myStar;
  int l = engine::Physics::DefaultRaycastLayers;  // the ground's layers

  void Awake() override;
  void FixedUpdate() override;
};

}  // namespace game
