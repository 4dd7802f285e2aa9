#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/World.h"

namespace engine {

class AudioSource;

// Advances every playing audio source once a frame, after LateUpdate, in real time; holds the
// listener volume of the world.
class AudioModule : public WorldModule {
 public:
  void OnLateFrame() override;
  void Add(AudioSource* s);

  float listenerVolume = 1.0f;

 private:
  std::vector<Ref<AudioSource>> sources_;
};

}  // namespace engine
