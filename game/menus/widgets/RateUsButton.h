#pragma once

#include "engine/core/Component.h"

namespace game {

// On a rate-us menu button: hides it, and the scene's first stars-required label, while the
// dynamic rate-us switch is off or once the player has rated from a level ("rated" 1).
class RateUsButton : public engine::Behaviour {
 public:
  void Start() override;
};

}  // namespace game
