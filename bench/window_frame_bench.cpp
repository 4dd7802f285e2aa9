// Frames per second of the window front end while the car drives up the avenue, at 1280 x 720
// on whatever GL the display offers (Mesa's llvmpipe under Xvfb): the whole frame (events, the
// world's frame with its drawing, showing the picture), the time spent drawing and its share of
// the 33.3 ms a frame has at 30 fps, and the processor time of a frame. The first argument picks
// the scene: 0 the first level by day, 1 free drive by night (rain, the busiest traffic, street
// lamps, head lamps and fog). The second, 1, waits for the GPU at the end of each draw, so that the
// draw time is the drawing's own; 0 lets the GPU overlap the next frame, as play does. Run:
// xvfb-run -a -s "-screen 0 1920x1080x24" build/bench/window_frame_bench
#include <benchmark/benchmark.h>

#include <chrono>
#include <ctime>
#include <memory>

#include "app/FrontEnd.h"
#include "content/Content.h"
#include "content/ContentFolder.h"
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
constexpr double kBudgetMs = 1000.0 / 30.0;

struct Drive {
  const char* scene;
  float fromZ, toZ;  // the stretch of avenue driven again and again
};
constexpr Drive kDrives[] = {{"Chapter1_Level_1", -120.0f, 120.0f},
                             // North of the spawn point, short of the streaming triggers.
                             {"FreeDrive_Night_S1", -100.0f, 50.0f}};

void BM_WindowFrameWhileDriving(benchmark::State& state) {
  if (!engine::gl::Window::DisplayAvailable()) {
    state.SkipWithError("needs a display: run under xvfb-run");
    return;
  }
  engine::MemoryStore store;
  engine::Resources::SetTextFolder(content::FindResourceFolder().value_or("").string());
  engine::Prefs::Use(&store);
  {
    engine::World world;
    std::string error;
    auto fe = app::FrontEnd::Open({"Tollmere bench", 1280, 720, false}, error);
    if (!fe) {
      state.SkipWithError(error.c_str());
      engine::Prefs::Use(nullptr);
      return;
    }
    const Drive& drive = kDrives[state.range(0)];
    state.SetLabel(drive.scene);
    fe->drawer().finishEachFrame(state.range(1) != 0);
    content::RegisterAll();
    engine::GameObject::Create("Catalogue")->AddComponent<game::CarDynamicData>();
    engine::GameObject::Create("Tables")->AddComponent<game::LoadDynamicData>();
    fe->Frame(kDt);
    content::LoadLevelSceneSet(drive.scene);
    fe->Frame(kDt);
    game::GameManager* gm = game::GameManager::gameManager.get();
    if (!gm || !gm->myCar) {
      state.SkipWithError("the level did not load a car");
      engine::Prefs::Use(nullptr);
      return;
    }
    if (auto* hud = engine::FindObjectOfType<game::InGameHUD>()) {
      while (hud->gameObject().activeSelf()) hud->NextPage();
    }
    engine::Input::Script().TouchDown(0, engine::Vec2(640, 360));
    fe->Frame(kDt);
    engine::Input::Script().TouchUp(0);
    gm->myCar->CarAccelForward(0.06f);
    for (int i = 0; i < 90; ++i) fe->Frame(kDt);  // up to speed

    double totalMs = 0.0, drawMs = 0.0, presentMs = 0.0, cpuMs = 0.0;
    int64_t frames = 0;
    for (auto _ : state) {
      const auto start = std::chrono::steady_clock::now();
      const std::clock_t cpuStart = std::clock();
      fe->Frame(kDt);
      cpuMs += 1000.0 * static_cast<double>(std::clock() - cpuStart) / CLOCKS_PER_SEC;
      totalMs += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                     .count();
      drawMs += fe->lastDrawSeconds() * 1000.0;
      presentMs += fe->lastPresentSeconds() * 1000.0;
      ++frames;
      state.PauseTiming();
      // Back to the south end of the stretch, keeping the speed.
      engine::Transform& car = gm->myCar->transform();
      const engine::Vec3 p = car.position();
      if (p.z > drive.toZ) car.position(engine::Vec3(p.x, p.y, drive.fromZ));
      state.ResumeTiming();
    }
    const double perFrame = frames ? totalMs / static_cast<double>(frames) : 0.0;
    state.counters["fps"] = perFrame > 0.0 ? 1000.0 / perFrame : 0.0;
    state.counters["ms_per_frame"] = perFrame;
    state.counters["draw_ms"] = frames ? drawMs / static_cast<double>(frames) : 0.0;
    state.counters["present_ms"] = frames ? presentMs / static_cast<double>(frames) : 0.0;
    state.counters["draw_pct"] = totalMs > 0.0 ? 100.0 * (drawMs + presentMs) / totalMs : 0.0;
    state.counters["draw_budget_pct"] =
        frames ? 100.0 * (drawMs + presentMs) / static_cast<double>(frames) / kBudgetMs : 0.0;
    // The processor time of every thread of the process (the GL driver's too), which a busy
    // machine does not inflate as it does the wall-clock times.
    state.counters["cpu_ms"] = frames ? cpuMs / static_cast<double>(frames) : 0.0;
    state.counters["lights"] = fe->drawer().scene().lightsLastFrame();
    state.counters["renderers_drawn"] = fe->drawer().scene().drawnLastFrame();
    state.counters["speed_m_s"] = gm->myCarRigidbody->speed();
    fe.reset();
  }
  engine::Prefs::Use(nullptr);
}
BENCHMARK(BM_WindowFrameWhileDriving)
    ->ArgsProduct({{0, 1}, {1, 0}})
    ->ArgNames({"night", "finish"})
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
