#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Toggle;
}

namespace game {

// The ABS switch of a screen: it shows the stored "ABSOn" while enabled and stores each change.
class ABSToggle : public engine::Behaviour {
 public:
  engine::Ref<engine::Toggle> absToggle;
  // The screen's name for analytics.
  std::string Screenname;

  void OnEnable() override;
  void OnDisable() override;
  void ToggleABS();
};

}  // namespace game
