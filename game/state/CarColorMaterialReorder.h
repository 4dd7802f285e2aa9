#pragma once

#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Math.h"
#include "game/state/CarData.h"
#include "game/state/PaintedCar.h"

namespace game {

// Sits on a car template beside its body. The template's paint materials follow the palette
// order of the authoring copy (`CarData`); the live catalogue may list the same four colours in
// another order. When the car is created this moves each material to the slot of its colour in
// the live palette, so that palette entry i paints with material i. A colour missing from the
// live palette is a content error: it is logged and the materials stay as they are.
class CarColorMaterialReorder : public engine::Behaviour {
 public:
  std::array<engine::Color, 4> defColorOrder{};
  std::vector<engine::Color> newColorOrder = std::vector<engine::Color>(4);
  std::shared_ptr<CarData> _cardata;
  engine::Ref<PaintedCar> myCar;

  void Awake() override;

  // The slot in the live palette of each default colour; none (logged) when one is missing.
  static std::optional<std::vector<int>> Destinations(const std::array<engine::Color, 4>& from,
                                                      const std::vector<engine::Color>& to);
};

}  // namespace game
