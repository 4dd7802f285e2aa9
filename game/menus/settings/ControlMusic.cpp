/*
 * Sets music sources to the stored volume, at Start and whenever UpdateVolume or UpdateAll is
 * called.
 */
#include "game/menus/settings/ControlMusic.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "game/state/VornGameConstants.h"

namespace game {

void ControlMusic::Start() { UpdateVolume(); }

void ControlMusic::UpdateVolume() {
  if (!source) source = GetComponent<engine::AudioSource>();
  if (!source) return;
  using VGC = VornGameConstants;
  // A stored volume of 3 plays at 0.5; the float divisor keeps the fraction.
  source->volume(VGC::MUSIC_STATE() != 0 ? VGC::music() / 6.0f : 0.0f);
}

void ControlMusic::UpdateAll() {
  for (ControlMusic* music : engine::FindObjectsOfType<ControlMusic>(true)) music->UpdateVolume();
}

}  // namespace game
