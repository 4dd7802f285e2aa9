#include "engine/anim/AnimationEvents.h"

#include <cmath>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine {

namespace {
constexpr int kMaxLoopsPerWindow = 4;
}  // namespace

void ForEachEventInWindow(const AnimationClip& clip, double from, double to, bool includeFrom,
                          const std::function<bool(const AnimationEvent&)>& fire) {
  if (clip.events().empty() || to < from) return;
  const double length = clip.length();
  auto inWindow = [&](double t) { return (includeFrom ? t >= from : t > from) && t <= to; };
  if (!clip.loop()) {
    for (const AnimationEvent& e : clip.events()) {
      if (inWindow(e.time) && !fire(e)) return;
    }
    return;
  }
  const double firstLoop = std::max(0.0, std::floor(from / length));
  const double lastLoop = std::min(std::floor(to / length), firstLoop + kMaxLoopsPerWindow - 1);
  for (double k = firstLoop; k <= lastLoop; k += 1.0) {
    for (const AnimationEvent& e : clip.events()) {
      if (inWindow(k * length + e.time) && !fire(e)) return;
    }
  }
}

bool DeliverAnimationEvent(GameObject& target, const AnimationEvent& e) {
  std::vector<Ref<Component>> comps;
  for (const auto& c : target.components()) comps.emplace_back(c.get());
  bool received = false;
  for (const auto& r : comps) {
    Component* c = r.get();
    if (!c || c->destroyPending()) continue;
    try {
      received = c->ReceiveMessage(e.functionName, e.parameter) || received;
    } catch (const std::exception& ex) {
      Log::Error("Animation event {} on '{}' failed: {}", e.functionName, target.name(), ex.what());
      received = true;
    } catch (...) {
      Log::Error("Animation event {} on '{}' failed", e.functionName, target.name());
      received = true;
    }
  }
  return received;
}

}  // namespace engine
