#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioOutput.h"

namespace engine {

// Plays the audio model on SDL's default audio device: the device's own thread renders through
// one mixer, and each frame's Submit hands the voices over under a lock. SDL picks its driver
// as usual (SDL_AUDIODRIVER chooses one, "dummy" plays nowhere).
class SdlAudioOutput final : public AudioOutput {
 public:
  // None, with the reason in `error`, when SDL audio does not start or no device opens.
  static std::unique_ptr<SdlAudioOutput> Open(std::string& error);
  ~SdlAudioOutput() override;
  SdlAudioOutput(const SdlAudioOutput&) = delete;
  SdlAudioOutput& operator=(const SdlAudioOutput&) = delete;

  // The device runs while anything plays and stops once a pause has faded out.
  void Submit(const std::vector<Voice>& voices, const Vec3& listener, bool paused) override;

  // "pulseaudio, 48000 Hz, 1024 frames a buffer": what was opened.
  std::string Describe() const;
  int sampleRate() const { return sampleRate_; }
  // Frames the device has asked for so far.
  uint64_t renderedFrames() const { return rendered_.load(); }
  bool devicePaused() const { return devicePaused_; }

 private:
  SdlAudioOutput() = default;
  static void Callback(void* self, uint8_t* stream, int bytes);

  uint32_t device_ = 0;
  int sampleRate_ = 0;
  int bufferFrames_ = 0;
  std::string driver_;
  std::mutex mutex_;  // guards mixer_
  std::optional<AudioMixer> mixer_;
  std::atomic<uint64_t> rendered_{0};
  bool devicePaused_ = true;  // SDL opens devices paused
};

}  // namespace engine
