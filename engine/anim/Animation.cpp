/*
 * Plays clips by name on one object. Each added clip gets an AnimationState with its own time,
 * speed and playing flag; Play enables one state and rewinds the others that were playing, and
 * Evaluate then moves it on each frame, fires the events it passes and stops it at its end. Event
 * handlers run inside Evaluate and may remove clips or disable or destroy the object, so states
 * are looked up again after them.
 */
#include "engine/anim/Animation.h"

#include <algorithm>

#include "engine/anim/AnimationEvents.h"
#include "engine/anim/AnimationModule.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine {

void Animation::AddClip(std::shared_ptr<const AnimationClip> c, std::string name) {
  if (!c) {
    Log::Warning("Animation on '{}': AddClip without a clip", gameObject().name());
    return;
  }
  if (name.empty()) name = c->name();
  // A replaced clip loses its playback too: the new state starts stopped, at time 0 and speed 1.
  RemoveClip(name);
  states_.push_back(std::make_unique<AnimationState>(std::move(name), std::move(c)));
}

void Animation::RemoveClip(std::string_view name) {
  std::erase_if(states_, [&](const auto& s) { return s->name() == name; });
}

void Animation::clip(std::shared_ptr<const AnimationClip> c) {
  clip_ = std::move(c);
  if (clip_ && !GetState(clip_->name())) AddClip(clip_);
}

void Animation::OnEnable() {
  // Registered only once; while disabled, the component is skipped by the module rather than taken
  // off its list.
  if (!registered_) {
    World::Current().Module<AnimationModule>().Add(this);
    registered_ = true;
  }
  if (playAutomatically_ && clip_) Play();
}

AnimationState* Animation::GetState(std::string_view name) const {
  for (const auto& s : states_) {
    if (s->name() == name) return s.get();
  }
  return nullptr;
}

bool Animation::Play() {
  if (!clip_) {
    Log::Warning("Animation on '{}' has no default clip to play", gameObject().name());
    return false;
  }
  return Play(clip_->name());
}

bool Animation::Play(std::string_view name) {
  AnimationState* target = GetState(name);
  if (!target) {
    Log::Warning("Animation on '{}': no clip '{}' to play", gameObject().name(), name);
    return false;
  }
  for (const auto& s : states_) {
    if (s.get() != target && s->enabled()) {
      s->enabled(false);
      s->time(0.0f);
    }
  }
  target->enabled(true);
  return true;
}

void Animation::Stop() {
  for (const auto& s : states_) {
    s->enabled(false);
    s->time(0.0f);
  }
}

void Animation::Stop(std::string_view name) {
  if (AnimationState* s = GetState(name)) {
    s->enabled(false);
    s->time(0.0f);
  }
}

bool Animation::IsPlaying(std::string_view name) const {
  const AnimationState* s = GetState(name);
  return s && s->enabled();
}

bool Animation::isPlaying() const {
  return std::any_of(states_.begin(), states_.end(), [](const auto& s) { return s->enabled(); });
}

void Animation::Evaluate(float dt) {
  // Names, not pointers: an event handler may remove clips.
  std::vector<std::string> playing;
  for (const auto& s : states_) {
    if (s->enabled()) playing.push_back(s->name());
  }
  const Ref<Animation> self(this);
  for (const std::string& name : playing) {
    AnimationState* s = GetState(name);
    if (!s || !s->enabled()) continue;
    // Shares ownership of the clip, since a handler may remove the state that holds it while its
    // events are still being walked.
    const std::shared_ptr<const AnimationClip> c = s->clip();
    const float prev = s->time();
    s->time(prev + dt * s->speed());
    const float now = s->time();
    const bool loops =
        s->wrapMode() == WrapMode::Loop || (s->wrapMode() == WrapMode::Default && c->loop());
    const float length = c->length();
    // Only the stored time is clamped; the event window below still uses `now`. With a length of
    // 2, going from 1.95 by 0.1 gives a `now` of 2.05 and a stored time of 2.
    if (!loops && s->wrapMode() == WrapMode::ClampForever) s->time(std::clamp(now, 0.0f, length));
    bool alive = true;
    // A clip starting from its first (or, backwards, its last) moment fires an event there.
    const bool fromStart = now > prev ? prev == 0.0f : now < prev && prev == length;
    ForEachEventInWindow(*c, loops, prev, now, fromStart, [&](const AnimationEvent& e) {
      if (!DeliverAnimationEvent(gameObject(), e)) {
        Log::Warning("Animation event '{}' of clip '{}' has no receiver on '{}'", e.functionName,
                     c->name(), gameObject().name());
      }
      alive = self && isActiveAndEnabled() && !gameObject().destroyPending();
      return alive;
    });
    if (!alive) return;
    // The old pointer may be dangling if a handler removed or replaced the clip.
    s = GetState(name);
    if (!s) continue;
    // The end depends on the direction: the length when playing forward, 0 when playing backwards.
    const bool ended = s->speed() >= 0.0f ? now >= length : now <= 0.0f;
    if (!loops && s->wrapMode() != WrapMode::ClampForever && ended) {
      s->enabled(false);
      s->time(0.0f);
    }
  }
}

}  // namespace engine
