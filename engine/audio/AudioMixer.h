#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/audio/AudioOutput.h"

namespace engine {

// Renders the audio model's voices into interleaved stereo at a device's sample rate. The model
// reports once a frame what plays; the mixer keeps each playback's own read position (by voice
// id) so the sound runs on smoothly between those reports, and only jumps to the model's time
// when the two drift far apart. Gains ramp over a few milliseconds whenever a voice starts,
// stops or changes volume, and the sum goes through a soft clip.
//
// Not thread-safe: an output that renders on another thread calls Submit and Render under one
// lock. Neither allocates once the voice table has its capacity (reserved at construction), and
// clips are only ever let go in Submit, so the rendering thread never frees memory either.
class AudioMixer {
 public:
  // Voices beyond this many at once are dropped (the quietest first) with a warning.
  static constexpr size_t kMaxVoices = 64;
  // Gains reach a new value over this long.
  static constexpr float kRampSeconds = 0.008f;
  // The mixer's read position is put back to the model's time when they differ by more.
  static constexpr float kResyncSeconds = 0.15f;
  // Full volume up to this distance from the listener; beyond it, volume falls as
  // kFullVolumeDistance / distance (positioned voices only).
  static constexpr float kFullVolumeDistance = 10.0f;

  explicit AudioMixer(int sampleRate = 48000);

  int sampleRate() const { return sampleRate_; }

  // The frame's voices (the same arguments as AudioOutput::Submit). A voice not seen before
  // starts at its time and ramps in; one no longer listed ramps out; while paused nothing is
  // heard and every read position stays where it is.
  void Submit(const std::vector<Voice>& voices, const Vec3& listener, bool paused);

  // The next `frames` stereo frames (2 x frames values), in [-1, 1].
  void Render(float* out, size_t frames);
  void Render(int16_t* out, size_t frames);

  // Voices still audible or ramping out.
  size_t activeVoices() const;
  // True once nothing can be heard: paused and ramped down, or no voice sounding.
  bool silent() const;
  // Where the mixer reads voice `id`, in seconds into its clip; below zero when it has none.
  double ReadTime(uint64_t id) const;

 private:
  struct Track {
    uint64_t id = 0;
    std::shared_ptr<const AudioClip> clip;
    double position = 0.0;  // in the clip's samples
    double step = 1.0;      // clip samples per output frame
    float gain = 0.0f;      // now
    float target = 0.0f;    // where the ramp goes
    float gainStep = 0.0f;  // per output frame
    int rampLeft = 0;       // output frames until gain == target
    bool loop = false;
    bool listed = false;  // in the last Submit
    bool ended = false;   // a clip that does not loop has played to its end
  };

  void SetTarget(Track& t, float target);
  void MixTrack(Track& t, float* out, size_t frames);
  void RenderBlock(float* out, size_t frames);

  int sampleRate_;
  int rampFrames_;
  std::vector<Track> tracks_;
  bool paused_ = false;
  float master_ = 1.0f;  // ramps to 0 while paused
  bool warnedFull_ = false;
  // Int16 rendering goes through this, in blocks of its size.
  std::vector<float> scratch_;
};

}  // namespace engine
