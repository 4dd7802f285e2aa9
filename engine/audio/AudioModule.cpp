/*
 * Each late frame, live sources are stepped in real time, then their voices are gathered and
 * submitted with the listener's position. Advancing first means the voices carry this frame's
 * times. Without an output, sources still advance, so their clips still end.
 */
#include "engine/audio/AudioModule.h"

#include <algorithm>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Transform.h"

namespace engine {

void AudioModule::Add(AudioSource* s) { sources_.emplace_back(s); }

void AudioModule::Listen(AudioListener* l) { listener_ = Ref<AudioListener>(l); }

void AudioModule::OnLateFrame() {
  std::erase_if(sources_, [](const Ref<AudioSource>& r) { return !r; });
  World& world = World::Current();
  const bool paused = world.paused;
  // Advancing never adds sources, but a copy keeps the walk safe if that changes.
  const std::vector<Ref<AudioSource>> sources = sources_;
  if (!paused) {
    const float dt = world.unscaledDeltaTime();
    for (const auto& r : sources) {
      if (AudioSource* s = r.get(); s && s->isActiveAndEnabled()) s->Advance(dt);
    }
  }
  if (!output_) return;
  voices_.clear();
  for (const auto& r : sources) {
    if (AudioSource* s = r.get()) s->AppendVoices(voices_);
  }
  const AudioListener* l = listener_.get();
  const Vec3 at = l && l->isActiveAndEnabled() ? l->transform().position() : Vec3(0.0f);
  // Submit also runs while paused, with unmoved times, so the output learns of the pause.
  output_->Submit(voices_, at, paused);
}

}  // namespace engine
