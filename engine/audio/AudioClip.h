#pragma once

#include <string>

namespace engine {

// A sound asset: a name and a length in seconds (registered with Resources under its path).
// There is no sample data; the window front end maps names to sound files.
class AudioClip {
 public:
  explicit AudioClip(std::string name, float length = 1.0f)
      : name_(std::move(name)), length_(length > 0.0f ? length : 0.0f) {}

  const std::string& name() const { return name_; }
  float length() const { return length_; }

 private:
  std::string name_;
  float length_;
};

}  // namespace engine
