#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}

namespace game {

// Shows one of several car objects: when started it activates the element whose index is the
// stored integer "Car" (default 0); the others keep their state.
class CarChanger : public engine::Behaviour {
 public:
  std::vector<engine::Ref<engine::GameObject>> cars;

  void Start() override;
};

}  // namespace game
