#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Event.h"
#include "engine/ui/PointerEventData.h"

namespace engine {

enum class EventTriggerType {
  PointerEnter,
  PointerExit,
  PointerDown,
  PointerUp,
  PointerClick,
  BeginDrag,
  Drag,
  EndDrag
};

// Receives every pointer event on its object and calls the entries registered for that event,
// in the order they were added. Code adds entries at run time; an entry added while an event
// is being delivered first hears the next one.
class EventTrigger : public Behaviour,
                     public IPointerEnterHandler,
                     public IPointerExitHandler,
                     public IPointerDownHandler,
                     public IPointerUpHandler,
                     public IPointerClickHandler,
                     public IBeginDragHandler,
                     public IDragHandler,
                     public IEndDragHandler {
 public:
  struct Entry {
    EventTriggerType eventID = EventTriggerType::PointerClick;
    Event<PointerEventData&> callback;
  };

  std::vector<std::shared_ptr<Entry>>& triggers() { return triggers_; }
  // Adds an entry for `type` with one listener.
  std::shared_ptr<Entry> AddListener(EventTriggerType type,
                                     std::function<void(PointerEventData&)> fn);

  void OnPointerEnter(PointerEventData& e) override { Dispatch(EventTriggerType::PointerEnter, e); }
  void OnPointerExit(PointerEventData& e) override { Dispatch(EventTriggerType::PointerExit, e); }
  void OnPointerDown(PointerEventData& e) override { Dispatch(EventTriggerType::PointerDown, e); }
  void OnPointerUp(PointerEventData& e) override { Dispatch(EventTriggerType::PointerUp, e); }
  void OnPointerClick(PointerEventData& e) override { Dispatch(EventTriggerType::PointerClick, e); }
  void OnBeginDrag(PointerEventData& e) override { Dispatch(EventTriggerType::BeginDrag, e); }
  void OnDrag(PointerEventData& e) override { Dispatch(EventTriggerType::Drag, e); }
  void OnEndDrag(PointerEventData& e) override { Dispatch(EventTriggerType::EndDrag, e); }

 private:
  void Dispatch(EventTriggerType type, PointerEventData& e);
  std::vector<std::shared_ptr<Entry>> triggers_;
};

}  // namespace engine
