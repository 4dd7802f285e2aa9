#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/RunState.h"

namespace engine {
class RectTransform;
class ScrollRect;
}  // namespace engine

namespace game {

// A horizontal carousel that glides its content until the chosen element sits on the centre
// mark, and reports the element nearest the mark. The garage's category strip is one.
class UIMagnifyScroller : public engine::Behaviour {
 public:
  inline static engine::Ref<UIMagnifyScroller> _inst;
  inline static const engine::RunStateReset runStateReset{engine::RunScope::Run,
                                                          [] { _inst.reset(); }};

  engine::Ref<engine::RectTransform> _scrollingPanel;
  std::vector<engine::Ref<engine::RectTransform>> _arrayOfElements;
  engine::Ref<engine::RectTransform> _center;
  std::vector<float> distReposition;
  std::vector<float> distance;
  int elementLength = 0;
  int minElementsNum = 0;
  int currentElementNum = 0;
  int result = 0;
  bool isButtonScroll = false;
  float snapDistance = 0.0f;
  float scrollSpeedThreshold = 15.0f;
  float snapFactor = 0.0f;
  engine::Ref<engine::ScrollRect> scrollRect;

  void Awake() override;
  void Start() override;
  void Update() override;

  void ScrollNext();
  void ScrollPrev();
  void ScrollToElement(int e);
  void SnapToElement(int e);
  int GetResults() const { return result; }
  bool IsButtonScroll() const { return isButtonScroll; }
  void IsButtonScroll(bool value) { isButtonScroll = value; }

  // `v` wrapped into 0 .. count - 1; 0 for an empty carousel.
  static int Wrap(int v, int count);
  // One frame of the glide.
  void Step(float dt);

 private:
  void CollectElements();
};

}  // namespace game
