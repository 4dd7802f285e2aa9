#pragma once

#include <chrono>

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

  FrameClock(const engine::World& world, bool paced) : world_(world), paced_(paced) {}

  // Waits for the next frame when paced; returns the frame's time step in seconds.
  float Next();
  // Seconds of one frame at the current target frame rate (30 when none is set).
  float period() const;

 private:
  using Clock = std::chrono::steady_clock;
  const engine::World& world_;
  bool paced_;
  bool started_ = false;
  Clock::time_point last_{}, due_{};
};

}  // namespace app
