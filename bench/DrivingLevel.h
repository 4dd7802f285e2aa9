// The first level loaded with its city, past its intro and started by a touch (lifted, which the
// next frame sees), its passengers boarded and the controls back, for benchmarks of frames in
// play.
#pragma once

#include <memory>

#include "content/Content.h"
#include "content/ContentFolder.h"
#include "content/scenes/LevelSet.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/scene/Resources.h"
#include "engine/store/MemoryStore.h"
#include "game/level/GameManager.h"
#include "game/level/InGameHUD.h"
#include "game/level/hud/UIManager.h"
#include "game/state/CarDynamicData.h"
#include "game/state/LoadDynamicData.h"

namespace bench_support {

// Builds a level ready to step by kDt in its constructor and takes it apart in its destructor, so
// a benchmark just holds one DrivingLevel. The set-up is ordered: settings store, world,
// registration, the two data objects, then the level itself.
constexpr float kDt = 1.0f / 30.0f;

struct DrivingLevel {
  engine::MemoryStore store;
  std::unique_ptr<engine::World> world;
  // Null if no manager exists after the load, so check it before use.
  game::GameManager* gm = nullptr;

  DrivingLevel() {
    engine::Resources::SetTextFolder(content::FindResourceFolder().value_or("").string());
    engine::Prefs::Use(&store);
    world = std::make_unique<engine::World>();
    content::RegisterAll();
    engine::GameObject::Create("Catalogue")->AddComponent<game::CarDynamicData>();
    engine::GameObject::Create("Tables")->AddComponent<game::LoadDynamicData>();
    world->Step(1, kDt);
    content::LoadLevelSceneSet("Chapter1_Level_1");
    world->Step(1, kDt);
    gm = game::GameManager::gameManager.get();
    if (auto* hud = engine::FindObjectOfType<game::InGameHUD>()) {
      while (hud->gameObject().activeSelf()) hud->NextPage();
    }
    engine::Input::Script().TouchDown(0, engine::Vec2(640, 360));
    world->Step(1, kDt);
    engine::Input::Script().TouchUp(0);
    // The walk-in: the controls come back once the passengers are in.
    for (int i = 0; i < 20 * 30 && !ControlsShown(); ++i) world->Step(1, kDt);
  }
  static bool ControlsShown() {
    const game::UIManager* ui = game::UIManager::ui.get();
    return ui && ui->onScreenUIPanel && ui->onScreenUIPanel->activeInHierarchy();
  }
  ~DrivingLevel() {
    world.reset();
    engine::Prefs::Use(nullptr);
  }
};

}  // namespace bench_support
