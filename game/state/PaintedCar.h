#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace game {

// What the saved-state components need from a car's body component (the level's `Cars`),
// which lives above them: the car's catalogue name and its paint material slots.
class PaintedCar : public engine::Behaviour {
 public:
  virtual std::string PaintedCarName() const = 0;
  virtual int PaintMaterialCount() const = 0;
  // Material i of the current order moves to slot destination[i]; a slot that no entry names
  // keeps its material.
  virtual void MovePaintMaterials(const std::vector<int>& destination) = 0;
};

}  // namespace game
