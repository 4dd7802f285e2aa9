#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "content/scenes/FreeDrive.h"
#include "content/scenes/hud/HudScene.h"
#include "content/state/StateAssets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/store/Store.h"
#include "game/level/freedrive/StarObj.h"
#include "game/level/freedrive/StarSpawner.h"
#include "game/state/VornGameConstants.h"
#include "tests/level/LevelTestScene.h"

namespace freedrive_test {

// A free drive on a level of our own: the stub car at the origin facing north on a 40 m
// square of ground, the content's "HUD" overlay (with the free-drive pop-up) and the content's
// star spawner riding the car, with spawn points of the test's own in place of the city's.
class FreeDriveTest : public level_test::LevelTest {
 protected:
  // Spawn points, tagged "Star" (world positions).
  std::vector<engine::Vec3> points = {{0.0f, 2.5f, 15.0f}};

  void SetUp() override {
    content::RegisterStateAssets();
    content::RegisterHudScene();
    spotSpecs.clear();
    // Scene builders outlive a test: a real level loaded earlier in the run leaves the content's
    // spawn points registered, and the controller would load them over the test's own.
    engine::SceneManager::Register("StarSpawn", [](engine::Scene&) {});
    game::VornGameConstants::gameMode(game::GameMode::FREE_DRIVE);
  }

  // Settings read when the drive starts, e.g. "FreeDrive_Coin_Spawn".
  static void Setting(const std::string& key, int value) { engine::Prefs::SetInt(key, value); }

  void LoadDrive() {
    auto pts = points;
    sceneExtras = [pts] {
      engine::GameObject* ground = engine::GameObject::Create("Ground");
      ground->transform().position(engine::Vec3(0.0f, -0.5f, 0.0f));
      ground->AddComponent<engine::BoxCollider>()->size(engine::Vec3(40.0f, 1.0f, 40.0f));
      content::StarSpawnerRig();
      for (size_t i = 0; i < pts.size(); ++i) {
        engine::GameObject* p = engine::GameObject::Create("Point" + std::to_string(i));
        p->tag("Star");
        p->transform().position(pts[i]);
        auto* box = p->AddComponent<engine::BoxCollider>();
        box->size(engine::Vec3(1.0f));
        box->isTrigger(true);
      }
    };
    Load();
    // The controller asks for the overlays as it starts; they stand from the next frame.
    tw.Step(1);
    spawner = game::StarSpawner::instance.get();
    ASSERT_NE(spawner, nullptr);
    // The spawner takes the car in its first frame and rides with it from the next.
    tw.Step(1);
  }

  std::vector<game::StarObj*> Stars() const {
    return engine::FindObjectsOfType<game::StarObj>(/*includeInactive=*/true);
  }

  game::StarSpawner* spawner = nullptr;
};

}  // namespace freedrive_test
