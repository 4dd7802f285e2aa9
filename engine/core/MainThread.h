#pragma once

#include <cstddef>
#include <functional>

namespace engine {

// Work handed to the main thread. Any thread may post an action; the world runs the actions
// once a frame on the main thread, in the order they were posted, before the frame's starts
// and updates. An action that throws is logged and the rest still run; an action posted while
// the queue is being run waits for the next frame.
class MainThread {
 public:
  static void Post(std::function<void()> action);
  // Runs every action posted so far (main thread only; the world calls it each frame).
  static void RunPending();
  static std::size_t PendingCount();
  // Drops what was posted and not yet run.
  static void Clear();
};

}  // namespace engine
