#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Collider;
}

namespace game {

class Gateentry;

// A trigger on the road that swings its gates when the player's car drives in.
class ToggleGates : public engine::Behaviour {
 public:
  std::vector<engine::Ref<Gateentry>> gates;

  void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace game
