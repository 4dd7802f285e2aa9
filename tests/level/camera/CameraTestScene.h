#pragma once

#include <string>

#include <gtest/gtest.h>

#include "content/cars/CarTemplates.h"
#include "content/cars/CarTypePresets.h"
#include "content/kit/Kit.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "game/level/AllCarsContainer.h"
#include "game/level/GameManager.h"
#include "game/level/camera/CarCameras.h"
#include "game/level/vehicle/Cars.h"
#include "game/level/vehicle/VehicleControl.h"
#include "game/state/CarDynamicData.h"
#include "game/state/VornGameConstants.h"
#include "tests/support/TestWorld.h"

namespace camera_test {

// A level scene of our own on flat ground: the level controller, which spawns a catalogue car
// at the origin facing north, and the main camera with the chase camera, made after it as the
// content's levels make theirs. No HUD, no spots.
class ChaseCameraTest : public ::testing::Test {
 protected:
  testing_support::TestWorld tw;
  game::GameManager* gm = nullptr;
  game::VehicleControl* vc = nullptr;
  game::Cars* cars = nullptr;
  engine::Rigidbody* body = nullptr;
  game::CarCameras* cams = nullptr;
  engine::Camera* camera = nullptr;

  void Load(const std::string& carName = game::VornGameConstants::defaultBus) {
    content::RegisterCarTemplates();
    content::RegisterCarTypePresets();
    engine::GameObject::Create("Catalogue")->AddComponent<game::CarDynamicData>();
    tw.Step(1);
    game::VornGameConstants::CurrentCar(carName);
    engine::SceneManager::Register("CameraTestScene", [](engine::Scene&) {
      content::kit::Ground("Ground", {0.0f, 0.0f, 0.0f}, 2000.0f, 2000.0f);
      engine::GameObject* container = engine::GameObject::Create("AllCarsContainer");
      auto* slots = container->AddComponent<game::AllCarsContainer>();
      slots->allCars.push_back(engine::GameObject::Create("Slot0", &container->transform()));
      engine::GameObject::Create("Game Manager")->AddComponent<game::GameManager>();
      engine::GameObject* view = engine::GameObject::Create("Main Camera");
      view->tag("MainCamera");
      view->AddComponent<engine::Camera>();
      view->AddComponent<game::CarCameras>();
    });
    engine::SceneManager::LoadScene("CameraTestScene");
    tw.Step(1);
    gm = game::GameManager::gameManager.get();
    ASSERT_NE(gm, nullptr);
    ASSERT_TRUE(gm->myCar && gm->curCar && gm->myCarRigidbody);
    vc = gm->myCar.get();
    cars = gm->curCar.get();
    body = gm->myCarRigidbody.get();
    cams = game::CarCameras::instance.get();
    ASSERT_NE(cams, nullptr);
    camera = engine::Camera::main();
    ASSERT_NE(camera, nullptr);
    // On its springs.
    tw.StepSeconds(1.0f);
  }

  // The car held where it is, so that it can be placed and turned at will.
  void Hold() { body->isKinematic(true); }
  void PlaceCar(const engine::Vec3& pos, float yaw) {
    body->transform().SetPositionAndRotation(pos, engine::Quaternion::Euler(0.0f, yaw, 0.0f));
  }
};

}  // namespace camera_test
