/*
 * Passes pointer clicks to onClick subscribers, but only while interactable.
 */
#include "engine/ui/Button.h"

namespace engine {

void Button::OnPointerClick(PointerEventData&) {
  if (!IsInteractable()) return;
  onClick_.Invoke();
}

}  // namespace engine
