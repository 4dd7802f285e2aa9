#pragma once

#include <vector>

#include "engine/audio/AudioOutput.h"
#include "engine/core/Ref.h"
#include "engine/core/World.h"

namespace engine {

class AudioListener;
class AudioSource;

// Advances every playing audio source once a frame, after LateUpdate, in real time, and hands
// what plays to the attached output; holds the listener volume of the world. While the
// application is paused the sources stand still and the output is told so.
class AudioModule : public WorldModule {
 public:
  void OnLateFrame() override;
  void Add(AudioSource* s);
  // The listener the outputs hear from; the latest one enabled wins.
  void Listen(AudioListener* l);

  // Not owned; none (the default) sends nothing anywhere.
  void output(AudioOutput* o) { output_ = o; }
  AudioOutput* output() const { return output_; }

  float listenerVolume = 1.0f;

 private:
  std::vector<Ref<AudioSource>> sources_;
  Ref<AudioListener> listener_;
  AudioOutput* output_ = nullptr;
  std::vector<Voice> voices_;
};

}  // namespace engine
