/*
 * Calls the registration functions of the audio, scene, state, car, character, traffic and service
 * packages one after another; none hands a result to the next or reports failure here, so a new
 * package needs its own call in RegisterAll.
 */
#include "content/Content.h"

#include "content/audio/Sounds.h"
#include "content/cars/CarTemplates.h"
#include "content/cars/CarTypePresets.h"
#include "content/characters/Companion.h"
#include "content/characters/Passengers.h"
#include "content/scenes/Scenes.h"
#include "content/services/ServiceTemplates.h"
#include "content/state/StateAssets.h"
#include "content/traffic/TrafficTemplates.h"

namespace content {

void RegisterAll() {
  audio::RegisterSounds();
  RegisterScenes();
  RegisterStateAssets();
  RegisterCarTemplates();
  RegisterCarTypePresets();
  characters::RegisterCompanion();
  characters::RegisterPassengers();
  traffic::RegisterTrafficTemplates();
  RegisterServiceTemplates();
}

}  // namespace content
