#pragma once

#include "engine/core/Component.h"

namespace game {

// A text that counts the catalogue: "ALL 24 CARS".
class DynamicCarLabel : public engine::Behaviour {
 public:
  void Start() override;
};

}  // namespace game
