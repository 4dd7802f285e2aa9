/*
 * Builds clips with a length above zero and events sorted by time, which the event walk relies on.
 */
#include "engine/anim/AnimationClip.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"

namespace engine {

AnimationClip::AnimationClip(std::string name, float length, bool loop)
    : name_(std::move(name)), length_(length), loop_(loop) {
  // Negated so that a NaN length, which fails every such comparison, is caught too.
  if (!(length_ > 0.0f)) {
    Log::Warning("Animation clip '{}': length {} is not positive, using one frame", name_, length);
    length_ = 1.0f / 30.0f;
  }
}

void AnimationClip::AddEvent(AnimationEvent e) {
  if (!(e.time >= 0.0f && e.time <= length_)) {
    Log::Warning("Animation clip '{}': event '{}' at {} s is outside the clip, clamped", name_,
                 e.functionName, e.time);
    // A time that is not a number goes to the start.
    e.time = std::isnan(e.time) ? 0.0f : std::clamp(e.time, 0.0f, length_);
  }
  // Events at equal times keep the order they were added in, as upper_bound lands after them.
  auto at = std::upper_bound(events_.begin(), events_.end(), e.time,
                             [](float t, const AnimationEvent& x) { return t < x.time; });
  events_.insert(at, std::move(e));
}

}  // namespace engine
