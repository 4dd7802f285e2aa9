#include "engine/ui/EventSystem.h"

#include <algorithm>

#include "engine/input/InputModule.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiLayout.h"

namespace engine {

namespace ui_detail {
bool HandlerActive(const Component* c) {
  if (c->destroyPending() || c->gameObject().destroyPending()) return false;
  if (!c->gameObject().activeInHierarchy()) return false;
  return c->IsEnabledSelf();
}
}  // namespace ui_detail

namespace {
std::vector<Ref<GameObject>> ChainOf(GameObject* go) {
  std::vector<Ref<GameObject>> chain;
  for (GameObject* o = go; o;) {
    chain.emplace_back(o);
    Transform* parent = o->transform().parent();
    o = parent ? &parent->gameObject() : nullptr;
  }
  return chain;
}

bool Contains(const std::vector<Ref<GameObject>>& v, const Ref<GameObject>& r) {
  return std::find(v.begin(), v.end(), r) != v.end();
}
}  // namespace

EventSystem& EventSystem::current() { return World::Current().Module<EventSystem>(); }

namespace {
GameObject* TopTargetAt(const std::vector<UiDrawItem>& items, Vec2 p) {
  for (auto it = items.rbegin(); it != items.rend(); ++it) {
    const Graphic& g = *it->graphic;
    if (!g.raycastTarget() || !it->canvas->raycastEnabled()) continue;
    if (it->clipped && !it->clip.Contains(p)) continue;
    if (!it->Contains(p)) continue;
    return &g.gameObject();
  }
  return nullptr;
}
}  // namespace

GameObject* EventSystem::Raycast(Vec2 p) const {
  const UiLayout* layout = World::Current().FindModule<UiLayout>();
  return layout ? TopTargetAt(layout->DrawList(), p) : nullptr;
}

GameObject* EventSystem::RoutingRaycast(Vec2 p) {
  UiLayout* layout = World::Current().FindModule<UiLayout>();
  if (!layout) return nullptr;
  if (handlerCallsAtBuild_ != ui_detail::handlerCalls) {
    layout->Changed();
    handlerCallsAtBuild_ = ui_detail::handlerCalls;
  }
  return TopTargetAt(layout->CachedDrawList(), p);
}

void EventSystem::SetSelectedGameObject(GameObject* go) {
  if (selected_.get() == go) return;
  GameObject* old = selected_.get();
  selected_ = go;
  if (old) Execute<IDeselectHandler>(old, [](IDeselectHandler& h) { h.OnDeselect(); });
  if (go) Execute<ISelectHandler>(go, [](ISelectHandler& h) { h.OnSelect(); });
}

void EventSystem::OnFrameBegin() {
  const InputModule* input = World::Current().FindModule<InputModule>();
  if (!input) return;
  // Touches are copied: handlers may script input.
  const std::vector<Touch> touches = input->touches();
  // The layout pass has just brought the UI in line; only handlers run from here can change it.
  handlerCallsAtBuild_ = ui_detail::handlerCalls;
  for (const Touch& t : touches) {
    const bool began = t.phase == TouchPhase::Began;
    const bool ended = t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
    auto it = pointers_.find(t.fingerId);
    if (it == pointers_.end()) {
      // A finger whose press the UI never saw (it came down before the UI existed) still counts
      // from here, without a press.
      if (ended) continue;
      it = pointers_.emplace(t.fingerId, Pointer{}).first;
      it->second.data.pointerId = t.fingerId;
      it->second.data.position = t.position;
      if (!began) it->second.data.pressPosition = t.position;
    }
    Pointer& p = it->second;
    p.data.delta = began ? Vec2(0.0f) : t.position - p.data.position;
    p.data.position = t.position;
    GameObject* hit = RoutingRaycast(t.position);
    p.data.pointerCurrentRaycast = hit;
    if (began) Press(p, hit);
    if (ended) {
      // A cancelled finger (focus lost) lets go of what it holds but chooses nothing.
      if (t.phase == TouchPhase::Canceled) p.data.eligibleForClick = false;
      Release(p, hit);
      pointers_.erase(t.fingerId);
      continue;
    }
    if (!began) Move(p, hit);
    Drag(p);
  }
  // Objects may go before the next layout pass (scene loads); nothing of this frame's list is
  // kept.
  if (UiLayout* layout = World::Current().FindModule<UiLayout>()) layout->Changed();
  // Fingers the input no longer reports (the world's input was reset) are let go quietly.
  std::erase_if(pointers_, [&](const auto& kv) {
    return std::none_of(touches.begin(), touches.end(),
                        [&](const Touch& t) { return t.fingerId == kv.first; });
  });
}

void EventSystem::Move(Pointer& p, GameObject* hit) {
  PointerEventData& e = p.data;
  const std::vector<Ref<GameObject>> chain = hit ? ChainOf(hit) : std::vector<Ref<GameObject>>{};
  if (e.pointerEnter.get() == hit && p.hovered.size() == chain.size()) return;
  // Leave what is no longer under the pointer, deepest first; then enter the new objects.
  const std::vector<Ref<GameObject>> old = p.hovered;
  for (const Ref<GameObject>& o : old) {
    if (o && !Contains(chain, o)) {
      Execute<IPointerExitHandler>(o.get(), [&](IPointerExitHandler& h) { h.OnPointerExit(e); });
    }
  }
  e.pointerEnter = hit;
  for (const Ref<GameObject>& o : chain) {
    if (o && !Contains(old, o)) {
      Execute<IPointerEnterHandler>(o.get(), [&](IPointerEnterHandler& h) { h.OnPointerEnter(e); });
    }
  }
  p.hovered = chain;
}

void EventSystem::Press(Pointer& p, GameObject* hit) {
  PointerEventData& e = p.data;
  e.pressPosition = e.position;
  e.delta = Vec2(0.0f);
  e.eligibleForClick = true;
  e.dragging = false;
  e.useDragThreshold = true;
  e.clickCount = 1;
  Move(p, hit);
  // A press elsewhere than on the selection deselects it; a selectable selects itself.
  if (GetEventHandler<ISelectHandler>(hit) != selected_.get()) SetSelectedGameObject(nullptr);
  GameObject* pressed = ExecuteHierarchy<IPointerDownHandler>(
      hit, [&](IPointerDownHandler& h) { h.OnPointerDown(e); });
  if (!pressed) pressed = GetEventHandler<IPointerClickHandler>(hit);
  e.pointerPress = pressed;
  e.rawPointerPress = hit;
  e.pointerDrag = GetEventHandler<IDragHandler>(hit);
  if (e.pointerDrag) {
    Execute<IInitializePotentialDragHandler>(
        e.pointerDrag.get(),
        [&](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(e); });
  }
}

void EventSystem::Release(Pointer& p, GameObject* hit) {
  PointerEventData& e = p.data;
  if (GameObject* pressed = e.pointerPress.get()) {
    Execute<IPointerUpHandler>(pressed, [&](IPointerUpHandler& h) { h.OnPointerUp(e); });
    if (e.eligibleForClick && GetEventHandler<IPointerClickHandler>(hit) == pressed) {
      Execute<IPointerClickHandler>(pressed, [&](IPointerClickHandler& h) { h.OnPointerClick(e); });
    }
  }
  if (GameObject* dragged = e.pointerDrag.get(); dragged && e.dragging) {
    Execute<IEndDragHandler>(dragged, [&](IEndDragHandler& h) { h.OnEndDrag(e); });
  }
  e.pointerPress = nullptr;
  e.rawPointerPress = nullptr;
  e.pointerDrag = nullptr;
  e.dragging = false;
  Move(p, nullptr);
}

void EventSystem::Drag(Pointer& p) {
  PointerEventData& e = p.data;
  GameObject* dragged = e.pointerDrag.get();
  if (!dragged || e.delta == Vec2(0.0f)) return;
  if (!e.dragging) {
    const Vec2 moved = e.position - e.pressPosition;
    const float threshold = static_cast<float>(dragThreshold_);
    if (e.useDragThreshold && glm::dot(moved, moved) < threshold * threshold) return;
    Execute<IBeginDragHandler>(dragged, [&](IBeginDragHandler& h) { h.OnBeginDrag(e); });
    e.dragging = true;
  }
  // A drag taken by another object than the pressed one releases the press without a click.
  if (GameObject* pressed = e.pointerPress.get(); pressed && pressed != dragged) {
    Execute<IPointerUpHandler>(pressed, [&](IPointerUpHandler& h) { h.OnPointerUp(e); });
    e.eligibleForClick = false;
    e.pointerPress = nullptr;
    e.rawPointerPress = nullptr;
  }
  if (GameObject* d = e.pointerDrag.get()) {
    Execute<IDragHandler>(d, [&](IDragHandler& h) { h.OnDrag(e); });
  }
}

}  // namespace engine
