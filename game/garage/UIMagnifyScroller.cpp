/*
 * Glides a panel towards the position of a chosen element and separately measures which element is
 * nearest the centre mark. Awake finds the references and elements, and Start sizes the distance
 * arrays that Step indexes. The next, previous and to-element calls change just the index and a
 * flag, and Step then moves the panel by a share of the gap each frame. The measured nearest
 * element does not feed back into the choice.
 */
#include "game/garage/UIMagnifyScroller.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace game {

void UIMagnifyScroller::Awake() {
  // The first instance keeps the static reference; a later one does not replace it while it is
  // set.
  if (!_inst) _inst = this;
  currentElementNum = 0;
  if (!scrollRect) scrollRect = GetComponent<engine::ScrollRect>();
  if (!_scrollingPanel && scrollRect) _scrollingPanel = scrollRect->content();
  if (!_center) {
    engine::Log::Error("UIMagnifyScroller: set the centre mark of the scrollable area");
  }
  // A list filled beforehand is kept, so its order can differ from that of the children.
  if (_arrayOfElements.empty()) CollectElements();
}

void UIMagnifyScroller::CollectElements() {
  if (!_scrollingPanel) return;
  for (engine::Transform* child : _scrollingPanel->transform().children()) {
    if (auto* rect = child->gameObject().GetComponent<engine::RectTransform>()) {
      _arrayOfElements.emplace_back(rect);
    }
  }
}

void UIMagnifyScroller::Start() {
  // A second attempt, for children added since Awake. The length is fixed here, so Step does not
  // visit elements appended later.
  if (_arrayOfElements.empty()) CollectElements();
  elementLength = static_cast<int>(_arrayOfElements.size());
  distReposition.assign(elementLength, 0.0f);
  distance.assign(elementLength, 0.0f);
  isButtonScroll = true;
  currentElementNum = 0;
}

void UIMagnifyScroller::Update() { Step(engine::Time::deltaTime()); }

void UIMagnifyScroller::Step(float dt) {
  if (elementLength == 0 || !_scrollingPanel || !_center) return;
  const float centerX = _center->WorldCenter().x;
  float smallest = 0.0f;
  for (int i = 0; i < elementLength; ++i) {
    const engine::RectTransform* e = _arrayOfElements[i].get();
    distReposition[i] = e ? e->WorldCenter().x - centerX : 0.0f;
    distance[i] = std::abs(distReposition[i]);
    if (i == 0 || distance[i] < smallest) smallest = distance[i];
  }
  for (int i = 0; i < elementLength; ++i) {
    // Exact comparison works because `smallest` is a copy of one of these values. On a tie the
    // last element wins, and `result` counts from one: index 2 gives 3.
    if (distance[i] == smallest) {
      minElementsNum = i;
      result = i + 1;
    }
  }
  const engine::RectTransform* current =
      _arrayOfElements[Wrap(currentElementNum, elementLength)].get();
  const engine::RectTransform* first = _arrayOfElements[0].get();
  if (!current || !first) return;
  // With a snapFactor of 0.5, a width of 200 and an element at x 600, the panel heads for 100 -
  // 600 = -500.
  const float target = current->rect().width * snapFactor - current->anchoredPosition().x;
  engine::Vec2 p = _scrollingPanel->anchoredPosition();
  // The flag drops once the panel is within a third of the first element's width, but the glide
  // carries on.
  if (std::abs(p.x - target) < first->rect().width / 3.0f) isButtonScroll = false;
  // At dt 0.02 the factor is 0.11, so a gap of 100 shrinks by 11. The clamp stops a long frame
  // from overshooting.
  const float f = std::clamp(5.5f * dt, 0.0f, 1.0f);
  p.x += (target - p.x) * f;
  _scrollingPanel->anchoredPosition(p);
}

int UIMagnifyScroller::Wrap(int v, int count) {
  if (count <= 0) return 0;
  // Flooring handles negatives: -1 of 5 gives floor(-0.2) = -1, so the result is -1 + 5 = 4, where
  // the remainder operator would give -1.
  return v -
         static_cast<int>(std::floor(static_cast<float>(v) / static_cast<float>(count))) * count;
}

void UIMagnifyScroller::ScrollNext() {
  isButtonScroll = true;
  currentElementNum = Wrap(currentElementNum + 1, elementLength);
}

void UIMagnifyScroller::ScrollPrev() {
  isButtonScroll = true;
  currentElementNum = Wrap(currentElementNum - 1, elementLength);
}

void UIMagnifyScroller::ScrollToElement(int e) {
  isButtonScroll = true;
  currentElementNum = Wrap(e, elementLength);
}

// Jumps at once, and on the vertical axis: element 3 at height 100 puts the panel at y 301. Step
// changes x alone, so it does not undo this.
void UIMagnifyScroller::SnapToElement(int e) {
  if (!_scrollingPanel || _arrayOfElements.empty() || !_arrayOfElements[0]) return;
  engine::Vec2 p = _scrollingPanel->anchoredPosition();
  p.y = _arrayOfElements[0]->rect().height * static_cast<float>(e) + 1.0f;
  _scrollingPanel->anchoredPosition(p);
}

}  // namespace game
