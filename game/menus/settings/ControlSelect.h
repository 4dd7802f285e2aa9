#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
}

namespace game {

// The left-hand or right-hand chooser shown in a level: the stored hand looks chosen, a choice
// is stored and lays the HUD out, and continuing lets the level run.
class ControlSelect : public engine::Behaviour {
 public:
  engine::Ref<engine::Button> LHC, RHC;

  void Start() override;
  void SelectLHC();
  void SelectRHC();
  void OnContinue();
};

}  // namespace game
