/*
 * Runs coroutines in steps on behalf of the behaviours that host them. StartRoutine stores a
 * shared state in routines_ and resumes it at once; an await that has to suspend writes a
 * RoutineWait into the promise through SetWait. RunRoutines later asks WaitOver whether that wait
 * has ended and, if so, calls Resume. Finish destroys a started coroutine's frame, but puts this
 * off while the coroutine is running.
 */
#include "engine/core/Routine.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {

void Routine::promise_type::unhandled_exception() {
  try {
    // Rethrown only to learn its type. The exception ends here, so the coroutine reaches its final
    // suspend and Resume finishes it like a normal end.
    throw;
  } catch (const std::exception& e) {
    Log::Error("routine failed: {}", e.what());
  } catch (...) {
    Log::Error("routine failed");
  }
}

Routine& Routine::operator=(Routine&& o) noexcept {
  if (this != &o) {
    if (handle_) handle_.destroy();
    handle_ = o.handle_;
    o.handle_ = {};
  }
  return *this;
}

Routine::~Routine() {
  if (handle_) handle_.destroy();
}

namespace {
void SetWait(Routine::Handle h, RoutineWait w) {
  // Replaces the 0 the callers pass. WaitOver compares it with the current frame, so even a Wait
  // of 0 seconds lasts until a later frame.
  w.frame = World::Current().frameCount();
  h.promise().wait = std::move(w);
}
}  // namespace

void Wait::await_suspend(Routine::Handle h) const {
  SetWait(h, {RoutineWait::Kind::Scaled, World::Current().time() + seconds, 0, {}, {}});
}

void WaitRealtime::await_suspend(Routine::Handle h) const {
  SetWait(
      h,
      {RoutineWait::Kind::Realtime, World::Current().realtimeSinceStartup() + seconds, 0, {}, {}});
}

void NextFrame::await_suspend(Routine::Handle h) const {
  SetWait(h, {RoutineWait::Kind::NextFrame, 0, 0, {}, {}});
}

void EndOfFrame::await_suspend(Routine::Handle h) const {
  SetWait(h, {RoutineWait::Kind::EndOfFrame, 0, 0, {}, {}});
}

void Until::await_suspend(Routine::Handle h) {
  SetWait(h, {RoutineWait::Kind::Until, 0, 0, std::move(predicate), {}});
}

bool Routine::ChildAwaiter::await_ready() {
  World& w = World::Current();
  Behaviour* host = w.currentRoutine_ ? w.currentRoutine_->host : nullptr;
  // From here the child no longer owns the frame, so it must be destroyed by hand or passed to
  // StartRoutine.
  Handle h = child.Release();
  if (!host || !h) {
    if (h) h.destroy();
    return true;
  }
  state = w.StartRoutine(host, h);
  // A child that ended without suspending is already done, so the parent carries on at once.
  return !state || state->done;
}

void Routine::ChildAwaiter::await_suspend(Handle parent) {
  SetWait(parent, {RoutineWait::Kind::Child, 0, 0, {}, state});
}

bool RoutineHandle::IsRunning() const { return state_ && !state_->done; }

void RoutineHandle::await_suspend(Routine::Handle h) const {
  SetWait(h, {RoutineWait::Kind::Child, 0, 0, {}, state_});
}

// ---------------------------------------------------------------------------------------------
// The scheduler's side.

std::shared_ptr<RoutineState> World::StartRoutine(Behaviour* host, Routine::Handle h) {
  auto r = std::make_shared<RoutineState>();
  r->handle = h;
  r->host = host;
  // The shared record outlives the host, so its target must be checked before the raw host pointer
  // is used.
  r->hostLife = host->life();
  host->gameObject().hostedRoutines_ = true;
  routines_.push_back(r);
  Resume(r);
  return r;
}

void World::Resume(const std::shared_ptr<RoutineState>& r) {
  if (r->done) return;
  if (!r->hostLife->target || r->stopRequested) {
    Finish(*r);
    return;
  }
  // Resume nests when a running routine starts another, so the outer one is put back afterwards.
  RoutineState* outer = currentRoutine_;
  currentRoutine_ = r.get();
  r->running = true;
  r->handle.promise().wait = {};
  r->handle.resume();
  r->running = false;
  currentRoutine_ = outer;
  if (r->handle.done() || r->stopRequested) Finish(*r);
}

void World::Finish(RoutineState& r) {
  if (r.done) return;
  r.done = true;
  // A running coroutine's frame cannot be destroyed. done goes back to false so that the Finish
  // call at the end of Resume gets past the first check.
  if (r.running) {
    // Destroyed once it suspends.
    r.stopRequested = true;
    r.done = false;
    return;
  }
  if (r.handle) r.handle.destroy();
  r.handle = {};
}

bool World::WaitOver(const RoutineState& r, bool endOfFrame) const {
  const RoutineWait& w = r.handle.promise().wait;
  using K = RoutineWait::Kind;
  // The end-of-frame pass takes EndOfFrame waits alone, and the ordinary pass leaves them be.
  if (endOfFrame) return w.kind == K::EndOfFrame;
  switch (w.kind) {
    case K::None: return true;
    case K::EndOfFrame: return false;
    case K::NextFrame: return frame_ > w.frame;
    // The small tolerance absorbs floating-point rounding in the summed clock.
    case K::Scaled: return frame_ > w.frame && time_ + 1e-9 >= w.until;
    case K::Realtime: return frame_ > w.frame && realtime_ + 1e-9 >= w.until;
    case K::Child: return !w.child || w.child->done;
    // A condition that throws counts as met, so the routine resumes instead of failing again each
    // frame.
    case K::Until: try { return !w.predicate || w.predicate();
      } catch (const std::exception& e) {
        Log::Error("routine wait condition failed: {}", e.what());
        return true;
      } catch (...) {
        Log::Error("routine wait condition failed");
        return true;
      }
  }
  return true;
}

void World::RunRoutines(bool endOfFrame) {
  ProfileScope timed(phaseStats_[endOfFrame ? kEndOfFrameRoutines : kRoutines]);
  // A resumed routine may start others, which appends to routines_; the copy keeps this loop valid
  // and leaves the new ones for a later pass.
  const auto snapshot = routines_;
  for (const auto& r : snapshot) {
    if (r->done || r->running) continue;
    if (!r->hostLife->target || r->stopRequested) {
      Finish(*r);
      continue;
    }
    Component* host = r->host;
    if (host->destroyPending() || host->gameObject().destroyPending()) continue;
    if (WaitOver(*r, endOfFrame)) Resume(r);
  }
  std::erase_if(routines_, [](const std::shared_ptr<RoutineState>& r) { return r->done; });
}

void World::StopRoutinesOf(const Component* host) {
  if (!host->gameObject().hostedRoutines_) return;
  for (auto& r : routines_) {
    // Finished entries stay in the list until RunRoutines erases them, so the list is not changed
    // during this loop.
    if (r->host == host && !r->done) Finish(*r);
  }
}

void World::StopRoutinesOfObject(const GameObject* go) {
  // Saves a walk of every routine for each object of a scene that goes.
  if (!go->hostedRoutines_) return;
  for (auto& r : routines_) {
    if (!r->done && r->hostLife->target && &r->host->gameObject() == go) Finish(*r);
  }
}

}  // namespace engine
