#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Transform;
}

namespace game {

// Keeps its object level with the main camera: the camera's x and z, its own height, and with
// `isCompass` the camera's rotation too.
class CamFollw : public engine::Behaviour {
 public:
  engine::Ref<engine::Transform> target;
  bool isCompass = false;

  void Start() override;
  void LateUpdate() override;
};

}  // namespace game
