#pragma once

#include <memory>
#include <string>

#include "engine/audio/AudioOutput.h"

namespace engine {
class SdlAudioOutput;
class World;
}  // namespace engine

namespace app {

// Where a run's sound goes: a window that plays opens the audio device; headless runs,
// screenshot runs and a machine without a device record what would play in the null output.
// Attached to the world's audio module for as long as this lives.
class RunSound {
 public:
  RunSound(engine::World& world, bool openDevice);
  ~RunSound();
  RunSound(const RunSound&) = delete;
  RunSound& operator=(const RunSound&) = delete;

  // One line for the start of the run: what plays the sound, or why nothing does.
  const std::string& line() const { return line_; }
  // For the end of the run: how many sounds the null output heard start; empty on the device.
  std::string Report() const;
  // The device's output, none when the run records.
  const engine::SdlAudioOutput* device() const { return device_.get(); }
  const engine::NullAudioOutput& recorded() const { return silent_; }

 private:
  engine::World& world_;
  engine::NullAudioOutput silent_;
  std::unique_ptr<engine::SdlAudioOutput> device_;
  std::string line_;
};

}  // namespace app
