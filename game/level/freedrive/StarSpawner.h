#pragma once

#include <array>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/RunState.h"
#include "engine/math/Math.h"
#include "engine/scene/Resources.h"

namespace engine {
class Collider;
class GameObject;
class Transform;
}  // namespace engine

namespace game {

// Drops coin stars near the player's car: its trigger volume rides with the car and gathers
// the spawn points (colliders tagged "Star") around it, and every few seconds a star appears
// at one of them while fewer than three are out.
class StarSpawner : public engine::Behaviour {
 public:
  static constexpr size_t kSlots = 3;
  inline static engine::Ref<StarSpawner> instance;

  engine::Ref<engine::Transform> target;
  std::vector<engine::Ref<engine::GameObject>> stars;
  engine::Template starToSpawn;
  std::array<engine::Ref<engine::GameObject>, kSlots> spawnedStars;

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;

  void SpawnRandomStar();
  // A random spawn point in range; the zero vector when there is none.
  engine::Vec3 GetRandomPositionForStar();

  static void ResetStatics() { instance.reset(); }
  inline static const engine::RunStateReset runStateReset{engine::RunScope::Run, &ResetStatics};

 private:
  // Drops the spawn points that are gone; a destroyed one sends no exit.
  void PruneStars();
};

}  // namespace game
