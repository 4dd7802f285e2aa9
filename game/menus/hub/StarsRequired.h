#pragma once

#include "engine/core/Component.h"

namespace game {

// An older label of the stars a car needs: its first child's text shows them; the label of the
// fourth car hides once the int "car4" is 1.
class StarsRequired : public engine::Behaviour {
 public:
  int starsRequiredForThisCar = 0;
  int carNumber = 0;  // the car the label belongs to

  void Start() override;
};

}  // namespace game
