/*
 * Connects the no-internet event to the pop-up: Start subscribes, the handler sets visibility and
 * text, and OnDisable ends the subscription. The static connection flags are filled by the first
 * copy and refreshed when the application regains focus.
 */
#include "game/menus/startup/PopupScript.h"

#include "engine/core/LongLived.h"
#include "engine/ui/Text.h"
#include "game/state/EventManager.h"
#include "game/state/VornGameConstants.h"

namespace game {

void PopupScript::Awake() {
  // A later copy stops here, so it leaves the flags of the surviving one alone.
  if (!engine::KeepFirstInstance(this, instance)) return;
  isInternetOn = wasInternetOn = VornGameConstants::IsInternetAvailable();
}

void PopupScript::Start() {
  subscription_ = EventManager::NoInternetEvent.Subscribe(
      this, [this](bool isActive, std::string s) { ToggleInternetPopup(isActive, s); });
}

void PopupScript::OnDisable() {
  // Zero stands for no subscription, so a repeated disable does not unsubscribe twice.
  if (subscription_ != 0) EventManager::NoInternetEvent.Unsubscribe(subscription_);
  subscription_ = 0;
}

void PopupScript::OnApplicationFocus(bool hasFocus) {
  if (!hasFocus) return;
  isInternetOn = VornGameConstants::IsInternetAvailable();
  if (isInternetOn != wasInternetOn) wasInternetOn = isInternetOn;
}

void PopupScript::ToggleInternetPopup(bool isActive, const std::string& s) {
  if (noInternetPopup) noInternetPopup->SetActive(isActive);
  if (popupText) popupText->text(s);
}

bool PopupScript::PopupShown() const { return noInternetPopup && noInternetPopup->activeSelf(); }

void PopupScript::ResetStatics() {
  instance.reset();
  isInternetOn = wasInternetOn = true;
}

}  // namespace game
