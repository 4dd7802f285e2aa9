#include "game/menus/widgets/dpi.h"

#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"

namespace game {

void dpi::Start() {
  if (!panel) panel = engine::GameObject::Find(panelName);
  if (!dragValue) dragValue = &engine::EventSystem::current();
  if (!panel) {
    engine::Log::Warning("dpi: no UI root '{}'; the drag threshold stays {}", panelName,
                         dragValue->pixelDragThreshold());
    return;
  }
  // A canvas scales its root in the UI pass; one made this frame has not had one yet.
  if (const auto* rect = panel->GetComponent<engine::RectTransform>()) rect->Sync();
  dragValue->pixelDragThreshold(
      static_cast<int>(5.0f * glm::length(panel->transform().localScale())));
}

}  // namespace game
