#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class AudioSource;
}

namespace game {

// Keeps a music source at the stored music volume: "music" / 6 (6 is full volume) while the
// music is on ("MUSIC_STATE" non-zero), else silent.
class ControlMusic : public engine::Behaviour {
 public:
  // The source on this object unless the scene sets another.
  engine::Ref<engine::AudioSource> source;

  void Start() override;
  void UpdateVolume();
  // Every ControlMusic of the loaded scenes, hidden ones too, takes the stored volume.
  static void UpdateAll();
};

// The component that stands for sound effects in the scenes; it does nothing.
class ControlSFX : public engine::Behaviour {};

}  // namespace game
