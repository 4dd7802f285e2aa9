#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {

class Toggle;

// Keeps at most one of its toggles on, and, unless all off is allowed, exactly one once any
// is: when the group starts with none on, its first toggle is switched on. Only toggles on
// active objects take part.
class ToggleGroup : public Behaviour {
 public:
  void Start() override;

  bool allowSwitchOff() const { return allowSwitchOff_; }
  void allowSwitchOff(bool value) { allowSwitchOff_ = value; }

  void RegisterToggle(Toggle* t);
  void UnregisterToggle(Toggle* t);
  // Switches every other toggle off.
  void NotifyToggleOn(Toggle* on, bool notify = true);
  bool AnyTogglesOn() const;
  std::vector<Toggle*> ActiveToggles() const;
  Toggle* GetFirstActiveToggle() const;
  // Even when all off is not allowed.
  void SetAllTogglesOff(bool notify = true);
  std::vector<Toggle*> toggles() const;

 private:
  bool allowSwitchOff_ = false;
  std::vector<Ref<Toggle>> toggles_;
};

}  // namespace engine
