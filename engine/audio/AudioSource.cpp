/*
 * Keeps a playback model made of times and ids, without touching samples. Play and PlayOneShot
 * start entries, Advance moves their clocks and removes what has ended, and AppendVoices turns the
 * remainder into voices for the output. The main clip and the one-shots share volume, pitch and
 * mute, but each one-shot has its own time, scale and id.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioModule.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine {

namespace {
// NaN needs its own test because std::clamp would pass it through, its comparisons all being
// false.
float Clamp01OrKeep(float v, float kept) { return std::isnan(v) ? kept : std::clamp(v, 0.f, 1.f); }

// Ids for playbacks, unique across sources and worlds.
uint64_t NextVoiceId() {
  static uint64_t next = 0;
  return ++next;
}
}  // namespace

void AudioSource::clip(std::shared_ptr<AudioClip> c) {
  if (c == clip_) return;
  clip_ = std::move(c);
  playing_ = false;
  time_ = 0.0f;
}

void AudioSource::volume(float v) { volume_ = Clamp01OrKeep(v, volume_); }
void AudioSource::spatialBlend(float v) { spatialBlend_ = Clamp01OrKeep(v, spatialBlend_); }

void AudioSource::OnEnable() {
  // Registers once however often the source is re-enabled; a second entry in the module would
  // advance it twice per frame.
  if (!registered_) {
    World::Current().Module<AudioModule>().Add(this);
    registered_ = true;
  }
  if (playOnAwake_ && clip_) Play();
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::Play() {
  if (!isActiveAndEnabled()) {
    Log::Warning("AudioSource on '{}' is disabled and cannot play", gameObject().name());
    return;
  }
  if (!clip_) {
    // Callers often retry each frame; one line is enough.
    if (!warnedNoClip_)
      Log::Warning("AudioSource on '{}' has no clip to play", gameObject().name());
    warnedNoClip_ = true;
    return;
  }
  playing_ = true;
  time_ = 0.0f;
  // A fresh id makes a restart count as a new playback, even with the same clip.
  voiceId_ = NextVoiceId();
}

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> c, float volumeScale) {
  if (!isActiveAndEnabled()) {
    Log::Warning("AudioSource on '{}' is disabled and cannot play", gameObject().name());
    return;
  }
  if (!c) {
    Log::Warning("AudioSource on '{}': PlayOneShot without a clip", gameObject().name());
    return;
  }
  oneShots_.push_back({std::move(c), volumeScale, 0.0f, NextVoiceId()});
}

void AudioSource::Stop() {
  playing_ = false;
  time_ = 0.0f;
  oneShots_.clear();
}

float AudioSource::effectiveVolume() const {
  if (mute_ || !playing_ || !isActiveAndEnabled()) return 0.0f;
  return volume_ * AudioListener::volume();
}

void AudioSource::Advance(float realSeconds) {
  // A negative pitch moves time forward too: at pitch -2, 0.25 s adds 0.5 s.
  const float step = realSeconds * std::fabs(pitch_);
  if (playing_ && clip_) {
    time_ += step;
    const float length = clip_->length();
    if (time_ >= length) {
      if (loop_ && length > 0.0f) {
        // Keeps the overshoot so the loop stays in time: a 2 s clip reaching 2.25 s goes on at
        // 0.25 s. The length check above keeps zero out of fmod.
        time_ = std::fmod(time_, length);
      } else {
        playing_ = false;
        time_ = 0.0f;
      }
    }
  }
  for (OneShot& s : oneShots_) s.time += step;
  std::erase_if(oneShots_, [](const OneShot& s) { return s.time >= s.clip->length(); });
}

void AudioSource::AppendVoices(std::vector<Voice>& out) const {
  if (!isActiveAndEnabled()) return;
  const float listener = AudioListener::volume();
  // Muted voices are still listed, at volume 0, so their ids persist and unmuting does not look
  // like a new start.
  const float base = mute_ ? 0.0f : volume_ * listener;
  const Vec3 position = transform().position();
  auto voice = [&](uint64_t id, const std::shared_ptr<AudioClip>& clip, float time, float volume,
                   bool loop, bool oneShot) {
    Voice v;
    v.id = id;
    v.clip = clip;
    v.time = time;
    v.pitch = pitch_;
    v.volume = volume;
    v.loop = loop;
    v.oneShot = oneShot;
    v.position = position;
    v.spatialBlend = spatialBlend_;
    v.object = gameObject().name();
    out.push_back(std::move(v));
  };
  if (playing_ && clip_) voice(voiceId_, clip_, time_, base, loop_, false);
  for (const OneShot& s : oneShots_) voice(s.id, s.clip, s.time, base * s.volumeScale, false, true);
}

}  // namespace engine
