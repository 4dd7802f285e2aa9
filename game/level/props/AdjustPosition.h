#pragma once

#include "engine/core/Component.h"

namespace game {

// Lifts a prop a little off the ground it was placed on.
class AdjustPosition : public engine::Behaviour {
 public:
  float posy = 0.15f;

  void Start() override;
};

}  // namespace game
