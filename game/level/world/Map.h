#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace game {

// The top-down map camera: it keeps its height above the player's car and turns the car's
// marker to lie flat under it.
class Map : public engine::Behaviour {
 public:
  engine::Ref<engine::Transform> playerMark;
  engine::Ref<engine::Transform> playerCam;
  engine::Ref<engine::Transform> player;

  void Start() override;
  void Update() override;
};

}  // namespace game
