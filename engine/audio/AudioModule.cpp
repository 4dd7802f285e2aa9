#include "engine/audio/AudioModule.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"

namespace engine {

void AudioModule::Add(AudioSource* s) { sources_.emplace_back(s); }

void AudioModule::OnLateFrame() {
  std::erase_if(sources_, [](const Ref<AudioSource>& r) { return !r; });
  const float dt = World::Current().unscaledDeltaTime();
  // Advancing never adds sources, but a copy keeps the walk safe if that changes.
  const std::vector<Ref<AudioSource>> sources = sources_;
  for (const auto& r : sources) {
    if (AudioSource* s = r.get(); s && s->isActiveAndEnabled()) s->Advance(dt);
  }
}

}  // namespace engine
