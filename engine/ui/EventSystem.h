#pragma once

#include <cstdint>
#include <exception>
#include <map>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/World.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/UiLayout.h"

namespace engine {

// Routes the pointer to the UI each frame, right after input rolls over. A press goes to the
// top-most raycast target under the point: the layer with the highest sorting order first,
// then the last drawn graphic in it. The event climbs from the hit object to the nearest one
// with a handler for it; inactive objects and disabled components receive nothing. Drags and
// the release go to the objects the press chose; a release over the pressed object clicks it,
// unless the pointer was dragged away to another handler first; a cancelled finger gets the
// release and the end of its drag but never clicks. Each finger is routed on its
// own, so two controls can be held at once.
class EventSystem final : public WorldModule {
 public:
  int Order() const override { return -50; }
  void OnFrameBegin() override;

  // The event system of the current world.
  static EventSystem& current();

  // How far (in screen pixels) a pointer must move from its press before a drag begins.
  int pixelDragThreshold() const { return dragThreshold_; }
  void pixelDragThreshold(int px) { dragThreshold_ = px < 0 ? 0 : px; }

  GameObject* currentSelectedGameObject() const { return selected_.get(); }
  // Tells the old selection it was deselected and the new one it was selected.
  void SetSelectedGameObject(GameObject* go);

  // The top-most raycast target under a screen point, or none. Reads the UI as it is now.
  GameObject* Raycast(Vec2 screenPoint) const;

  // The nearest object from `go` upwards with an active handler of type H.
  template <typename H>
  static GameObject* GetEventHandler(GameObject* go);
  // Calls `f` on every active component of `go` implementing H; false when there was none.
  template <typename H, typename F>
  static bool Execute(GameObject* go, F&& f);
  // Execute on the nearest handler upwards; that object, or none.
  template <typename H, typename F>
  static GameObject* ExecuteHierarchy(GameObject* go, F&& f);

 private:
  struct Pointer {
    PointerEventData data;
    std::vector<Ref<GameObject>> hovered;
  };
  void Press(Pointer& p, GameObject* hit);
  void Release(Pointer& p, GameObject* hit);
  void Move(Pointer& p, GameObject* hit);
  void Drag(Pointer& p);
  // Raycast for the routing pass: the fingers share the layout's kept draw list, with its
  // screen corners, until a handler runs, as only a handler can change the UI between the
  // layout pass and the routing.
  GameObject* RoutingRaycast(Vec2 screenPoint);

  std::map<int, Pointer> pointers_;
  uint64_t handlerCallsAtBuild_ = 0;
  Ref<GameObject> selected_;
  int dragThreshold_ = 10;
};

namespace ui_detail {
bool HandlerActive(const Component* c);
// Counts handler calls, so the routing knows when its draw list may be stale.
inline uint64_t handlerCalls = 0;
}  // namespace ui_detail

template <typename H>
GameObject* EventSystem::GetEventHandler(GameObject* go) {
  for (GameObject* o = go; o;) {
    for (const auto& c : o->components()) {
      if (dynamic_cast<H*>(c.get()) && ui_detail::HandlerActive(c.get())) return o;
    }
    Transform* parent = o->transform().parent();
    o = parent ? &parent->gameObject() : nullptr;
  }
  return nullptr;
}

template <typename H, typename F>
bool EventSystem::Execute(GameObject* go, F&& f) {
  if (!go) return false;
  // A handler may add components or switch objects off; take the list first and check each.
  std::vector<Ref<Component>> targets;
  for (const auto& c : go->components()) {
    if (dynamic_cast<H*>(c.get())) targets.emplace_back(c.get());
  }
  bool any = false;
  for (const Ref<Component>& r : targets) {
    Component* c = r.get();
    if (!c || !ui_detail::HandlerActive(c)) continue;
    any = true;
    ++ui_detail::handlerCalls;
    try {
      f(*dynamic_cast<H*>(c));
    } catch (const std::exception& e) {
      Log::Error("UI event handler on '{}' failed: {}", go->name(), e.what());
    } catch (...) {
      Log::Error("UI event handler on '{}' failed", go->name());
    }
  }
  return any;
}

template <typename H, typename F>
GameObject* EventSystem::ExecuteHierarchy(GameObject* go, F&& f) {
  GameObject* target = GetEventHandler<H>(go);
  if (target) Execute<H>(target, std::forward<F>(f));
  return target;
}

}  // namespace engine
