#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Math.h"

namespace engine {

// What the event system knows about one pointer (a finger, or the mouse as finger 0) while it
// is down. Positions are screen points (pixels from the lower left corner).
struct PointerEventData {
  int pointerId = 0;
  Vec2 position{0.0f};
  // Move since the previous frame.
  Vec2 delta{0.0f};
  Vec2 pressPosition{0.0f};
  // The object that took the press (its pointer-down or click handler), the object hit at the
  // press, the object that takes the drag, and the object under the pointer now.
  Ref<GameObject> pointerPress;
  Ref<GameObject> rawPointerPress;
  Ref<GameObject> pointerDrag;
  Ref<GameObject> pointerEnter;
  Ref<GameObject> pointerCurrentRaycast;
  bool dragging = false;
  // A release over the pressed object clicks it, unless a drag took the pointer away.
  bool eligibleForClick = false;
  // Off: a drag starts with the first move rather than past the drag threshold.
  bool useDragThreshold = true;
  int clickCount = 0;
};

// Handlers a component implements to receive pointer events. The event system delivers each
// event to the nearest object, from the one hit upwards, that has a handler for it, and there
// to every active component implementing it.
class IPointerDownHandler {
 public:
  virtual ~IPointerDownHandler() = default;
  virtual void OnPointerDown(PointerEventData& e) = 0;
};
class IPointerUpHandler {
 public:
  virtual ~IPointerUpHandler() = default;
  virtual void OnPointerUp(PointerEventData& e) = 0;
};
class IPointerClickHandler {
 public:
  virtual ~IPointerClickHandler() = default;
  virtual void OnPointerClick(PointerEventData& e) = 0;
};
class IPointerEnterHandler {
 public:
  virtual ~IPointerEnterHandler() = default;
  virtual void OnPointerEnter(PointerEventData& e) = 0;
};
class IPointerExitHandler {
 public:
  virtual ~IPointerExitHandler() = default;
  virtual void OnPointerExit(PointerEventData& e) = 0;
};
class IInitializePotentialDragHandler {
 public:
  virtual ~IInitializePotentialDragHandler() = default;
  virtual void OnInitializePotentialDrag(PointerEventData& e) = 0;
};
class IBeginDragHandler {
 public:
  virtual ~IBeginDragHandler() = default;
  virtual void OnBeginDrag(PointerEventData& e) = 0;
};
class IDragHandler {
 public:
  virtual ~IDragHandler() = default;
  virtual void OnDrag(PointerEventData& e) = 0;
};
class IEndDragHandler {
 public:
  virtual ~IEndDragHandler() = default;
  virtual void OnEndDrag(PointerEventData& e) = 0;
};
// The selected object changed (a press on a selectable, or EventSystem::SetSelectedGameObject).
class ISelectHandler {
 public:
  virtual ~ISelectHandler() = default;
  virtual void OnSelect() = 0;
};
class IDeselectHandler {
 public:
  virtual ~IDeselectHandler() = default;
  virtual void OnDeselect() = 0;
};

}  // namespace engine
