/*
 * Stores an on/off state, shows it through a check mark's alpha and keeps it in step with an
 * optional group. Clicks and code both end in Set, which consults the group before redrawing and
 * reporting. Enabling joins the group and disabling leaves it, so a disabled toggle takes no part.
 */
#include "engine/ui/Toggle.h"

#include "engine/ui/ToggleGroup.h"

namespace engine {

void Toggle::OnEnable() {
  Selectable::OnEnable();
  if (ToggleGroup* g = group_.get()) {
    g->RegisterToggle(this);
    if (isOn_ && g->isActiveAndEnabled()) g->NotifyToggleOn(this);
  }
  ShowCheckmark();
}

void Toggle::OnDisable() {
  if (ToggleGroup* g = group_.get()) g->UnregisterToggle(this);
  Selectable::OnDisable();
}

void Toggle::group(ToggleGroup* g) {
  if (group_.get() == g) return;
  if (ToggleGroup* old = group_.get()) old->UnregisterToggle(this);
  group_ = g;
  if (g && isActiveAndEnabled()) {
    g->RegisterToggle(this);
    if (isOn_ && g->isActiveAndEnabled()) g->NotifyToggleOn(this);
  }
}

void Toggle::graphic(Graphic* g) {
  graphic_ = g;
  ShowCheckmark();
}

void Toggle::Set(bool value, bool notify) {
  if (isOn_ == value) return;
  // Stored before the group is asked: when switching on, AnyTogglesOn then finds this toggle, so
  // the others' own Set(false) is accepted; when switching off, it no longer counts this one, and
  // finding none means refusal unless all off is allowed.
  isOn_ = value;
  ToggleGroup* g = group_.get();
  if (g && g->isActiveAndEnabled() && isActiveAndEnabled()) {
    if (isOn_ || (!g->AnyTogglesOn() && !g->allowSwitchOff())) {
      // The group keeps this one on (the last one on cannot be switched off) and turns the
      // others off.
      const bool wasRefused = !isOn_;
      isOn_ = true;
      g->NotifyToggleOn(this, notify);
      if (wasRefused) return;
    }
  }
  ShowCheckmark();
  if (notify) onValueChanged_.Invoke(isOn_);
}

void Toggle::ShowCheckmark() {
  if (Graphic* c = graphic_.get()) {
    Color t = c->tint();
    t.a = isOn_ ? 1.0f : 0.0f;
    c->tint(t);
  }
}

void Toggle::OnPointerClick(PointerEventData&) {
  if (!IsInteractable()) return;
  isOn(!isOn_);
}

}  // namespace engine
