#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Selectable.h"

namespace engine {

class ToggleGroup;

// An on/off widget; a click flips it. Value-changed fires exactly when the value changes,
// whether by a click or from code, once per change. In a group that does not allow all off,
// the toggle that is on cannot be switched off (the request changes nothing and fires nothing);
// switching one on switches the others off, each reporting its own change first. The check
// mark graphic is shown (tint alpha 1) while on and hidden while off.
class Toggle : public Selectable, public IPointerClickHandler {
 public:
  void OnEnable() override;
  void OnDisable() override;

  bool isOn() const { return isOn_; }
  void isOn(bool value) { Set(value, true); }
  void SetIsOnWithoutNotify(bool value) { Set(value, false); }
  Event<bool>& onValueChanged() { return onValueChanged_; }

  ToggleGroup* group() const { return group_.get(); }
  void group(ToggleGroup* g);
  Graphic* graphic() const { return graphic_.get(); }
  void graphic(Graphic* g);

  void OnPointerClick(PointerEventData& e) override;

 private:
  void Set(bool value, bool notify);
  void ShowCheckmark();

  bool isOn_ = false;
  Event<bool> onValueChanged_;
  Ref<ToggleGroup> group_;
  Ref<Graphic> graphic_;
};

}  // namespace engine
