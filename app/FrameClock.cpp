/*
 * Gives each frame its time step. Unpaced, Next() returns one target period at once; paced, it
 * sleeps until due_ and measures from last_, both carried from call to call.
 */
#include "app/FrameClock.h"

#include <algorithm>
#include <thread>

#include "engine/core/World.h"

namespace app {

FrameClock::Ticks FrameClock::RealTicks() {
  return {[] { return Clock::now(); },
          [](Clock::time_point t) { std::this_thread::sleep_until(t); }};
}

float FrameClock::period() const {
  const int rate = world_.targetFrameRate > 0 ? world_.targetFrameRate : 30;
  return 1.0f / static_cast<float>(rate);
}

float FrameClock::Next() {
  const float p = period();
  if (!paced_) return p;
  const auto step = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<float>(p));
  if (!started_) {
    started_ = true;
    last_ = ticks_.now();
    due_ = last_ + step;
    return p;
  }
  // With a 33 ms step and due_ at 100, waking at 101 moves due_ to 133, so small delays do not add
  // up; waking at 140 moves it to 173.
  ticks_.sleepUntil(due_);
  const auto now = ticks_.now();
  // A frame that ran late starts the schedule again rather than rushing to catch up.
  due_ = now > due_ + step ? now + step : due_ + step;
  const float dt = std::chrono::duration<float>(now - last_).count();
  last_ = now;
  return std::clamp(dt, 0.0f, kMaxStep);
}

}  // namespace app
