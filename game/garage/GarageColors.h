#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace engine {
class Material;
}

namespace game {

// Dresses the garage building: one draw picks the same entry of the four material lists for
// the four walls.
class GarageColors : public engine::Behaviour {
 public:
  std::vector<std::shared_ptr<engine::Material>> garage1Colors, garage2Colors, garage3Colors,
      garage4Colors;
  engine::Ref<engine::GameObject> garage1, garage2, garage3, garage4;

  void Start() override;
};

}  // namespace game
