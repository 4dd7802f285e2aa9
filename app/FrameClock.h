#pragma once

#include <chrono>
#include <functional>

namespace engine {
class World;
}

namespace app {

// The main loop's clock. Paced, it holds each frame to the world's target frame rate (read
// every frame, since the game may change it) and gives the real time since the last frame,
// capped so that a stall does not become one huge step. Unpaced (headless runs, screenshots)
// every frame is exactly one target period and nothing waits.
class FrameClock {
 public:
  // The longest step a paced frame takes.
  static constexpr float kMaxStep = 0.1f;

  using Clock = std::chrono::steady_clock;
  // Where the time comes from and how to wait for it: the steady clock, or a test's own.
  struct Ticks {
    std::function<Clock::time_point()> now;
    std::function<void(Clock::time_point)> sleepUntil;
  };
  static Ticks RealTicks();

  FrameClock(const engine::World& world, bool paced, Ticks ticks = RealTicks())
      : world_(world), paced_(paced), ticks_(std::move(ticks)) {}

  // Waits for the next frame when paced; returns the frame's time step in seconds.
  float Next();
  // Seconds of one frame at the current target frame rate (30 when none is set).
  float period() const;

 private:
  const engine::World& world_;
  bool paced_;
  Ticks ticks_;
  bool started_ = false;
  Clock::time_point last_{}, due_{};
};

}  // namespace app
