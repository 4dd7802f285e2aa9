/*
 * Moves a tab bar's content a little each frame until the selected tab's centre is within the
 * bounds. Begin collects the tabs once and subscribes to the static event; each raise then goes
 * through AlignView, which replaces the running Align coroutine with a new one.
 */
#include "game/menus/hub/ContentScroll2.h"

#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Math.h"
#include "engine/ui/RecyclingListView.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Toggle.h"

namespace game {

namespace {

float CentreX(const engine::Ref<engine::RectTransform>& rect) { return rect->WorldCenter().x; }

}  // namespace

// The event is shared by all bars. Clearing it here, before Begin subscribes, keeps a bar from
// dropping its own subscription.
void ContentScroll2::Awake() { contentScrollEvent.Clear(); }

void ContentScroll2::Start() {
  instance = this;
  StartCoroutine(Begin());
}

engine::Routine ContentScroll2::Begin() {
  // Tabs added to the content during this wait are still collected; later ones are not seen.
  co_await engine::WaitRealtime(kListenDelay);
  childObjects.clear();
  if (content) {
    for (engine::Transform* child : content->transform().children()) {
      childObjects.emplace_back(&child->gameObject());
    }
  }
  contentScrollEvent.Subscribe(this, [this] { AlignView(); });
  const engine::Scene* active = engine::SceneManager::GetActiveScene();
  if (active && active->name() == "Garage") {
    // The garage's list view lays its cells out once it has moved.
    if (auto* list = gameObject().GetComponentInParent<engine::RecyclingListView>()) {
      if (auto* scroll = list->GetComponent<engine::ScrollRect>()) {
        scroll->normalizedPosition(scroll->normalizedPosition() + engine::Vec2(0.1f, 0.0f));
      }
    }
  }
  AlignView();
}

void ContentScroll2::AlignView() {
  // Two alignments at once would both move the content and share `time` and `scrollDir`.
  if (aligning_) StopCoroutine(aligning_);
  time = 0.0f;
  aligning_ = StartCoroutine(Align());
}

// Skips destroyed tabs. If several toggles are on, the last one counts; if none is, the result is
// null and Align ends without moving.
engine::GameObject* ContentScroll2::ActiveTab() const {
  engine::GameObject* active = nullptr;
  for (const auto& child : childObjects) {
    if (!child) continue;
    const auto* toggle = child->GetComponent<engine::Toggle>();
    if (toggle && toggle->isOn()) active = child.get();
  }
  return active;
}

engine::Routine ContentScroll2::Align() {
  engine::Ref<engine::GameObject> tab = ActiveTab();
  if (!tab || !content || !leftBoundRect || !rightBoundRect) co_return;
  auto* tabRect = tab->GetComponent<engine::RectTransform>();
  if (!tabRect) co_return;
  // Which side of the visible part's middle the tab is on.
  const float middle = (CentreX(leftBoundRect) + CentreX(rightBoundRect)) * 0.5f;
  // With bounds at 100 and 500 the middle is 300: a tab at 620 gives -1, and the content moves
  // left until the tab is at 500 or less.
  scrollDir = tabRect->WorldCenter().x > middle ? -1 : 1;
  time += scrollSpeed * engine::Time::unscaledDeltaTime();
  while (tab && content && leftBoundRect && rightBoundRect) {
    const float x = tab->GetComponent<engine::RectTransform>()->WorldCenter().x;
    const bool outside = scrollDir < 0 ? x > CentreX(rightBoundRect) : x < CentreX(leftBoundRect);
    if (!outside) break;
    co_await engine::EndOfFrame();
    // The content may be destroyed during the wait, after the loop condition was tested.
    if (!content) break;
    const engine::Transform* parent = content->transform().parent();
    const float scale = parent ? parent->lossyScale().x : 1.0f;
    const float move = static_cast<float>(scrollDir) * engine::Mathf::Clamp01(time) * kStep;
    const engine::Vec2 at = content->anchoredPosition();
    // The move is in world units but the position is in the parent's, hence the division: 10 units
    // under a scale of 0.5 become 20. A scale near zero is not divided by.
    content->anchoredPosition({at.x + (std::abs(scale) > 1e-6f ? move / scale : move), at.y});
  }
  time = 0.0f;
}

}  // namespace game
