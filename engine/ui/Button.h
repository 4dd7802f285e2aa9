#pragma once

#include "engine/core/Event.h"
#include "engine/ui/Selectable.h"

namespace engine {

// A widget that reports a click: a press and a release over it while it is interactable.
class Button : public Selectable, public IPointerClickHandler {
 public:
  Event<>& onClick() { return onClick_; }
  void OnPointerClick(PointerEventData& e) override;

 private:
  Event<> onClick_;
};

}  // namespace engine
