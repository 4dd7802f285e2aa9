#pragma once

#include <string>

#include <gtest/gtest.h>

#include "content/cars/CarTemplates.h"
#include "content/kit/Kit.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"
#include "engine/scene/Resources.h"
#include "game/level/GameManager.h"
#include "game/level/vehicle/VehicleControl.h"
#include "game/state/VornGameConstants.h"
#include "tests/support/TestWorld.h"

namespace vehicle_test {

// A flat street-tagged ground with one car of the content templates standing on it, facing +Z,
// and a level controller in the driving state that spawns nothing (so the car is not in its
// showroom pose). Drive() runs frames at the game's 30 frames a second.
class DriveTest : public ::testing::Test {
 protected:
  testing_support::TestWorld tw;
  game::GameManager* gm = nullptr;
  game::VehicleControl* car = nullptr;
  engine::Rigidbody* body = nullptr;

  void SetUpCar(const std::string& name = game::VornGameConstants::defaultBus,
                bool withLevel = true) {
    content::RegisterCarTemplates();
    content::kit::Ground("Ground", {0.0f, 0.0f, 0.0f}, 4000.0f, 4000.0f);
    if (withLevel) {
      engine::GameObject* go = engine::GameObject::Create("Game Manager");
      gm = go->AddComponent<game::GameManager>();
      gm->multiParkingLevel = true;
    }
    engine::GameObject* root = engine::Instantiate(
        engine::Resources::LoadTemplate(name), {0.0f, 0.55f, 0.0f}, engine::Quaternion::identity);
    ASSERT_NE(root, nullptr) << name;
    car = root->GetComponent<game::VehicleControl>();
    body = root->GetComponent<engine::Rigidbody>();
    ASSERT_NE(car, nullptr);
    ASSERT_NE(body, nullptr);
    if (gm) {
      gm->myCar = car;
      gm->myCarRigidbody = body;
      gm->currentGameState = game::AllGameStates::INGAME;
    }
    // Settle on the springs.
    Drive(1.0f);
  }

  void Drive(float seconds) { tw.StepSeconds(seconds, 1.0f / 30.0f); }

  // Waits out the gearbox's start-up hold (shiftDelay, 4 s after the load).
  void PastShiftDelay() {
    const float now = engine::Time::timeSinceLevelLoad();
    if (now < car->shiftDelay + 0.05f) Drive(car->shiftDelay + 0.05f - now);
  }

  // Speed along the car's own forward axis, m/s (negative backing up).
  float ForwardSpeed() const {
    return engine::Vector3::Dot(body->velocity(), car->transform().forward());
  }
  float Speed() const { return engine::Vector3::Magnitude(body->velocity()); }
  engine::WheelCollider& Wheel(int i) const { return *car->wheels[i].collider; }
};

}  // namespace vehicle_test
