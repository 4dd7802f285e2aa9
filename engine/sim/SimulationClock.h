#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/World.h"

namespace engine {

// Drives the local SDK simulations on real time: every frame, held or not, it tells each attached
// owner how many real seconds have passed since the frame before. An owner stays attached while
// its token lives; the clock lives as long as its world.
class SimulationClock final : public WorldModule {
 public:
  SimulationClock();
  // After the pointer routing, so that a tap on an overlay counts in the same frame.
  int Order() const override { return -40; }
  void OnFrameBegin() override;

  void Attach(std::weak_ptr<void> token, std::function<void(double)> tick);
  // Unique to this clock among every clock of the run, so that an owner can tell whether it is
  // attached to the clock of the world that runs now.
  uint64_t id() const { return id_; }

  // The clock of the current world (created on first use).
  static SimulationClock& current();

 private:
  struct Owner {
    std::weak_ptr<void> token;
    std::function<void(double)> tick;
  };
  std::vector<Owner> owners_;
  double last_ = 0.0;
  uint64_t id_;
};

// Callbacks due after some seconds of real time, run on the main thread by the clock of the world
// that runs; an SDK simulation owns one. Timers wait while no world runs.
class RealTimeTimers {
 public:
  RealTimeTimers() = default;
  RealTimeTimers(const RealTimeTimers&) = delete;
  RealTimeTimers& operator=(const RealTimeTimers&) = delete;

  void After(double seconds, std::function<void()> fn);
  // Called every frame with the real seconds since the frame before, after the due timers.
  void OnTick(std::function<void(double)> fn) { onTick_ = std::move(fn); }
  // Attaches to the running world's clock if it is not attached to it yet.
  void EnsureAttached();

 private:
  void Tick(double elapsed);

  struct Timer {
    double left;
    uint64_t seq;
    std::function<void()> fn;
  };
  std::shared_ptr<int> token_ = std::make_shared<int>(0);
  uint64_t clockId_ = 0;
  uint64_t seq_ = 0;
  std::vector<Timer> timers_;
  std::function<void(double)> onTick_;
};

}  // namespace engine
