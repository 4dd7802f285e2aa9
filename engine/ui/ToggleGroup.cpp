/*
 * Holds the registered toggles and enforces that at most one is on. Toggles call in when they are
 * enabled, disabled or switched on, and the group answers by calling their setters, which re-enter
 * the group through Toggle::Set. Registration order decides which toggle counts as first.
 */
#include "engine/ui/ToggleGroup.h"

#include <algorithm>

#include "engine/ui/Toggle.h"

namespace engine {

void ToggleGroup::Start() {
  if (!allowSwitchOff_ && !AnyTogglesOn()) {
    const std::vector<Toggle*> all = toggles();
    if (!all.empty()) all.front()->isOn(true);
  }
}

void ToggleGroup::RegisterToggle(Toggle* t) {
  std::erase_if(toggles_, [](const Ref<Toggle>& r) { return !r; });
  if (std::find(toggles_.begin(), toggles_.end(), t) == toggles_.end()) toggles_.emplace_back(t);
}

void ToggleGroup::UnregisterToggle(Toggle* t) {
  std::erase_if(toggles_, [t](const Ref<Toggle>& r) { return !r || r.get() == t; });
}

// Returns a separate list of live toggles, so callbacks that register or unregister toggles do not
// disturb the loops over it.
std::vector<Toggle*> ToggleGroup::toggles() const {
  std::vector<Toggle*> out;
  for (const Ref<Toggle>& r : toggles_) {
    if (r) out.push_back(r.get());
  }
  return out;
}

void ToggleGroup::NotifyToggleOn(Toggle* on, bool notify) {
  for (Toggle* t : toggles()) {
    if (t == on) continue;
    if (notify) {
      t->isOn(false);
    } else {
      t->SetIsOnWithoutNotify(false);
    }
  }
}

bool ToggleGroup::AnyTogglesOn() const {
  const std::vector<Toggle*> all = toggles();
  return std::any_of(all.begin(), all.end(), [](const Toggle* t) { return t->isOn(); });
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
  std::vector<Toggle*> out;
  for (Toggle* t : toggles()) {
    if (t->isOn()) out.push_back(t);
  }
  return out;
}

Toggle* ToggleGroup::GetFirstActiveToggle() const {
  const std::vector<Toggle*> on = ActiveToggles();
  return on.empty() ? nullptr : on.front();
}

void ToggleGroup::SetAllTogglesOff(bool notify) {
  const bool allow = allowSwitchOff_;
  // Lifted for the loop because Toggle::Set would otherwise turn the last toggle back on; the old
  // setting is restored afterwards.
  allowSwitchOff_ = true;
  for (Toggle* t : toggles()) {
    if (notify) {
      t->isOn(false);
    } else {
      t->SetIsOnWithoutNotify(false);
    }
  }
  allowSwitchOff_ = allow;
}

}  // namespace engine
