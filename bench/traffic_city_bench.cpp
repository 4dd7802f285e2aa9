// Cost of the city's traffic in one 30 fps frame of the first level while the bus drives up the
// avenue: the city with every lane open (as free drive has it) and a spawner of 0 to 80 agents,
// four cars to three pedestrians (70 is the busiest city: 40 cars and 30 pedestrians). Each run
// reports the whole frame and the agents actually out; the traffic's share is the frame's cost
// over the same frame without agents (the cars' and walkers' own steps, their bodies in the
// physics, their AI components and animators), set against the 1 ms the traffic may take.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <string>

#include "bench/DrivingLevel.h"
#include "content/traffic/CityTraffic.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "engine/traffic/TrafficSpawner.h"
#include "game/level/GameManager.h"
#include "game/level/vehicle/VehicleControl.h"
#include "game/state/CarDynamicData.h"

namespace {

using bench_support::kDt;
constexpr double kTrafficBudgetMs = 1.0;
double baselineMs = -1.0;
std::string lastProfile;

// The level in play on every lane of the city, with a traffic of `agents`, accelerator at 0.06.
// The bus is invincible, so that a knock from the traffic never ends the level mid-run.
struct BusyCity : bench_support::DrivingLevel {
  engine::TrafficSpawner* spawner = nullptr;

  explicit BusyCity(int agents) {
    game::CarDynamicData::IsInvincible(true);
    if (auto* lanes = engine::GameObject::Find("Lanes")) lanes->SetActive(false);
    if (auto* city = engine::GameObject::Find("TrafficCarsContainer")) city->SetActive(false);
    content::traffic::CityLanes(content::traffic::LaneSet::Full);
    Restart();
    const int cars = (agents * 4 + 3) / 7;
    spawner = content::traffic::TrafficRoot(cars, agents - cars);
    gm->myCar->CarAccelForward(0.06f);
    world->StepSeconds(6.0f, kDt);  // up to speed, the traffic out
  }

  // The bus drives up the avenue's centre line, between the two lanes' traffic, and starts
  // again from its south end at speed once it is past the market street, or when the traffic
  // turning at the junction has stopped it.
  void KeepOnTheAvenue() {
    const engine::Vec3 p = gm->myCar->transform().position();
    if (p.z > 60.0f || gm->myCarRigidbody->speed() < 3.0f) Restart();
  }
  void Restart() {
    engine::Transform& car = gm->myCar->transform();
    car.SetPositionAndRotation(engine::Vec3(0.0f, car.position().y, -120.0f),
                               engine::Quaternion::Euler(0.0f, 0.0f, 0.0f));
    gm->myCarRigidbody->velocity(engine::Vec3(0.0f, 0.0f, 13.8f));
    gm->myCarRigidbody->angularVelocity(engine::Vec3(0.0f));
  }
};

void BM_TrafficCityFrame(benchmark::State& state) {
  const int agents = static_cast<int>(state.range(0));
  BusyCity city(agents);
  if (!city.gm || !city.gm->myCar) {
    state.SkipWithError("the level did not load a car");
    return;
  }
  double totalMs = 0.0;
  int64_t frames = 0;
  double carsOut = 0.0, walkersOut = 0.0, busSpeed = 0.0;
  city.world->ResetProfile();
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    city.world->Step(1, kDt);
    totalMs +=
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    ++frames;
    state.PauseTiming();
    carsOut += city.spawner->activeCars();
    walkersOut += city.spawner->activePedestrians();
    busSpeed += city.gm->myCarRigidbody->speed();
    city.KeepOnTheAvenue();
    state.ResumeTiming();
  }
  const double n = frames ? static_cast<double>(frames) : 1.0;
  const double perFrame = totalMs / n;
  if (agents == 0) baselineMs = perFrame;
  state.counters["ms_per_frame"] = perFrame;
  state.counters["cars"] = carsOut / n;
  state.counters["pedestrians"] = walkersOut / n;
  if (baselineMs >= 0.0) {
    const double share = perFrame - baselineMs;
    state.counters["traffic_ms"] = share;
    state.counters["pct_of_1ms"] = 100.0 * share / kTrafficBudgetMs;
  }
  state.counters["bus_m_s"] = busSpeed / n;
  if (agents == 70) lastProfile = city.world->ProfileTable();
}
// The run without agents comes first: it is the others' baseline.
BENCHMARK(BM_TrafficCityFrame)
    ->Arg(0)
    ->Arg(10)
    ->Arg(40)
    ->Arg(70)
    ->Arg(80)
    ->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  std::fputs(lastProfile.c_str(), stdout);
  return 0;
}
