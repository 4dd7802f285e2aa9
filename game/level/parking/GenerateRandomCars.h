#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

// A parking place with a placeholder car, replaced at start by a random parked car.
class GenerateRandomCars : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> myCar;

  void Start() override;
  void RandomizeCars() {}
};

}  // namespace game
