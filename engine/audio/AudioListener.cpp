/*
 * Registers listeners with the current world's AudioModule and keeps the volume there, so it
 * belongs to the world, not to a listener.
 */
#include "engine/audio/AudioListener.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioModule.h"
#include "engine/core/Log.h"

namespace engine {

void AudioListener::OnEnable() { World::Current().Module<AudioModule>().Listen(this); }

float AudioListener::volume() { return World::Current().Module<AudioModule>().listenerVolume; }

void AudioListener::volume(float v) {
  // NaN fails both of std::clamp's comparisons and would pass through it into the stored volume.
  if (std::isnan(v)) {
    Log::Warning("AudioListener.volume: not a number, kept {}", volume());
    return;
  }
  World::Current().Module<AudioModule>().listenerVolume = std::clamp(v, 0.0f, 1.0f);
}

}  // namespace engine
