#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/math/Math.h"

namespace engine {

// One playback as an output hears it in a frame: a source's main clip or one of its one-shots.
struct Voice {
  // The same for as long as one playback goes on; a new Play or one-shot gets a new id.
  uint64_t id = 0;
  std::shared_ptr<const AudioClip> clip;
  // Seconds into the clip.
  float time = 0.0f;
  float pitch = 1.0f;
  // Source volume x one-shot scale x listener volume; 0 when muted.
  float volume = 1.0f;
  bool loop = false;
  bool oneShot = false;
  // Where the source stands and how much that matters (0 flat, 1 fully positioned).
  Vec3 position{0.0f};
  float spatialBlend = 0.0f;
  // The source's object, for logs and tests.
  std::string object;
};

// Where the audio module sends what plays. Nothing in the game knows which one is attached.
class AudioOutput {
 public:
  virtual ~AudioOutput() = default;
  // Once a frame, after the sources have advanced: every voice that plays now, where the
  // listener stands, and whether the application is paused (then the sources stand still and
  // nothing should be heard).
  virtual void Submit(const std::vector<Voice>& voices, const Vec3& listener, bool paused) = 0;
};

// Records what would play, for headless runs and tests: no device is opened.
class NullAudioOutput final : public AudioOutput {
 public:
  // A playback heard for the first time.
  struct Start {
    std::string clip;
    std::string object;
    float volume = 0.0f;
    float pitch = 1.0f;
    bool loop = false;
    bool oneShot = false;
    uint64_t frame = 0;  // the Submit count when it began
  };

  void Submit(const std::vector<Voice>& voices, const Vec3& listener, bool paused) override;

  // Every playback in the order it began (voices at volume 0 included: they play, unheard).
  const std::vector<Start>& starts() const { return starts_; }
  // What played in the last frame.
  const std::vector<Voice>& current() const { return current_; }
  bool paused() const { return paused_; }
  uint64_t frames() const { return frames_; }
  void Clear();

 private:
  std::vector<Start> starts_;
  std::vector<Voice> current_;
  std::vector<uint64_t> seen_;  // ids of the last frame's voices
  bool paused_ = false;
  uint64_t frames_ = 0;
};

}  // namespace engine
