#pragma once

#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>

namespace engine {

class Behaviour;
struct RoutineState;

// What a suspended routine waits for. The scheduler resumes it once the wait is over.
struct RoutineWait {
  enum class Kind { None, Scaled, Realtime, NextFrame, EndOfFrame, Until, Child };
  Kind kind = Kind::None;
  double until = 0;    // Scaled / Realtime: the clock value to reach
  uint64_t frame = 0;  // the frame the wait began in
  std::function<bool()> predicate;
  std::shared_ptr<RoutineState> child;
};

// A timed routine: a C++20 coroutine returning Routine. Start it on a behaviour with
// StartCoroutine; it runs to its first wait at once and ends with its host's object.
class [[nodiscard]] Routine {
 public:
  struct promise_type {
    RoutineWait wait;
    Routine get_return_object() {
      return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
    }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle h) : handle_(h) {}
  Routine(Routine&& o) noexcept : handle_(o.handle_) { o.handle_ = {}; }
  Routine& operator=(Routine&& o) noexcept;
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine();

  // Hands the coroutine over to the scheduler.
  Handle Release() {
    Handle h = handle_;
    handle_ = {};
    return h;
  }

  // `co_await OtherRoutine();` runs the child on the same host and waits for it to end.
  struct ChildAwaiter;
  ChildAwaiter operator co_await() &&;

 private:
  Handle handle_;
};

struct Routine::ChildAwaiter {
  Routine child;
  std::shared_ptr<RoutineState> state;
  bool await_ready();
  void await_suspend(Handle parent);
  void await_resume() {}
};

inline Routine::ChildAwaiter Routine::operator co_await() && {
  return ChildAwaiter{std::move(*this), nullptr};
}

// A started routine, as returned by StartCoroutine; empty when nothing was started.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::shared_ptr<RoutineState> s) : state_(std::move(s)) {}
  bool IsRunning() const;
  explicit operator bool() const { return state_ != nullptr; }
  const std::shared_ptr<RoutineState>& state() const { return state_; }

  // Waiting on a handle from another routine waits for it to end.
  bool await_ready() const { return !IsRunning(); }
  void await_suspend(Routine::Handle h) const;
  void await_resume() const {}

 private:
  std::shared_ptr<RoutineState> state_;
};

namespace detail {
struct WaitBase {
  bool await_ready() const noexcept { return false; }
  void await_resume() const noexcept {}
};
}  // namespace detail

// Resumes after `seconds` of scaled time (frozen at time scale 0).
struct Wait : detail::WaitBase {
  float seconds;
  explicit Wait(float s) : seconds(s) {}
  void await_suspend(Routine::Handle h) const;
};

// Resumes after `seconds` of real time, whatever the time scale.
struct WaitRealtime : detail::WaitBase {
  float seconds;
  explicit WaitRealtime(float s) : seconds(s) {}
  void await_suspend(Routine::Handle h) const;
};

// Resumes in the next frame, after the updates.
struct NextFrame : detail::WaitBase {
  void await_suspend(Routine::Handle h) const;
};

// Resumes at the end of this frame, after drawing.
struct EndOfFrame : detail::WaitBase {
  void await_suspend(Routine::Handle h) const;
};

// Resumes in the first frame (after the updates) in which the predicate holds.
struct Until {
  std::function<bool()> predicate;
  explicit Until(std::function<bool()> p) : predicate(std::move(p)) {}
  bool await_ready() const { return false; }
  void await_suspend(Routine::Handle h);
  void await_resume() const noexcept {}
};

}  // namespace engine
