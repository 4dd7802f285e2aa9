#pragma once

#include <functional>

#include "engine/anim/AnimationClip.h"

namespace engine {

class GameObject;

// Calls `fire` for each event of `clip` whose moment lies in the window of clip time
// (from, to], or [from, to] when `includeFrom`. Clip time runs on past the length: a looping
// clip passes each event once per loop, a clip that does not loop passes them once. At most a
// few loops are walked in one window. Stops early when `fire` returns false.
void ForEachEventInWindow(const AnimationClip& clip, double from, double to, bool includeFrom,
                          const std::function<bool(const AnimationEvent&)>& fire);

// Delivers an event to the handlers of that name on the live components of `target`; false when
// none has one. A handler that throws is logged.
bool DeliverAnimationEvent(GameObject& target, const AnimationEvent& e);

}  // namespace engine
