#include "engine/core/MainThread.h"

#include <exception>
#include <mutex>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/RunState.h"

namespace engine {
namespace {

struct Queue {
  std::mutex mutex;
  std::vector<std::function<void()>> actions;
};

Queue& TheQueue() {
  static Queue queue;
  return queue;
}

// Actions of an earlier run refer to its objects.
const RunStateReset queueReset{RunScope::Run, &MainThread::Clear};

}  // namespace

void MainThread::Post(std::function<void()> action) {
  if (!action) return;
  Queue& q = TheQueue();
  std::lock_guard lock(q.mutex);
  q.actions.push_back(std::move(action));
}

void MainThread::RunPending() {
  std::vector<std::function<void()>> batch;
  {
    Queue& q = TheQueue();
    std::lock_guard lock(q.mutex);
    batch.swap(q.actions);
  }
  // Run outside the lock, so an action may post again (for the next frame).
  for (auto& action : batch) {
    try {
      action();
    } catch (const std::exception& e) {
      Log::Error("main-thread action failed: {}", e.what());
    } catch (...) {
      Log::Error("main-thread action failed");
    }
  }
}

std::size_t MainThread::PendingCount() {
  Queue& q = TheQueue();
  std::lock_guard lock(q.mutex);
  return q.actions.size();
}

void MainThread::Clear() {
  Queue& q = TheQueue();
  std::lock_guard lock(q.mutex);
  q.actions.clear();
}

}  // namespace engine
