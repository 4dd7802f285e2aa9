#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace engine {

// A sound asset: a name, a length in seconds and, when it has them, mono samples in [-1, 1] at
// `sampleRate` Hz (registered with Resources under its path). A clip without samples times its
// playback and is silent.
class AudioClip {
 public:
  explicit AudioClip(std::string name, float length = 1.0f)
      : name_(std::move(name)), length_(length > 0.0f ? length : 0.0f) {}
  // The length follows the samples.
  AudioClip(std::string name, std::vector<float> samples, int sampleRate)
      : name_(std::move(name)),
        sampleRate_(sampleRate > 0 ? sampleRate : 0),
        samples_(sampleRate > 0 ? std::move(samples) : std::vector<float>{}),
        length_(sampleRate_ > 0 ? static_cast<float>(samples_.size()) / sampleRate_ : 0.0f) {}

  const std::string& name() const { return name_; }
  float length() const { return length_; }
  const std::vector<float>& samples() const { return samples_; }
  int sampleRate() const { return sampleRate_; }

 private:
  std::string name_;
  int sampleRate_ = 0;
  std::vector<float> samples_;
  float length_;
};

}  // namespace engine
