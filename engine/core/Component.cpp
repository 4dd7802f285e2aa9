/*
 * Connects components to their game object and to the current world. Component passes transform
 * and tag queries to its object and keeps message handlers by name. Behaviour stores its enabled
 * flag but leaves hook calls, coroutines and timed invokes to the world. Invokes sit in one list
 * shared by the world's behaviours, so cancelling or querying them filters by host.
 */
#include "engine/core/Component.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace engine {

Component::Component() = default;
Component::~Component() = default;

Transform& Component::transform() const { return gameObject_->transform(); }
const std::string& Component::tag() const { return gameObject_->tag(); }
bool Component::CompareTag(std::string_view t) const { return gameObject_->CompareTag(t); }

void Component::RegisterMessage(std::string name, MessageHandler handler) {
  // A second handler under the same name replaces the first.
  messages_[std::move(name)] = std::move(handler);
}

bool Component::ReceiveMessage(const std::string& name, const std::any& arg) {
  auto it = messages_.find(name);
  if (it == messages_.end()) return false;
  it->second(arg);
  return true;
}

void Behaviour::enabled(bool value) {
  if (value == enabled_) return;
  enabled_ = value;
  GameObject& go = gameObject();
  // The flag is already stored; the hook is skipped while Awake is still to come or the object is
  // inactive.
  if (!awoken() || pendingAwake_ || !go.activeInHierarchy()) return;
  World& w = World::Current();
  if (value) {
    if (!destroyPending() && !go.destroyPending()) w.CallEnable(this);
  } else {
    w.CallDisable(this);
  }
}

bool Behaviour::isActiveAndEnabled() const { return enabled_ && gameObject().activeInHierarchy(); }

RoutineHandle Behaviour::StartCoroutine(Routine routine) {
  // Release hands over the coroutine frame, so a refusal below must destroy it or it leaks.
  Routine::Handle h = routine.Release();
  if (!h) return {};
  if (!gameObject().activeInHierarchy()) {
    Log::Warning("Coroutine couldn't be started because the game object '{}' is inactive",
                 gameObject().name());
    h.destroy();
    return {};
  }
  return RoutineHandle(World::Current().StartRoutine(this, h));
}

void Behaviour::StopCoroutine(const RoutineHandle& handle) {
  const auto& s = handle.state();
  if (!s || s->done) return;
  // A running routine cannot have its frame destroyed under it, so it is only flagged.
  if (s->running) {
    s->stopRequested = true;
  } else {
    World::Current().Finish(*s);
  }
}

void Behaviour::StopAllCoroutines() { World::Current().StopRoutinesOf(this); }

void Behaviour::Invoke(std::string name, float delay, std::function<void()> fn) {
  World& w = World::Current();
  // A negative delay counts as 0: at time 10, a delay of -1 is due at 10 and 0.5 at 10.5.
  w.invokes_.push_back({this, life(), std::move(name), w.time_ + std::max(0.0f, delay), 0.0f,
                        std::move(fn), w.invokeSeq_++});
}

void Behaviour::InvokeRepeating(std::string name, float first, float period,
                                std::function<void()> fn) {
  World& w = World::Current();
  if (period <= 0.0f) {
    Log::Error("InvokeRepeating '{}' needs a period above 0", name);
    return;
  }
  w.invokes_.push_back({this, life(), std::move(name), w.time_ + std::max(0.0f, first), period,
                        std::move(fn), w.invokeSeq_++});
}

void Behaviour::CancelInvoke() {
  for (auto& e : World::Current().invokes_) {
    // Flagged, not erased, so a loop already walking the list stays valid.
    if (e.host == this) e.cancelled = true;
  }
}

void Behaviour::CancelInvoke(std::string_view name) {
  for (auto& e : World::Current().invokes_) {
    if (e.host == this && e.name == name) e.cancelled = true;
  }
}

bool Behaviour::IsInvoking() const {
  for (const auto& e : World::Current().invokes_) {
    // The life check skips entries of destroyed hosts, whose address a new component may have
    // reused.
    if (e.host == this && !e.cancelled && e.life->target) return true;
  }
  return false;
}

bool Behaviour::IsInvoking(std::string_view name) const {
  for (const auto& e : World::Current().invokes_) {
    if (e.host == this && !e.cancelled && e.life->target && e.name == name) return true;
  }
  return false;
}

}  // namespace engine
