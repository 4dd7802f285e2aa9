/*
 * Keeps a list of spawn points near the car and fills a small set of star slots from it on a
 * repeating timer. Update carries the trigger volume along with the car, the trigger's enters and
 * exits maintain the list, and SpawnRandomStar draws from it. Nothing reports a star's end to this
 * class: a slot counts as free once its star is gone.
 */
#include "game/level/freedrive/StarSpawner.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "game/level/vehicle/VehicleControl.h"
#include "game/state/VornGameConstants.h"

namespace game {

namespace {

constexpr const char* kSpawnTag = "Star";

// A star marked for destruction already frees its slot, before the object is really gone.
bool Empty(const engine::Ref<engine::GameObject>& slot) { return !slot || slot->destroyPending(); }

}  // namespace

void StarSpawner::Awake() { instance = this; }

void StarSpawner::Start() {
  spawnedStars = {};
  const float every = static_cast<float>(VornGameConstants::FreeDrive_Coin_Spawn());
  if (every <= 0.0f) {
    engine::Log::Warning("StarSpawner: spawn interval {} s is not positive; no stars", every);
    return;
  }
  InvokeRepeating("SpawnRandomStar", every, every, [this] { SpawnRandomStar(); });
}

void StarSpawner::Update() {
  if (!target) {
    // The car may appear later than this object, so the search repeats each frame until it
    // succeeds.
    if (auto* car = engine::FindObjectOfType<VehicleControl>()) target = &car->transform();
    return;
  }
  engine::Transform& rider = transform().parent() ? *transform().parent() : transform();
  rider.SetPositionAndRotation(target->position(), target->rotation());
}

void StarSpawner::OnTriggerEnter(engine::Collider& other) {
  if (!other.CompareTag(kSpawnTag)) return;
  engine::Ref<engine::GameObject> point(&other.gameObject());
  // A point is listed once however many enters it sends, which keeps the draw even.
  if (std::find(stars.begin(), stars.end(), point) == stars.end()) stars.push_back(point);
}

void StarSpawner::OnTriggerExit(engine::Collider& other) {
  if (!other.CompareTag(kSpawnTag)) return;
  const engine::Ref<engine::GameObject> point(&other.gameObject());
  stars.erase(std::remove(stars.begin(), stars.end(), point), stars.end());
}

void StarSpawner::PruneStars() {
  stars.erase(std::remove_if(stars.begin(), stars.end(),
                             [](const engine::Ref<engine::GameObject>& p) { return !p; }),
              stars.end());
}

engine::Vec3 StarSpawner::GetRandomPositionForStar() {
  PruneStars();
  if (stars.empty()) return engine::Vec3(0.0f);
  const int i = engine::Random::Range(0, static_cast<int>(stars.size()));
  return stars[static_cast<size_t>(i)]->transform().position();
}

void StarSpawner::SpawnRandomStar() {
  // Pruned first, because the pick below uses its entry without a null check.
  PruneStars();
  if (stars.empty()) return;
  // Relies on Range leaving out its upper bound: with 4 points the index is 0 to 3.
  const int i = engine::Random::Range(0, static_cast<int>(stars.size()));
  const engine::Vec3 at = stars[static_cast<size_t>(i)]->transform().position();
  auto slot = std::find_if(spawnedStars.begin(), spawnedStars.end(), Empty);
  // With every slot taken this turn is skipped; the timer tries again after the next interval.
  if (slot == spawnedStars.end()) return;
  if (!starToSpawn) {
    engine::Log::Warning("StarSpawner: no star template; nothing spawned");
    return;
  }
  *slot = engine::Instantiate(starToSpawn, at, engine::Quaternion::identity);
}

}  // namespace game
