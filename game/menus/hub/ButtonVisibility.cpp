/*
 * Looks up the label and toggle once in Awake, then sets the label's colour from the toggle each
 * frame.
 */
#include "game/menus/hub/ButtonVisibility.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace game {

void ButtonVisibility::Awake() {
  if (engine::Transform* name = transform().Find("ChapterName")) {
    buttonText = name->gameObject().GetComponent<engine::Text>();
  }
  toggle_ = GetComponent<engine::Toggle>();
}

void ButtonVisibility::Update() {
  // A tab lacking either part is simply skipped.
  if (isGarageBtn || !buttonText || !toggle_) return;
  buttonText->color(toggle_->isOn() ? textEnabledColor : textDisabledColor);
}

}  // namespace game
