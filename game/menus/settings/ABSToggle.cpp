/*
 * Mirrors the stored ABS setting on a toggle while the component is enabled.
 */
#include "game/menus/settings/ABSToggle.h"

#include "engine/ui/Toggle.h"
#include "game/state/VornGameConstants.h"

namespace game {

void ABSToggle::OnEnable() {
  if (!absToggle) return;
  // Set before subscribing and without notifying, so showing the value does not store it again.
  absToggle->SetIsOnWithoutNotify(VornGameConstants::ABSOn());
  absToggle->onValueChanged().Subscribe(this, [this](bool) { ToggleABS(); });
}

void ABSToggle::OnDisable() {
  if (absToggle) absToggle->onValueChanged().Clear();
}

void ABSToggle::ToggleABS() {
  if (absToggle) VornGameConstants::ABSOn(absToggle->isOn());
}

}  // namespace game
