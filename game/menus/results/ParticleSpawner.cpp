/*
 * Instantiates the effect at the saved index under its own transform, then saves the following
 * index for the next start.
 */
#include "game/menus/results/ParticleSpawner.h"

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/store/Store.h"

namespace game {

namespace {

constexpr char kIndexKey[] = "pindex";

}  // namespace

void ParticleSpawner::Start() {
  const int count = static_cast<int>(_particleSystems.size());
  if (count == 0) {
    engine::Log::Warning("ParticleSpawner on {}: no effects to spawn", gameObject().name());
    return;
  }
  int index = engine::Prefs::GetInt(kIndexKey, 0);
  // A saved index can outlive a longer list, such as 5 with only 3 effects left, and is checked
  // before it is used to index.
  if (index < 0 || index >= count) {
    engine::Log::Warning("ParticleSpawner: stored effect {} of {}; the first one instead", index,
                         count);
    index = 0;
  }
  spawnedParticle = engine::Instantiate(_particleSystems[static_cast<size_t>(index)], &transform());
  // Wraps round: with 3 effects the order is 0, 1, 2, 0. The empty-list return above keeps this
  // from dividing by zero.
  engine::Prefs::SetInt(kIndexKey, (index + 1) % count);
  engine::Prefs::Save();
}

}  // namespace game
