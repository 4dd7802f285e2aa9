#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "content/scenes/LevelKit.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Resources.h"
#include "game/level/AllCarsContainer.h"
#include "game/level/GameManager.h"
#include "game/level/parking/MainParker.h"
#include "game/level/vehicle/VehicleControl.h"
#include "game/state/VornGameConstants.h"
#include "tests/support/TestWorld.h"

namespace level_test {

struct SpotSpec {
  SpotSpec(engine::Vec3 p, float y = 90.0f, bool cp = false,
           std::function<void(engine::GameObject&)> more = {})
      : pos(p), yaw(y), checkpoint(cp), extra(std::move(more)) {}

  engine::Vec3 pos;
  float yaw;
  bool checkpoint;
  std::function<void(engine::GameObject&)> extra;
  // Made by the content's spot builder instead, with its four corner triggers.
  std::optional<content::level::SpotDef> content;
};

// A level scene of our own: the object "Game Manager", a spawn slot at the origin facing north
// and a row of spots, with a stub car (a floating body with a VehicleControl and no wheels)
// registered as the default bus, so that the controller spawns it. Nothing else of the city.
class LevelTest : public ::testing::Test {
 protected:
  testing_support::TestWorld tw;
  std::vector<SpotSpec> spotSpecs{{{0, 0, 20}}, {{0, 0, 40}}};
  std::function<void(game::GameManager&)> configure;
  // More of the scene, built with it.
  std::function<void()> sceneExtras;

  game::GameManager* gm = nullptr;
  std::vector<game::MainParker*> spots;
  engine::Rigidbody* body = nullptr;
  game::VehicleControl* car = nullptr;

  static void RegisterStubCar() {
    engine::Resources::RegisterTemplate(game::VornGameConstants::defaultBus, [] {
      engine::GameObject* root = engine::GameObject::Create("StubCar");
      auto* rb = root->AddComponent<engine::Rigidbody>();
      rb->useGravity(false);
      rb->mass(1500.0f);
      root->AddComponent<game::VehicleControl>();
      engine::GameObject* bodyGo = engine::GameObject::Create("Body", &root->transform());
      engine::GameObject* col = engine::GameObject::Create("Collider", &bodyGo->transform());
      col->tag("Car");
      col->AddComponent<engine::BoxCollider>()->size(engine::Vec3(2.0f, 2.0f, 6.0f));
      return root;
    });
  }

  // Builds the scene, runs its first frame and starts driving.
  void Load(bool startDriving = true) {
    RegisterStubCar();
    auto specs = spotSpecs;
    auto config = configure;
    auto extras = sceneExtras;
    engine::SceneManager::Register("LevelTestScene", [specs, config, extras](engine::Scene&) {
      engine::GameObject* container = engine::GameObject::Create("AllCarsContainer");
      auto* slots = container->AddComponent<game::AllCarsContainer>();
      slots->allCars.push_back(engine::GameObject::Create("Slot0", &container->transform()));
      engine::GameObject* go = engine::GameObject::Create("Game Manager");
      auto* manager = go->AddComponent<game::GameManager>();
      manager->thisLevelNumber = 1;
      manager->nextLevelNumber = 2;
      for (size_t i = 0; i < specs.size(); ++i) {
        const std::string name = "Spot" + std::to_string(i);
        game::MainParker* judge = nullptr;
        if (specs[i].content) {
          judge = content::level::Spot(name, *specs[i].content);
        } else {
          engine::GameObject* spot = engine::GameObject::Create(name);
          spot->transform().position(specs[i].pos);
          spot->transform().eulerAngles(engine::Vec3(0.0f, specs[i].yaw, 0.0f));
          judge = spot->AddComponent<game::MainParker>();
          judge->_checkpoint = specs[i].checkpoint;
        }
        if (specs[i].extra) specs[i].extra(judge->gameObject());
        manager->allParkings.push_back(judge);
      }
      if (config) config(*manager);
      if (extras) extras();
    });
    engine::SceneManager::LoadScene("LevelTestScene");
    tw.Step(1);
    gm = game::GameManager::gameManager.get();
    ASSERT_NE(gm, nullptr);
    spots.clear();
    for (auto& p : gm->allParkings) spots.push_back(p.get());
    car = gm->myCar.get();
    body = gm->myCarRigidbody.get();
    if (startDriving) gm->currentGameState = game::AllGameStates::INGAME;
  }

  // Puts the car at a pose (yaw in degrees) at rest, or moving along its nose.
  void PlaceCar(const engine::Vec3& pos, float yaw, float speed = 0.0f) {
    ASSERT_NE(body, nullptr);
    const engine::Quat rot = engine::Quaternion::Euler(0.0f, yaw, 0.0f);
    body->transform().SetPositionAndRotation(pos, rot);
    body->velocity(rot * engine::Vec3(0.0f, 0.0f, speed));
    body->angularVelocity(engine::Vec3(0.0f));
  }

  void SetCarSpeed(float metresPerSecond) {
    ASSERT_NE(body, nullptr);
    body->velocity(engine::Vec3(0.0f, 0.0f, metresPerSecond));
  }
};

}  // namespace level_test
