#include "game/menus/settings/SettingsButton.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace game {

void SettingsButton::Awake() {
  if (!myButton) myButton = GetComponent<engine::Button>();
}

// Listening from each enabling, not only the first: a button on a panel that was hidden and
// shown again still follows the choices made after.
void SettingsButton::OnEnable() {
  buttonUpdateEvent.Unsubscribe(token_);
  token_ = buttonUpdateEvent.Subscribe(this, [this] { UpdateButton(); });
  UpdateButton();
}

void SettingsButton::Start() { UpdateButton(); }

void SettingsButton::OnDisable() {
  buttonUpdateEvent.Unsubscribe(token_);
  token_ = 0;
}

void SettingsButton::UpdateButton() {
  const bool chosen = isManualTransmission ? onObject && onObject->activeSelf()
                                           : myButton && !myButton->interactable();
  if (chosen) {
    Selected();
  } else {
    Deselected();
  }
}

void SettingsButton::Selected() {
  if (buttonTitle) buttonTitle->color(selectedColor);
  if (selectedText) selectedText->SetActive(true);
}

void SettingsButton::Deselected() {
  if (buttonTitle) buttonTitle->color(deselectedColor);
  if (selectedText) selectedText->SetActive(false);
}

}  // namespace game
