/*
 * Plays a list of touch steps into the input model, at most one touch event for each call of
 * Apply, which main makes just before a frame runs. Apply first finishes what is under way, a
 * tap's lift or a gap, and only then looks at the step at next_. A step still waiting for its
 * widget leaves next_ alone, so it is tried again next frame and holds back the steps after it.
 */
#include "app/ScriptedTouches.h"

#include "app/KeyControls.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/input/InputModule.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"

namespace app {

namespace {

const char* OptionOf(TouchStep::Kind kind) {
  switch (kind) {
    case TouchStep::Kind::Tap: return "--tap";
    case TouchStep::Kind::Hold: return "--hold";
    case TouchStep::Kind::Release: return "--release";
    case TouchStep::Kind::Wait: return "--wait";
  }
  return "";
}

// What a touch at the widget's centre would reach first, when that is not the widget itself or
// one of its children; none when the touch would reach it.
engine::GameObject* CoveredBy(engine::GameObject& widget, engine::Vec2 at) {
  engine::GameObject* hit = engine::EventSystem::current().Raycast(at);
  // No hit at all counts as not covered, so the touch is still sent.
  if (!hit || hit == &widget || hit->transform().IsChildOf(widget.transform())) return nullptr;
  return hit;
}

}  // namespace

void ScriptedTouches::Apply(engine::InputModule& input) {
  // The lift waits for the next call so that one frame sees the finger down. A press on call 1
  // lifts on call 2, calls 3 to 8 use up the gap, and the next step starts on call 9.
  if (down_) {
    input.TouchUp(kFirstFinger);
    down_ = false;
    gap_ = kGapFrames;
    return;
  }
  if (gap_ > 0) {
    --gap_;
    return;
  }
  if (next_ >= steps_.size()) return;
  const TouchStep& step = steps_[next_];
  switch (step.kind) {
    case TouchStep::Kind::Wait:
      // This frame is the first of the wait.
      gap_ = step.frames > 0 ? step.frames - 1 : 0;
      ++next_;
      return;
    case TouchStep::Kind::Release: {
      // Matched by the text as given: a hold by name is not found by a release by path.
      auto it = held_.find(step.widget);
      if (it == held_.end()) {
        engine::Log::Error("--release {}: not held, skipped", step.widget);
      } else {
        input.TouchUp(it->second);
        held_.erase(it);
      }
      ++next_;
      return;
    }
    case TouchStep::Kind::Tap:
    case TouchStep::Kind::Hold: break;
  }
  engine::GameObject* w = FindWidget({step.widget});
  if (!w) {
    if (++waited_ >= kWaitFrames) {
      engine::Log::Error("{} {}: no such widget in three seconds, skipped", OptionOf(step.kind),
                         step.widget);
      ++next_;
      waited_ = 0;
    }
    return;
  }
  const engine::Vec2 at = w->GetComponent<engine::RectTransform>()->WorldCenter();
  if (engine::GameObject* cover = CoveredBy(*w, at)) {
    if (++covered_ >= kCoveredFrames) {
      engine::Log::Error("{} {}: covered by {} for twenty seconds, skipped", OptionOf(step.kind),
                         step.widget, cover->name());
      ++next_;
      covered_ = 0;
    }
    return;
  }
  covered_ = 0;
  if (step.kind == TouchStep::Kind::Tap) {
    input.TouchDown(kFirstFinger, at);
    down_ = true;
  } else if (!held_.count(step.widget)) {
    // Ids count up from 91 and are not reused, so holds never share a finger with each other or
    // with taps.
    held_[step.widget] = nextHoldFinger_;
    input.TouchDown(nextHoldFinger_++, at);
  }
  ++next_;
  waited_ = 0;
}

}  // namespace app
