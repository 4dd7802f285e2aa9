#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace engine {
class Collider;
}

namespace game {

// A sign that keeps facing the camera, upright; once the player's car has left its volume it
// shows its first child.
class TowardsCam : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> Target;

  void Update() override;
  void OnTriggerExit(engine::Collider& other) override;
};

}  // namespace game
