// Cost of the scheduler at city scale: an idle frame over many objects whose components mostly
// override no hook, and loading and unloading a scene of many objects. Both should grow with
// the objects involved, not with their square.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace {

constexpr float kDt = 1.0f / 30.0f;

// A data holder: overrides no hook.
struct Prop : engine::Behaviour {
  float value = 0.0f;
};

// One in ten objects of a city moves.
struct Mover : engine::Behaviour {
  float value = 0.0f;
  void Update() override { value += 1.0f; }
};

// `count` objects in groups of ten (a root and nine children), every tenth with a Mover.
void BuildObjects(int count, int moversPercent) {
  engine::Transform* group = nullptr;
  for (int i = 0; i < count; ++i) {
    auto* go = engine::GameObject::Create("Object", i % 10 == 0 ? nullptr : group);
    if (i % 10 == 0) group = &go->transform();
    if (moversPercent > 0 && i % (100 / moversPercent) == 0) {
      go->AddComponent<Mover>();
    } else {
      go->AddComponent<Prop>();
    }
  }
}

void BM_IdleFrame(benchmark::State& state) {
  engine::World world;
  BuildObjects(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  world.Step(2, kDt);  // past every Start
  for (auto _ : state) world.RunFrame(kDt);
  state.counters["objects"] = static_cast<double>(state.range(0));
}
BENCHMARK(BM_IdleFrame)
    ->ArgNames({"objects", "updating%"})
    ->ArgsProduct({{1000, 10000, 50000}, {0, 10}})
    ->Unit(benchmark::kMicrosecond);

void RegisterCityScene(int count) {
  engine::SceneManager::Register("City", [count](engine::Scene&) { BuildObjects(count, 10); });
}

// Times the one frame after `setUp`, in a fresh world each time.
template <typename SetUp>
void TimeFrameAfter(benchmark::State& state, SetUp setUp) {
  for (auto _ : state) {
    state.PauseTiming();
    auto world = std::make_unique<engine::World>();
    setUp(*world);
    state.ResumeTiming();
    world->RunFrame(kDt);
    state.PauseTiming();
    world.reset();
    state.ResumeTiming();
  }
}

// The frame that applies the load: builds the objects, wakes them and starts them.
void BM_SceneLoad(benchmark::State& state) {
  RegisterCityScene(static_cast<int>(state.range(0)));
  TimeFrameAfter(state, [](engine::World&) { engine::SceneManager::LoadScene("City"); });
}
BENCHMARK(BM_SceneLoad)->Arg(1000)->Arg(10000)->Arg(50000)->Unit(benchmark::kMillisecond);

// The frame that applies the unload of a loaded scene.
void BM_SceneUnload(benchmark::State& state) {
  RegisterCityScene(static_cast<int>(state.range(0)));
  TimeFrameAfter(state, [](engine::World& world) {
    engine::SceneManager::LoadScene("City");
    world.Step(2, kDt);
    engine::SceneManager::UnloadSceneAsync("City");
  });
}
BENCHMARK(BM_SceneUnload)->Arg(1000)->Arg(10000)->Arg(50000)->Unit(benchmark::kMillisecond);

// Traffic leaving at once: every child of one parent destroyed in the same frame.
void BM_DestroySiblings(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  TimeFrameAfter(state, [count](engine::World& world) {
    auto* parent = engine::GameObject::Create("Traffic");
    for (int i = 0; i < count; ++i) {
      engine::GameObject::Create("Car", &parent->transform())->AddComponent<Mover>();
    }
    world.Step(2, kDt);
    for (engine::Transform* car : parent->transform().children()) {
      engine::Destroy(&car->gameObject());
    }
  });
}
BENCHMARK(BM_DestroySiblings)->Arg(1000)->Arg(10000)->Arg(50000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
