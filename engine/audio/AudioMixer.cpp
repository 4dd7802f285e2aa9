#include "engine/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"

namespace engine {

namespace {

// Scratch block for int16 output, in stereo frames.
constexpr size_t kScratchFrames = 1024;
// Below this the sum passes unchanged; above it bends towards 1 and never reaches it.
constexpr float kKnee = 0.8f;

float SoftClip(float x) {
  const float a = std::fabs(x);
  if (a <= kKnee) return x;
  const float bent = kKnee + (1.0f - kKnee) * std::tanh((a - kKnee) / (1.0f - kKnee));
  return std::copysign(bent, x);
}

// How loud a voice is at the listener. Sound is not panned (the listener's facing is not
// known here): a positioned voice only gets quieter with distance, at full volume within
// kFullVolumeDistance and as kFullVolumeDistance / distance beyond; spatialBlend mixes that
// with the flat volume.
float Loudness(const Voice& v, const Vec3& listener) {
  float volume = std::isfinite(v.volume) ? std::max(v.volume, 0.0f) : 0.0f;
  const float blend = std::isfinite(v.spatialBlend) ? std::clamp(v.spatialBlend, 0.0f, 1.0f) : 0.0f;
  if (blend > 0.0f) {
    const float d = glm::length(v.position - listener);
    const float near = AudioMixer::kFullVolumeDistance;
    const float far = std::isfinite(d) && d > near ? near / d : (std::isfinite(d) ? 1.0f : 0.0f);
    volume *= (1.0f - blend) + blend * far;
  }
  return volume;
}

}  // namespace

AudioMixer::AudioMixer(int sampleRate)
    : sampleRate_(sampleRate > 0 ? sampleRate : 48000),
      rampFrames_(std::max(1, static_cast<int>(std::lround(kRampSeconds * sampleRate_)))) {
  if (sampleRate <= 0)
    Log::Warning("AudioMixer: sample rate {} is not usable, 48000 used", sampleRate);
  tracks_.reserve(kMaxVoices);
  scratch_.resize(kScratchFrames * 2);
}

void AudioMixer::SetTarget(Track& t, float target) {
  t.target = target;
  t.rampLeft = rampFrames_;
  t.gainStep = (target - t.gain) / static_cast<float>(rampFrames_);
}

void AudioMixer::Submit(const std::vector<Voice>& voices, const Vec3& listener, bool paused) {
  paused_ = paused;
  for (Track& t : tracks_) t.listed = false;
  for (const Voice& v : voices) {
    if (!v.clip || v.clip->samples().empty() || v.clip->sampleRate() <= 0) continue;
    const double rate = v.clip->sampleRate();
    const double length = static_cast<double>(v.clip->samples().size());
    const float pitch = std::isfinite(v.pitch) ? std::fabs(v.pitch) : 1.0f;
    const double step = rate / sampleRate_ * pitch;
    const float gain = Loudness(v, listener);
    const double modelTime = std::isfinite(v.time) ? std::max(0.0f, v.time) : 0.0f;
    auto it =
        std::find_if(tracks_.begin(), tracks_.end(), [&](const Track& t) { return t.id == v.id; });
    if (it == tracks_.end()) {
      Track* slot = nullptr;
      if (tracks_.size() < kMaxVoices) {
        slot = &tracks_.emplace_back();
      } else {
        // Full: the quietest goes, those already fading out first.
        auto weakest =
            std::min_element(tracks_.begin(), tracks_.end(), [](const Track& a, const Track& b) {
              return (a.listed ? a.target : -1.0f) < (b.listed ? b.target : -1.0f);
            });
        if (!warnedFull_) {
          Log::Warning("AudioMixer: more than {} voices at once; the quietest are dropped",
                       kMaxVoices);
          warnedFull_ = true;
        }
        if (weakest->listed && weakest->target >= gain) continue;
        *weakest = Track{};
        slot = &*weakest;
      }
      slot->id = v.id;
      slot->clip = v.clip;
      // A voice the model started this frame is already a frame in: play its start all the same.
      slot->position = modelTime <= kResyncSeconds ? 0.0 : modelTime * rate;
      if (v.loop) slot->position = std::fmod(slot->position, length);
      slot->step = step;
      slot->loop = v.loop;
      slot->listed = true;
      SetTarget(*slot, gain);
      continue;
    }
    Track& t = *it;
    t.listed = true;
    t.step = step;
    t.loop = v.loop;
    if (t.target != gain) SetTarget(t, gain);
    if (t.ended) continue;
    double model = modelTime * rate;
    double drift = t.position - model;
    if (t.loop) {
      model = std::fmod(model, length);
      drift = std::remainder(t.position - model, length);
    }
    if (std::fabs(drift) > kResyncSeconds * rate) t.position = model;
  }
  for (Track& t : tracks_) {
    if (!t.listed && t.target != 0.0f) SetTarget(t, 0.0f);
  }
  // Clips are let go here, on the caller's thread, never while rendering. What stops during a
  // pause that has faded out goes at once: it is not heard again on resuming.
  const bool hushed = paused_ && master_ == 0.0f;
  std::erase_if(tracks_, [hushed](const Track& t) {
    return !t.listed && (t.ended || hushed || (t.gain == 0.0f && t.rampLeft == 0));
  });
}

void AudioMixer::MixTrack(Track& t, float* out, size_t frames) {
  const std::vector<float>& samples = t.clip->samples();
  const float* s = samples.data();
  const size_t n = samples.size();
  const double length = static_cast<double>(n);
  if (t.gain == 0.0f && t.rampLeft == 0) {
    // Unheard (muted, or faded out): only the read position moves on.
    t.position += t.step * static_cast<double>(frames);
    if (t.position >= length) {
      if (t.loop) {
        t.position = std::fmod(t.position, length);
      } else {
        t.ended = true;
      }
    }
    return;
  }
  for (size_t i = 0; i < frames; ++i) {
    if (t.position >= length) {
      if (!t.loop) {
        t.ended = true;
        return;
      }
      t.position = std::fmod(t.position, length);
    }
    const size_t i0 = static_cast<size_t>(t.position);
    const size_t i1 = i0 + 1 < n ? i0 + 1 : 0;
    const float a = s[i0];
    // Past the last sample a looping clip goes on at its start, one that ends goes to silence.
    const float b = i0 + 1 < n ? s[i1] : (t.loop ? s[0] : 0.0f);
    const float x = a + (b - a) * static_cast<float>(t.position - static_cast<double>(i0));
    if (t.rampLeft > 0) {
      t.gain += t.gainStep;
      if (--t.rampLeft == 0) t.gain = t.target;
    }
    out[2 * i] += x * t.gain;
    out[2 * i + 1] += x * t.gain;
    t.position += t.step;
  }
}

void AudioMixer::RenderBlock(float* out, size_t frames) {
  std::fill(out, out + 2 * frames, 0.0f);
  if (paused_ && master_ == 0.0f) return;
  // Pausing fades out over one ramp; the read positions stop where the fade ends.
  size_t mixed = frames;
  if (paused_) {
    const size_t fade = static_cast<size_t>(std::ceil(master_ * static_cast<float>(rampFrames_)));
    mixed = std::min(frames, fade);
  }
  for (Track& t : tracks_) {
    if (!t.ended) MixTrack(t, out, mixed);
  }
  const float masterStep = 1.0f / static_cast<float>(rampFrames_);
  for (size_t i = 0; i < mixed; ++i) {
    if (paused_) {
      master_ = std::max(0.0f, master_ - masterStep);
    } else if (master_ < 1.0f) {
      master_ = std::min(1.0f, master_ + masterStep);
    }
    out[2 * i] = SoftClip(out[2 * i] * master_);
    out[2 * i + 1] = SoftClip(out[2 * i + 1] * master_);
  }
  if (paused_) {
    master_ = 0.0f;
    std::fill(out + 2 * mixed, out + 2 * frames, 0.0f);
  }
}

void AudioMixer::Render(float* out, size_t frames) {
  if (!out) return;
  RenderBlock(out, frames);
}

void AudioMixer::Render(int16_t* out, size_t frames) {
  if (!out) return;
  while (frames > 0) {
    const size_t block = std::min(frames, kScratchFrames);
    RenderBlock(scratch_.data(), block);
    for (size_t i = 0; i < 2 * block; ++i) {
      out[i] = static_cast<int16_t>(std::lround(std::clamp(scratch_[i], -1.0f, 1.0f) * 32767.0f));
    }
    out += 2 * block;
    frames -= block;
  }
}

size_t AudioMixer::activeVoices() const {
  return static_cast<size_t>(std::count_if(tracks_.begin(), tracks_.end(), [](const Track& t) {
    return !t.ended && (t.gain > 0.0f || t.target > 0.0f);
  }));
}

bool AudioMixer::silent() const { return (paused_ && master_ == 0.0f) || activeVoices() == 0; }

double AudioMixer::ReadTime(uint64_t id) const {
  for (const Track& t : tracks_) {
    if (t.id == id) return t.position / t.clip->sampleRate();
  }
  return -1.0;
}

}  // namespace engine
