/*
 * Ties one toggle of the category strip to the garage in both directions. Switching it on passes
 * its category to BaseGarage::SetCarCategory and raises the scroll event; raising
 * buttonToggleStateEvent makes it compare its category with the stored one and set itself to
 * match. Awake finds the parts that the other methods use, and each part may be absent.
 * Subscriptions last from OnEnable to OnDisable.
 */
#include "game/garage/CategoryButton.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/garage/BaseGarage.h"
#include "game/menus/hub/ContentScroll2.h"
#include "game/state/CarDynamicData.h"
#include "game/state/VornCrossGame.h"
#include "game/state/VornGameConstants.h"

namespace game {

using VGC = VornGameConstants;

void CategoryButton::Awake() {
  button = GetComponent<engine::Button>();
  if (engine::Transform* name = transform().Find("CategoryName")) {
    buttonText = name->gameObject().GetComponent<engine::Text>();
  }
  myToggle = GetComponent<engine::Toggle>();
  myRectTransform = GetComponent<engine::RectTransform>();
  btnIndex = transform().GetSiblingIndex();
  if (engine::Transform* mark = transform().Find("MImage")) {
    checkMark = &mark->gameObject();
    // Takes the first child that carries a Text, and later ones are ignored.
    for (engine::Transform* child : mark->children()) {
      if (auto* text = child->gameObject().GetComponent<engine::Text>()) {
        toggleBtnText = text;
        break;
      }
    }
  }
}

// Listening starts when it wakes and again whenever it is enabled after being disabled.
void CategoryButton::OnEnable() {
  // A zero token means not subscribed, so a repeated call cannot register the handler twice.
  if (myToggle && !toggleToken_) {
    toggleToken_ =
        myToggle->onValueChanged().Subscribe(this, [this](bool on) { SelectCategory(on); });
  }
  if (!eventToken_) {
    eventToken_ = buttonToggleStateEvent.Subscribe(this, [this] { SetToggleState(); });
  }
}

void CategoryButton::Start() {
  SetButtonText();
  if (myRectTransform) myOriginalSize = myRectTransform->sizeDelta();
  const CarDynamicData* catalogue = CarDynamicData::carDynamicData.get();
  const bool current =
      catalogue && catalogue->GetCurrentCarCategory(VGC::CurrentCar()) == CarCategory;
  // Only the mark is set here, not the toggle's own value.
  if (checkMark) checkMark->SetActive(current);
}

void CategoryButton::OnDisable() {
  if (myToggle && toggleToken_) myToggle->onValueChanged().Unsubscribe(toggleToken_);
  if (eventToken_) buttonToggleStateEvent.Unsubscribe(eventToken_);
  // Zeroing the tokens lets the next OnEnable subscribe again.
  toggleToken_ = eventToken_ = 0;
}

void CategoryButton::SetButtonText() {
  const std::string name = VornCrossGame::GetVehicleName(static_cast<int>(CarCategory));
  if (buttonText) buttonText->text(name);
  if (toggleBtnText) toggleBtnText->text(name);
}

void CategoryButton::SelectCategory(bool on) {
  if (checkMark) checkMark->SetActive(on);
  // Switching off restores the size recorded in Start and clears isButtonTapped, so the next
  // switch-on is acted on.
  if (!on) {
    if (myRectTransform) myRectTransform->sizeDelta(myOriginalSize);
    isButtonTapped = false;
    return;
  }
  // A repeated "on" without an "off" between them stops here, which keeps the category from being
  // loaded again.
  if (isButtonTapped) return;
  isButtonTapped = true;
  if (BaseGarage* garage = BaseGarage::_inst.get()) {
    garage->SetCarCategory(ToString(CarCategory), 0.0f);
    ContentScroll2::contentScrollEvent.Invoke();
  }
}

void CategoryButton::SetToggleState() {
  if (!myToggle) return;
  myToggle->isOn(VGC::CurrentCarCategory() == ToString(CarCategory));
}

void CategoryButton::SetButtonImages() {}

}  // namespace game
