#pragma once

#include "engine/core/Component.h"

namespace engine {
class Collider;
}

namespace game {

// The trigger of a coin star: the player's car driving through it collects the star, which
// pays a random amount; an uncollected star goes after its time.
class StarPickup : public engine::Behaviour {
 public:
  void Start() override;
  void OnTriggerEnter(engine::Collider& other) override;

 private:
  // The car brings several colliders; the first of them in a step collects, the rest find
  // the star already taken.
  bool collected_ = false;
};

}  // namespace game
