/*
 * Maps a number in a range to anchors on a fill and a handle, and maps pointer positions back to
 * that number. Pointer input becomes a fraction in SetFromPointer, passes through normalizedValue
 * and ends in Set, the step that clamps, stores, redraws and reports. Interaction and tinting come
 * from Selectable.
 */
#include "engine/ui/Slider.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void Slider::Awake() {
  Selectable::Awake();
  UpdateVisuals();
}

bool Slider::horizontal() const {
  return direction_ == Direction::LeftToRight || direction_ == Direction::RightToLeft;
}

bool Slider::reversed() const {
  return direction_ == Direction::RightToLeft || direction_ == Direction::TopToBottom;
}

float Slider::Clamp(float v) const {
  v = Mathf::Clamp(v, min_, max_);
  if (whole_) v = std::round(v);
  return v;
}

// The comparison uses the clamped value, so dragging further past an end neither redraws nor fires
// again. Visuals are updated before the event, so listeners find them in step.
void Slider::Set(float v, bool notify) {
  const float clamped = Clamp(v);
  if (value_ == clamped) return;
  value_ = clamped;
  UpdateVisuals();
  if (notify) onValueChanged_.Invoke(value_);
}

float Slider::normalizedValue() const {
  if (Mathf::Approximately(min_, max_)) return 0.0f;
  return Mathf::InverseLerp(min_, max_, value_);
}

void Slider::normalizedValue(float n) { value(Mathf::Lerp(min_, max_, n)); }

void Slider::minValue(float v) {
  if (min_ == v) return;
  min_ = v;
  Set(value_, true);
  UpdateVisuals();
}

// Set returns early when the value still fits, yet its fraction has changed: with a minimum of 0,
// value 5 goes from 0.5 to 0.25 when the maximum goes from 10 to 20. Hence the separate
// UpdateVisuals.
void Slider::maxValue(float v) {
  if (max_ == v) return;
  max_ = v;
  Set(value_, true);
  UpdateVisuals();
}

void Slider::wholeNumbers(bool w) {
  if (whole_ == w) return;
  whole_ = w;
  Set(value_, true);
  UpdateVisuals();
}

void Slider::direction(Direction d) {
  direction_ = d;
  UpdateVisuals();
}

void Slider::fillRect(RectTransform* r) {
  fillRect_ = r;
  UpdateVisuals();
}

void Slider::handleRect(RectTransform* r) {
  handleRect_ = r;
  UpdateVisuals();
}

// At n = 0.25 a RightToLeft fill spans anchors 0.75 to 1, and the handle has both anchors at 0.75;
// the other axis stays stretched from 0 to 1.
void Slider::UpdateVisuals() {
  const float n = normalizedValue();
  const int axis = horizontal() ? 0 : 1;
  if (RectTransform* fill = fillRect_.get()) {
    Vec2 lo(0.0f), hi(1.0f);
    if (reversed()) {
      lo[axis] = 1.0f - n;
    } else {
      hi[axis] = n;
    }
    fill->anchorMin(lo);
    fill->anchorMax(hi);
  }
  if (RectTransform* handle = handleRect_.get()) {
    Vec2 lo(0.0f), hi(1.0f);
    lo[axis] = hi[axis] = reversed() ? 1.0f - n : n;
    handle->anchorMin(lo);
    handle->anchorMax(hi);
  }
}

void Slider::SetFromPointer(Vec2 p) {
  // The handle or fill moves within its parent, which is the slider's track.
  const RectTransform* track = handleRect_ ? handleRect_->parentRect()
                               : fillRect_ ? fillRect_->parentRect()
                                           : GetComponent<RectTransform>();
  if (!track) return;
  Vec2 n;
  if (!track->NormalizedPoint(p, n)) return;
  float t = Mathf::Clamp01(horizontal() ? n.x : n.y);
  // Undoes the mirroring of UpdateVisuals: pressing at 0.25 of a RightToLeft track gives 0.75.
  if (reversed()) t = 1.0f - t;
  normalizedValue(t);
}

void Slider::OnPointerDown(PointerEventData& e) {
  Selectable::OnPointerDown(e);
  if (IsInteractable()) SetFromPointer(e.position);
}

void Slider::OnDrag(PointerEventData& e) {
  if (IsInteractable()) SetFromPointer(e.position);
}

void Slider::OnInitializePotentialDrag(PointerEventData& e) { e.useDragThreshold = false; }

}  // namespace engine
