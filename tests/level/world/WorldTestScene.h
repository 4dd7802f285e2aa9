#pragma once

#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "game/level/vehicle/VehicleControl.h"
#include "tests/support/TestWorld.h"

namespace world_test {

inline const engine::Vec3 kAway(0.0f, 1.0f, -500.0f);

// A world with a stand-in for the player's car: a kinematic body with a VehicleControl,
// moved by hand, whose collider tagged "Car" sits two levels below it as on the real car.
class WorldTest : public ::testing::Test {
 protected:
  testing_support::TestWorld tw;
  engine::GameObject* car = nullptr;
  engine::GameObject* carCollider = nullptr;

  void MakeCar(const engine::Vec3& at = kAway) {
    car = engine::GameObject::Create("Car");
    car->transform().position(at);
    auto* body = car->AddComponent<engine::Rigidbody>();
    body->isKinematic(true);
    body->useGravity(false);
    car->AddComponent<game::VehicleControl>();
    engine::GameObject* group = engine::GameObject::Create("Body", &car->transform());
    carCollider = engine::GameObject::Create("Collider", &group->transform());
    carCollider->tag("Car");
    carCollider->AddComponent<engine::BoxCollider>()->size(engine::Vec3(1.0f));
  }

  void MoveCar(const engine::Vec3& pos) {
    car->transform().position(pos);
    tw.Step(1);
  }

  // How many root objects of the loaded scenes have this name.
  static int RootsNamed(std::string_view name) {
    int n = 0;
    for (int i = 0; i < engine::SceneManager::sceneCount(); ++i) {
      for (engine::GameObject* go : engine::SceneManager::GetSceneAt(i)->GetRootGameObjects()) {
        if (go->name() == name) ++n;
      }
    }
    return n;
  }

  // How many loaded scenes have this name.
  static int LoadedCount(std::string_view name) {
    int n = 0;
    for (int i = 0; i < engine::SceneManager::sceneCount(); ++i) {
      if (engine::SceneManager::GetSceneAt(i)->name() == name) ++n;
    }
    return n;
  }
};

}  // namespace world_test
