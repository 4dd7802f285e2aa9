#include "app/ScriptedTouches.h"

#include "app/KeyControls.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/input/InputModule.h"
#include "engine/ui/RectTransform.h"

namespace app {

void ScriptedTouches::Apply(engine::InputModule& input) {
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
  if (next_ < taps_.size()) {
    engine::GameObject* w = FindWidget({taps_[next_]});
    if (!w) {
      if (++waited_ >= kWaitFrames) {
        engine::Log::Error("--tap {}: no such widget in three seconds, skipped", taps_[next_]);
        ++next_;
        waited_ = 0;
      }
      return;
    }
    input.TouchDown(kFirstFinger, w->GetComponent<engine::RectTransform>()->WorldCenter());
    down_ = true;
    ++next_;
    waited_ = 0;
    return;
  }
  if (held_) return;
  held_ = true;
  for (size_t i = 0; i < holds_.size(); ++i) {
    engine::GameObject* w = FindWidget({holds_[i]});
    if (!w) {
      engine::Log::Error("--hold {}: no such widget, skipped", holds_[i]);
      continue;
    }
    input.TouchDown(kFirstFinger + 1 + static_cast<int>(i),
                    w->GetComponent<engine::RectTransform>()->WorldCenter());
  }
}

}  // namespace app
