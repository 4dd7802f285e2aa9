#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace game {

// Shows the rate-us button while the dynamic rate-us switch is on; offline the switch goes off.
class DynamicRateUs : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> rateUsButton;

  void Start() override;
  // The button's handler: the star pop-up, which the player asked for, so it shows even after
  // "never"; offline the no-internet pop-up instead.
  void OpenRatePopup();
};

}  // namespace game
