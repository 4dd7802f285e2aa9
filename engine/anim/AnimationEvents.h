#pragma once

#include <functional>

#include "engine/anim/AnimationClip.h"

namespace engine {

class GameObject;

// Calls `fire` for each event of `clip` whose moment lies in the window of clip time
// (from, to], or [from, to] when `includeFrom`, in the order playback meets them; a window with
// to < from is played backwards, [to, from). Clip time runs on past either end: when `loop`, the
// clip passes each event once per loop, otherwise once. At most a few loops are walked in one
// window. Stops early when `fire` returns false.
void ForEachEventInWindow(const AnimationClip& clip, bool loop, double from, double to,
                          bool includeFrom, const std::function<bool(const AnimationEvent&)>& fire);
// The same with the clip's own looping.
inline void ForEachEventInWindow(const AnimationClip& clip, double from, double to,
                                 bool includeFrom,
                                 const std::function<bool(const AnimationEvent&)>& fire) {
  ForEachEventInWindow(clip, clip.loop(), from, to, includeFrom, fire);
}

// Delivers an event to the handlers of that name on the live components of `target`; false when
// none has one. A handler that throws is logged.
bool DeliverAnimationEvent(GameObject& target, const AnimationEvent& e);

}  // namespace engine
