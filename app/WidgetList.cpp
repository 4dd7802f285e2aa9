/*
 * Collects the objects that take touches in two passes, then writes one line for each with its
 * path and visibility. The second pass checks against the first, so an object with both component
 * types is listed once.
 */
#include "app/WidgetList.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Selectable.h"

namespace app {

namespace {

// Built from the object upwards, each parent put in front: Pause under HUD Canvas gives "HUD
// Canvas/Pause".
std::string PathOf(const engine::GameObject& go) {
  std::string path = go.name();
  for (const engine::Transform* t = go.transform().parent(); t; t = t->parent()) {
    path = t->gameObject().name() + "/" + path;
  }
  return path;
}

}  // namespace

std::vector<std::string> WidgetList() {
  std::vector<const engine::GameObject*> widgets;
  for (auto* s : engine::FindObjectsOfType<engine::Selectable>(true)) {
    widgets.push_back(&s->gameObject());
  }
  for (auto* t : engine::FindObjectsOfType<engine::EventTrigger>(true)) {
    if (std::find(widgets.begin(), widgets.end(), &t->gameObject()) == widgets.end()) {
      widgets.push_back(&t->gameObject());
    }
  }
  std::vector<std::string> lines;
  for (const engine::GameObject* go : widgets) {
    lines.push_back(PathOf(*go) + (go->activeInHierarchy() ? " (shown)" : " (hidden)"));
  }
  return lines;
}

}  // namespace app
