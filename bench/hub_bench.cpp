// Cost of the level launch, headless: the hub scene loaded from the boot scene (built, woken,
// started and its first page set), and the composition of the first level (its city alone, the
// level and its special scene, built, woken and started in one frame). The composition's fixed
// 0.2 s real-time wait behind the "Loading" overlay is stepped with the timing paused, so only the
// frame that applies the loads counts. Goal: under 100 ms for the composition.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

#include "content/Content.h"
#include "content/ContentFolder.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/scene/Resources.h"
#include "engine/store/MemoryStore.h"
#include "game/level/GameManager.h"
#include "game/menus/hub/ChapterSelect.h"
#include "game/menus/hub/LevelDataManager.h"
#include "game/menus/hub/LoadingTips.h"
#include "game/services/LoadingCircle.h"

namespace {

constexpr float kDt = 1.0f / 30.0f;
constexpr const char* kEmpty = "BenchEmpty";

// The game's content and the boot scene in a fresh world.
struct Booted {
  engine::MemoryStore store;
  std::unique_ptr<engine::World> world;

  Booted() {
    engine::Resources::SetTextFolder(content::FindResourceFolder().value_or("").string());
    engine::Prefs::Use(&store);
    world = std::make_unique<engine::World>();
    content::RegisterAll();
    engine::SceneManager::Register(kEmpty, [](engine::Scene&) {});
    // The hub as a player reaches it: the launch's splash is over.
    game::LoadingCircle::PassLaunch();
    engine::SceneManager::LoadScene(content::kBootScene);
    world->Step(1, kDt);
  }
  ~Booted() {
    world.reset();
    engine::Prefs::Use(nullptr);
  }
};

double Ms(std::chrono::steady_clock::time_point since) {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - since)
      .count();
}

void BM_HubFromBoot(benchmark::State& state) {
  Booted game;
  double totalMs = 0.0;
  static double firstMs = -1.0;
  int64_t loads = 0;
  for (auto _ : state) {
    state.PauseTiming();
    engine::SceneManager::LoadScene(kEmpty);
    game.world->Step(1, kDt);
    state.ResumeTiming();
    const auto start = std::chrono::steady_clock::now();
    engine::SceneManager::LoadScene("ChapterLevelSelect");
    // The load, then the frame in which the hub sets its first page (0.02 s after its start).
    game.world->Step(2, kDt);
    const double ms = Ms(start);
    if (firstMs < 0.0) firstMs = ms;
    totalMs += ms;
    ++loads;
  }
  if (!game::ChapterSelect::_inst) state.SkipWithError("the hub did not load");
  state.counters["ms_per_load"] = loads ? totalMs / static_cast<double>(loads) : 0.0;
  // The first load of the program builds what later loads find made (meshes, sprites).
  state.counters["first_ms"] = firstMs;
}
BENCHMARK(BM_HubFromBoot)->Unit(benchmark::kMillisecond);

void BM_LevelComposition(benchmark::State& state) {
  Booted game;
  game::LevelDataManager* manager = game::LevelDataManager::instance.get();
  if (!manager) {
    state.SkipWithError("the boot scene has no level loader");
    return;
  }
  double totalMs = 0.0;
  static double firstMs = -1.0;
  int64_t loads = 0;
  for (auto _ : state) {
    state.PauseTiming();
    // From an empty screen, with no overlay left from the last round.
    for (auto* overlay : engine::FindObjectsOfType<game::LoadingTips>()) {
      engine::Destroy(&overlay->gameObject());
    }
    engine::SceneManager::LoadScene(kEmpty);
    game.world->Step(1, kDt);
    manager->RestartLevel(1);
    // Through the wait, until the loads are requested.
    while (!engine::SceneManager::IsLoaded("Chapter1_Level_1")) game.world->Step(1, kDt);
    state.ResumeTiming();
    const auto start = std::chrono::steady_clock::now();
    game.world->Step(1, kDt);
    const double ms = Ms(start);
    if (firstMs < 0.0) firstMs = ms;
    totalMs += ms;
    ++loads;
    state.PauseTiming();
    if (!game::GameManager::gameManager) state.SkipWithError("the level did not load");
    state.ResumeTiming();
  }
  state.counters["ms_per_set"] = loads ? totalMs / static_cast<double>(loads) : 0.0;
  state.counters["first_ms"] = firstMs;
}
BENCHMARK(BM_LevelComposition)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
