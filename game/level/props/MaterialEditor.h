#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Material;
class Projector;
}  // namespace engine

namespace game {

// Gives a projector (a decal, a blob shadow) its material when the scene starts.
class MaterialEditor : public engine::Behaviour {
 public:
  std::shared_ptr<engine::Material> material;
  engine::Ref<engine::Projector> myProjector;

  void Start() override;
};

}  // namespace game
