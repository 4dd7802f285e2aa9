#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

// A parking place with a placeholder car, replaced at start by a random parked car. Without
// parked cars to choose from (no container, or an empty one) the placeholder stays, logged.
class GenerateRandomCars : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> myCar;

  void Start() override;
  void RandomizeCars() {}
};

}  // namespace game
