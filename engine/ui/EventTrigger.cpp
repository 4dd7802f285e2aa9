#include "engine/ui/EventTrigger.h"

namespace engine {

std::shared_ptr<EventTrigger::Entry> EventTrigger::AddListener(
    EventTriggerType type, std::function<void(PointerEventData&)> fn) {
  auto entry = std::make_shared<Entry>();
  entry->eventID = type;
  entry->callback.Subscribe(std::move(fn));
  triggers_.push_back(entry);
  return entry;
}

void EventTrigger::Dispatch(EventTriggerType type, PointerEventData& e) {
  // Entries are shared, so one removed or added by a listener stays valid for this delivery.
  const std::vector<std::shared_ptr<Entry>> snapshot = triggers_;
  for (const auto& entry : snapshot) {
    if (entry && entry->eventID == type) entry->callback.Invoke(e);
  }
}

}  // namespace engine
