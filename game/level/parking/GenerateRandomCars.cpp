/*
 * Swaps the placeholder once, at start, for a copy of a random entry in the shared container,
 * which must be filled before this Start runs.
 */
#include "game/level/parking/GenerateRandomCars.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/scene/Resources.h"
#include "game/level/parking/ParkedCarsContainer.h"

namespace game {

void GenerateRandomCars::Start() {
  if (!myCar) return;
  if (!ParkedCarsContainer::instance || ParkedCarsContainer::instance->allCars.empty()) {
    engine::Log::Warning(
        "GenerateRandomCars: no parked cars to choose from; '{}' keeps its "
        "placeholder",
        gameObject().name());
    return;
  }
  const auto& cars = ParkedCarsContainer::instance->allCars;
  engine::Destroy(myCar.get());
  // Created as a child of this place, so the zero position and rotation below put it exactly on
  // the place and facing its way.
  engine::GameObject* car = engine::Instantiate(
      cars[engine::Random::Range(0, static_cast<int>(cars.size()))], &transform());
  if (!car) return;
  car->transform().localPosition(engine::Vec3(0.0f));
  car->transform().localEulerAngles(engine::Vec3(0.0f));
  myCar = car;
}

}  // namespace game
