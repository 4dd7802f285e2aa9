/*
 * Turns the world's frames into elapsed real seconds and runs timers from them. OnFrameBegin
 * measures the step and passes it to the living owners; RealTimeTimers::Tick subtracts it from its
 * timers, runs the due ones, then onTick_. Timers attach through After or EnsureAttached, and need
 * one of these calls again once a new world brings a new clock.
 */
#include "engine/sim/SimulationClock.h"

#include <algorithm>
#include <utility>

namespace engine {
namespace {
uint64_t nextClockId = 1;
}

SimulationClock::SimulationClock() : id_(nextClockId++) {
  if (World::Exists()) last_ = World::Current().realtimeSinceStartup();
}

void SimulationClock::Attach(std::weak_ptr<void> token, std::function<void(double)> tick) {
  owners_.push_back({std::move(token), std::move(tick)});
}

void SimulationClock::OnFrameBegin() {
  const double now = World::Current().realtimeSinceStartup();
  const double elapsed = now - last_;
  last_ = now;
  std::erase_if(owners_, [](const Owner& o) { return o.token.expired(); });
  // A tick may attach another owner; only those attached before this frame tick now.
  const size_t n = owners_.size();
  for (size_t i = 0; i < n; ++i) {
    if (owners_[i].token.expired()) continue;
    // Copied because the tick may attach an owner, and the growing vector would move the function
    // while it runs.
    auto tick = owners_[i].tick;
    tick(elapsed);
  }
}

void RealTimeTimers::After(double seconds, std::function<void()> fn) {
  timers_.push_back({seconds < 0.0 ? 0.0 : seconds, seq_++, std::move(fn)});
  EnsureAttached();
}

void RealTimeTimers::EnsureAttached() {
  if (!World::Exists()) return;
  SimulationClock& clock = SimulationClock::current();
  if (clock.id() == clockId_) return;
  clockId_ = clock.id();
  clock.Attach(token_, [this](double elapsed) { Tick(elapsed); });
}

void RealTimeTimers::Tick(double elapsed) {
  std::vector<Timer> due;
  for (Timer& t : timers_) t.left -= elapsed;
  auto firstLater = std::stable_partition(timers_.begin(), timers_.end(),
                                          [](const Timer& t) { return t.left <= 1e-9; });
  // Taken out of timers_ first, so a callback can call After freely; its new timer waits for a
  // later tick.
  due.assign(std::make_move_iterator(timers_.begin()), std::make_move_iterator(firstLater));
  timers_.erase(timers_.begin(), firstLater);
  // Longest overdue first: after a 0.5 s frame, waits of 0.1 and 0.3 stand at -0.4 and -0.2 and
  // run in that order.
  std::stable_sort(due.begin(), due.end(), [](const Timer& a, const Timer& b) {
    return a.left != b.left ? a.left < b.left : a.seq < b.seq;
  });
  // A timer may end the owner (an SDK replaced from its own callback): stop at once then.
  std::weak_ptr<int> alive = token_;
  for (Timer& t : due) {
    t.fn();
    if (alive.expired()) return;
  }
  if (onTick_) onTick_(elapsed);
}

SimulationClock& SimulationClock::current() { return World::Current().Module<SimulationClock>(); }

}  // namespace engine
