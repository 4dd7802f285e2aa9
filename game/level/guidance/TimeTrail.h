#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace game {

class CarCameras;

// The multi-car level: its cars stand in the scene, and the player drives them one after
// another, each to its own spot. The driven car takes the pedals, the steering and the chase
// camera; the others stand as parked cars, too heavy for the driven one to push. The HUD shows
// how many of them are parked.
class TimeTrail : public engine::Behaviour {
 public:
  std::vector<engine::Ref<engine::GameObject>> cars;
  // The driven car's index, which is also the number of cars parked so far.
  int carCounter = 0;
  engine::Ref<CarCameras> cam;
  float time = 5.0f;
  engine::Ref<engine::GameObject> carobj;

  // Mass of the driven car, and of the cars standing parked.
  static constexpr float kDrivenMass = 3000.0f;
  static constexpr float kParkedMass = 3000000.0f;
  // Lives of the level.
  static constexpr int kLives = 4;

  void Start() override;
  void Update() override;

  // Makes car i the driven car and parks every other. An index outside `cars` parks them all
  // (logged); the car driven until then stays the level's car.
  void carchanging(int i);

  // Hides `carobj` 2 s after it is started.
  engine::Routine carDisapear();
  // Waits `time` seconds.
  engine::Routine startupdatingin();
};

}  // namespace game
