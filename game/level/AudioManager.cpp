/*
 * Waking hands this object and `aud` to KeepFirstInstance, which settles which instance stays.
 */
#include "game/level/AudioManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/LongLived.h"

namespace game {

void AudioManager::Awake() { engine::KeepFirstInstance(this, aud); }

}  // namespace game
