#pragma once

#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/RunState.h"

namespace game {

// Shared audio clips of the whole run: the level music the controller picks from and the car's
// horn and indicator sounds. The first instance survives scene loads and becomes `aud`; a later
// one destroys its own object.
class AudioManager : public engine::Behaviour {
 public:
  inline static engine::Ref<AudioManager> aud;
  inline static const engine::RunStateReset runStateReset{engine::RunScope::Level,
                                                          [] { aud.reset(); }};

  std::vector<std::shared_ptr<engine::AudioClip>> BGAudio;
  std::shared_ptr<engine::AudioClip> honkAudioCar;
  std::shared_ptr<engine::AudioClip> honkAudioBus;
  std::shared_ptr<engine::AudioClip> blipAudio;

  void Awake() override;
};

}  // namespace game
