/*
 * Keeps a widget's pointer, selection and interactable flags and turns them into one tint. Each
 * event handler changes a flag and then calls UpdateState, which asks currentSelectionState for
 * the winning state and colours the target graphic. Selection belongs to the EventSystem: this
 * code asks it for a change, and selected_ follows through OnSelect and OnDeselect.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/GameObject.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {
void Deselect() {
  if (!World::Exists()) return;
  if (EventSystem* es = World::Current().FindModule<EventSystem>())
    es->SetSelectedGameObject(nullptr);
}
}  // namespace

void Selectable::Awake() {
  EnsureRect(gameObject());
  UpdateState();
}

void Selectable::OnEnable() { UpdateState(); }

// Clears selected_ even when Deselect found no world or event system to act on. The tint is set
// directly, since UpdateState would pick the disabled colour for a widget that is not
// interactable.
void Selectable::OnDisable() {
  pointerDown_ = pointerInside_ = false;
  if (selected_) Deselect();
  selected_ = false;
  if (Graphic* g = targetGraphic()) g->tint(colors_.normalColor);
}

void Selectable::interactable(bool value) {
  if (interactable_ == value) return;
  interactable_ = value;
  if (!value && selected_) Deselect();
  UpdateState();
}

bool Selectable::IsInteractable() const { return interactable_ && isActiveAndEnabled(); }

Graphic* Selectable::targetGraphic() const {
  return targetSet_ ? targetGraphic_.get() : GetComponent<Graphic>();
}

void Selectable::targetGraphic(Graphic* g) {
  targetGraphic_ = g;
  targetSet_ = true;
  UpdateState();
}

void Selectable::colors(const ColorBlock& c) {
  colors_ = c;
  UpdateState();
}

// The first match wins: a widget that is pressed, selected and under the pointer shows Pressed,
// then Selected once released, so Highlighted appears only while it is not selected.
Selectable::SelectionState Selectable::currentSelectionState() const {
  if (!interactable_) return SelectionState::Disabled;
  if (pointerDown_) return SelectionState::Pressed;
  if (selected_) return SelectionState::Selected;
  if (pointerInside_) return SelectionState::Highlighted;
  return SelectionState::Normal;
}

// Channels are capped at 1 after the multiplier: 0.784 times 2 gives 1.568 and is passed on as 1.
// Alpha is scaled as well.
void Selectable::UpdateState() {
  Graphic* g = targetGraphic();
  if (!g) return;
  Color c = colors_.normalColor;
  switch (currentSelectionState()) {
    case SelectionState::Normal: c = colors_.normalColor; break;
    case SelectionState::Highlighted: c = colors_.highlightedColor; break;
    case SelectionState::Pressed: c = colors_.pressedColor; break;
    case SelectionState::Selected: c = colors_.selectedColor; break;
    case SelectionState::Disabled: c = colors_.disabledColor; break;
  }
  const float m = colors_.colorMultiplier;
  g->tint({std::min(1.0f, c.r * m), std::min(1.0f, c.g * m), std::min(1.0f, c.b * m),
           std::min(1.0f, c.a * m)});
}

void Selectable::OnPointerDown(PointerEventData&) {
  if (!IsInteractable()) return;
  EventSystem::current().SetSelectedGameObject(&gameObject());
  pointerDown_ = true;
  UpdateState();
}

void Selectable::OnPointerUp(PointerEventData&) {
  pointerDown_ = false;
  UpdateState();
}

void Selectable::OnPointerEnter(PointerEventData&) {
  pointerInside_ = true;
  UpdateState();
}

void Selectable::OnPointerExit(PointerEventData&) {
  pointerInside_ = false;
  UpdateState();
}

void Selectable::OnSelect() {
  selected_ = true;
  UpdateState();
}

void Selectable::OnDeselect() {
  selected_ = false;
  UpdateState();
}

}  // namespace engine
