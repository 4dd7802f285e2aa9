#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/RunState.h"
#include "engine/math/Math.h"
#include "engine/scene/Resources.h"
#include "game/state/GameEnums.h"

namespace engine {
class Transform;
}

namespace game {

// Garage parts that no scene of the game drives: a plain car carousel, per-category spawn
// containers and a drag-to-orbit camera for a car-select scene.

// Spawns one of its cars at its own place; next and previous stop at the ends.
class GarageManager : public engine::Behaviour {
 public:
  inline static engine::Ref<GarageManager> garage;
  inline static const engine::RunStateReset runStateReset{engine::RunScope::Run,
                                                          [] { garage.reset(); }};
  std::vector<engine::Template> allCars;
  int counter = 0;
  engine::Ref<engine::GameObject> currentCar;

  void Start() override;
  void NextCar();
  void PreviousCar();

 private:
  void Spawn();
};

// One container per category under `Containers`.
class GarageCategoryContainers : public engine::Behaviour {
 public:
  inline static engine::Ref<GarageCategoryContainers> instance;
  inline static const engine::RunStateReset runStateReset{engine::RunScope::Run,
                                                          [] { instance.reset(); }};
  engine::Ref<engine::Transform> Containers;
  std::vector<engine::Ref<engine::Transform>> containers;

  void Start() override;
  void InitialiseContainers();
  void ActivateContainer(VehicleCategory v);
  engine::Transform* GetCategorySpawnPos(VehicleCategory v) const;
};

// A camera that orbits while the pointer drags, in a car-select scene.
class DragMouseOrbit : public engine::Behaviour {
 public:
  float _sensitivity = 0.4f;
  float smoothing = 10.0f;
  bool reset = false;
  bool rotating = false;
  engine::Vec2 reference{0.0f};

  void Update() override;
  void ResetCam();
  // One frame with the pointer state given.
  void Step(bool pressed, bool held, engine::Vec2 pointer, float dt);
};

}  // namespace game
