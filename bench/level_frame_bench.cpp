// Cost of one 30 fps frame of the first level while the bus drives down the avenue: the whole
// frame (scene objects, the level controller and parking judges, the car's controller on its
// wheel colliders, the physics steps), reported per frame and as a share of the 33 ms a frame
// may take at 30 frames per second. The world's phase table of the last run follows.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <string>

#include "bench/DrivingLevel.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "game/level/GameManager.h"
#include "game/level/vehicle/VehicleControl.h"

namespace {

using bench_support::kDt;
constexpr double kFrameBudgetMs = 1000.0 / 30.0;
std::string lastProfile;

// The level in play, accelerator at 0.06.
struct Driving : bench_support::DrivingLevel {
  Driving() {
    gm->myCar->CarAccelForward(0.06f);
    world->StepSeconds(3.0f, kDt);  // up to speed
  }

  // Back to the south end of the avenue before the depot, keeping the speed.
  void KeepOnTheAvenue() {
    engine::Transform& car = gm->myCar->transform();
    const engine::Vec3 p = car.position();
    if (p.z > 120.0f) car.position(engine::Vec3(p.x, p.y, -120.0f));
  }
};

void BM_LevelFrameWhileDriving(benchmark::State& state) {
  Driving level;
  if (!level.gm || !level.gm->myCar) {
    state.SkipWithError("the level did not load a car");
    return;
  }
  double totalMs = 0.0;
  int64_t frames = 0;
  level.world->ResetProfile();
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
  lastProfile = level.world->ProfileTable();
}
BENCHMARK(BM_LevelFrameWhileDriving)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  std::fputs(lastProfile.c_str(), stdout);
  return 0;
}
