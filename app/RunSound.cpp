/*
 * Hands the world's audio module one output, the device or the silent recorder, as a bare pointer
 * and withdraws it on destruction, so the world must outlive this object.
 */
#include "app/RunSound.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/audio/AudioModule.h"
#include "engine/core/World.h"
#include "engine/frontend/SdlAudioOutput.h"

namespace app {

RunSound::RunSound(engine::World& world, bool openDevice) : world_(world) {
  engine::AudioOutput* output = &silent_;
  if (openDevice) {
    std::string error;
    device_ = engine::SdlAudioOutput::Open(error);
    if (device_) {
      output = device_.get();
      line_ = "sound: " + device_->Describe();
    } else {
      line_ = "sound: none (" + error + "), the run is silent";
    }
  } else {
    line_ = "sound: recorded, not played (no audio device in headless and screenshot runs)";
  }
  world_.Module<engine::AudioModule>().output(output);
}

RunSound::~RunSound() {
  engine::AudioModule& audio = world_.Module<engine::AudioModule>();
  // An output attached by someone else in the meantime stays in place. This runs before the
  // members are destroyed, so the module is not left pointing at them.
  if (audio.output() == &silent_ || audio.output() == device_.get()) audio.output(nullptr);
}

std::string RunSound::Report() const {
  if (device_) return {};
  const auto& starts = silent_.starts();
  // One-shots are part of the total: five starts, two of them one-shots, read as 5 (2 one-shots).
  const auto oneShots =
      std::count_if(starts.begin(), starts.end(),
                    [](const engine::NullAudioOutput::Start& s) { return s.oneShot; });
  return fmt::format("sounds that would have played: {} ({} one-shots)", starts.size(), oneShots);
}

}  // namespace app
