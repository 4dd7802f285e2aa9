#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Math.h"

namespace engine {
class Material;
}

namespace game {

// A four-finger tap paints the material with the next colour of the list, round and round; the
// fingers must all lift before the next tap counts.
class ColorChanger : public engine::Behaviour {
 public:
  std::vector<engine::Color> myColors;
  std::shared_ptr<engine::Material> myMaterial;
  int curColor = 0;

  void Update() override;

 private:
  bool armed_ = true;
};

}  // namespace game
