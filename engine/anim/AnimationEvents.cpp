/*
 * Finds the clip events passed during a stretch of playback and hands them to the components of an
 * object. The players combine the two steps: ForEachEventInWindow picks the events in playback
 * order, and its callback calls DeliverAnimationEvent and then says whether the walk may go on.
 */
#include "engine/anim/AnimationEvents.h"

#include <cmath>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine {

namespace {
constexpr int kMaxLoopsPerWindow = 4;
}  // namespace

void ForEachEventInWindow(const AnimationClip& clip, bool loop, double from, double to,
                          bool includeFrom,
                          const std::function<bool(const AnimationEvent&)>& fire) {
  const auto& events = clip.events();
  if (events.empty()) return;
  const bool forward = to >= from;
  const double lo = forward ? from : to, hi = forward ? to : from;
  // The start of the window is left out (it was the end of the last one) unless asked for.
  auto inWindow = [&](double t) {
    if (forward) return (includeFrom ? t >= from : t > from) && t <= to;
    return t >= to && (includeFrom ? t <= from : t < from);
  };
  // Events of one pass starting at `base`, in playback order.
  auto pass = [&](double base) {
    if (forward) {
      for (const AnimationEvent& e : events) {
        if (inWindow(base + e.time) && !fire(e)) return false;
      }
    } else {
      for (auto it = events.rbegin(); it != events.rend(); ++it) {
        if (inWindow(base + it->time) && !fire(*it)) return false;
      }
    }
    return true;
  };
  if (!loop) {
    pass(0.0);
    return;
  }
  const double length = clip.length();
  const double first = std::floor(lo / length), last = std::floor(hi / length);
  if (forward) {
    // With a length of 2, a window from 1.5 to 2.5 covers passes 0 and 1, so an event at 0.25
    // fires at 2.25. A window over more passes keeps its first four and drops the later ones.
    const double end = std::min(last, first + kMaxLoopsPerWindow - 1);
    for (double k = first; k <= end; k += 1.0) {
      if (!pass(k * length)) return;
    }
  } else {
    const double end = std::max(first, last - kMaxLoopsPerWindow + 1);
    for (double k = last; k >= end; k -= 1.0) {
      if (!pass(k * length)) return;
    }
  }
}

bool DeliverAnimationEvent(GameObject& target, const AnimationEvent& e) {
  // Refs rather than pointers, since a handler may add or destroy components during the loop.
  std::vector<Ref<Component>> comps;
  for (const auto& c : target.components()) comps.emplace_back(c.get());
  bool received = false;
  for (const auto& r : comps) {
    Component* c = r.get();
    if (!c || c->destroyPending()) continue;
    try {
      // The call stands before the ||, so the remaining components still get the event after one
      // has taken it.
      received = c->ReceiveMessage(e.functionName, e.parameter) || received;
    } catch (const std::exception& ex) {
      Log::Error("Animation event {} on '{}' failed: {}", e.functionName, target.name(), ex.what());
      // A handler that threw did exist, so the event does not count as one without a receiver.
      received = true;
    } catch (...) {
      Log::Error("Animation event {} on '{}' failed", e.functionName, target.name());
      received = true;
    }
  }
  return received;
}

}  // namespace engine
