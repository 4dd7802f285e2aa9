#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/RunState.h"
#include "engine/ui/RectTransform.h"

namespace game {

// Keeps the selected tab of a tab bar inside the bar's visible part: whenever
// `contentScrollEvent` is raised it glides the bar's content until the tab that is on lies
// between the two bound markers. Listens from half a second (real time) after it starts.
class ContentScroll2 : public engine::Behaviour {
 public:
  inline static engine::Ref<ContentScroll2> instance;
  // Raised by the pager, the hub and the garage to bring the selected tab into view; made anew
  // whenever a bar wakes.
  inline static engine::Event<> contentScrollEvent;

  std::vector<engine::Ref<engine::GameObject>> childObjects;  // the tabs
  engine::Ref<engine::RectTransform> content;                 // the bar's content rectangle
  engine::Ref<engine::RectTransform> leftBoundRect;
  engine::Ref<engine::RectTransform> rightBoundRect;
  float time = 0.0f;
  int scrollDir = 1;
  float scrollSpeed = 0.5f;

  // Largest move of the bar in a frame, in world units.
  static constexpr float kStep = 50.0f;
  static constexpr float kListenDelay = 0.5f;

  void Awake() override;
  void Start() override;

  // Stops an alignment under way and starts another.
  void AlignView();

  static void ResetStatics() {
    instance.reset();
    contentScrollEvent.Clear();
  }
  inline static const engine::RunStateReset runStateReset{engine::RunScope::Run, &ResetStatics};

 private:
  engine::Routine Begin();
  engine::Routine Align();
  engine::GameObject* ActiveTab() const;

  engine::RoutineHandle aligning_;
};

}  // namespace game
