// Cost of one 30 fps frame of the first level while the bus drives down the avenue: the whole
// frame (scene objects, the level controller and parking judges, the car's controller on its
// wheel colliders, the physics steps), reported per frame and as a share of the 33 ms a frame
// may take at 30 frames per second.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

#include "content/Content.h"
#include "content/scenes/LevelSet.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Resources.h"
#include "engine/store/MemoryStore.h"
#include "game/level/GameManager.h"
#include "game/level/InGameHUD.h"
#include "game/level/vehicle/VehicleControl.h"
#include "game/state/CarDynamicData.h"
#include "game/state/LoadDynamicData.h"

namespace {

constexpr float kDt = 1.0f / 30.0f;
constexpr double kFrameBudgetMs = 1000.0 / 30.0;

// The level loaded with its city, past its intro, started by a touch, accelerator at 0.06.
struct DrivingLevel {
  engine::MemoryStore store;
  std::unique_ptr<engine::World> world;
  game::GameManager* gm = nullptr;

  DrivingLevel() {
    engine::Resources::SetTextFolder(TOLLMERE_RESOURCE_DIR);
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
    gm->myCar->CarAccelForward(0.06f);
    world->StepSeconds(3.0f, kDt);  // up to speed
  }
  ~DrivingLevel() {
    world.reset();
    engine::Prefs::Use(nullptr);
  }

  // Back to the south end of the avenue before the depot, keeping the speed.
  void KeepOnTheAvenue() {
    engine::Transform& car = gm->myCar->transform();
    const engine::Vec3 p = car.position();
    if (p.z > 120.0f) car.position(engine::Vec3(p.x, p.y, -120.0f));
  }
};

void BM_LevelFrameWhileDriving(benchmark::State& state) {
  DrivingLevel level;
  if (!level.gm || !level.gm->myCar) {
    state.SkipWithError("the level did not load a car");
    return;
  }
  double totalMs = 0.0;
  int64_t frames = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    level.world->Step(1, kDt);
    totalMs +=
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    ++frames;
    state.PauseTiming();
    level.KeepOnTheAvenue();
    state.ResumeTiming();
  }
  const double perFrame = frames ? totalMs / static_cast<double>(frames) : 0.0;
  state.counters["ms_per_frame"] = perFrame;
  state.counters["pct_of_33ms"] = 100.0 * perFrame / kFrameBudgetMs;
  state.counters["speed_m_s"] = level.gm->myCarRigidbody->speed();
}
BENCHMARK(BM_LevelFrameWhileDriving)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
