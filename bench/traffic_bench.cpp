// One frame (one physics step) of the bare traffic package on a synthetic town: a 9 x 9 grid of
// two-way streets 60 m apart with pavements, every lane joined to the lanes at its crossing, a
// spawner round a focus that drives slowly along a street. The runs differ in how many agents
// the spawner keeps; the run without any gives the cost of the world step itself.

#include <benchmark/benchmark.h>

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Resources.h"
#include "engine/traffic/LaneNetwork.h"
#include "engine/traffic/TrafficCar.h"
#include "engine/traffic/TrafficPedestrian.h"
#include "engine/traffic/TrafficSpawner.h"

using namespace engine;

namespace {

constexpr float kStep = 0.02f;
constexpr float kBlock = 60.0f;
constexpr int kBlocks = 8;

GameObject* CarTemplate() {
  GameObject* root = GameObject::Create("Car");
  root->AddComponent<Rigidbody>()->mass(1200.0f);
  GameObject* shell = GameObject::Create("body", &root->transform());
  shell->AddComponent<BoxCollider>()->size(Vec3(1.8f, 1.4f, 4.2f));
  root->AddComponent<TrafficCar>();
  return root;
}

GameObject* WalkerTemplate() {
  GameObject* root = GameObject::Create("Walker");
  root->AddComponent<Rigidbody>()->mass(70.0f);
  auto* capsule = root->AddComponent<CapsuleCollider>();
  capsule->radius(0.3f);
  capsule->height(1.8f);
  root->AddComponent<TrafficPedestrian>();
  return root;
}

void Grid(LaneNetwork& n) {
  for (int horizontal = 0; horizontal < 2; ++horizontal) {
    for (int street = 0; street <= kBlocks; ++street) {
      const float c = street * kBlock;
      for (int dir = -1; dir <= 1; dir += 2) {
        for (int b = 0; b < kBlocks; ++b) {
          float a0 = b * kBlock, a1 = a0 + kBlock;
          if (dir < 0) std::swap(a0, a1);
          auto at = [&](float a, float side) {
            return horizontal ? Vec3(a, 1.0f, c - side) : Vec3(c + side, 1.0f, a);
          };
          LaneDef road;
          road.points = {at(a0, 2.0f * dir), at(a1, 2.0f * dir)};
          road.priority = horizontal;  // east-west streets have the right of way
          n.AddLane(road);
          LaneDef walk;
          walk.kind = LaneKind::Walkway;
          walk.speed = 1.4f;
          walk.points = {at(a0, 7.0f * dir), at(a1, 7.0f * dir)};
          n.AddLane(walk);
        }
      }
    }
  }
  for (int i = 0; i < n.laneCount(); ++i) {
    const Vec3 end = n.lane(i).points.back();
    const Vec3 back = n.lane(i).points.front();
    for (int j = 0; j < n.laneCount(); ++j) {
      if (i == j || n.lane(i).kind != n.lane(j).kind) continue;
      if (glm::length(n.lane(j).points.front() - end) < 18.0f &&
          glm::length(n.lane(j).points.back() - back) > 1.0f) {
        n.Connect(i, j);
      }
    }
  }
}

struct Town {
  std::unique_ptr<World> world = std::make_unique<World>();
  GameObject* focus = nullptr;
  TrafficSpawner* spawner = nullptr;
  int frame = 0;

  Town(int cars, int walkers) {
    Log::SetPrintLevel(LogLevel::Error);
    Resources::RegisterTemplate("bench/car", CarTemplate);
    Resources::RegisterTemplate("bench/walker", WalkerTemplate);
    Grid(*GameObject::Create("Lanes")->AddComponent<LaneNetwork>());
    focus = GameObject::Create("Player");
    spawner = GameObject::Create("Traffic")->AddComponent<TrafficSpawner>();
    spawner->carTemplates = {"bench/car"};
    spawner->pedestrianTemplates = {"bench/walker"};
    spawner->maxCars = cars;
    spawner->maxPedestrians = walkers;
    spawner->focus = &focus->transform();
  }
  void Step() {
    // Along the middle street at 10 m/s, back and forth, so agents come and go.
    const float run = static_cast<float>(frame++ % 4000) * kStep * 10.0f;
    const float x = run < 400.0f ? 40.0f + run : 840.0f - run;
    focus->transform().position(Vec3(x, 1.0f, 4.0f * kBlock + 2.0f));
    world->Step(1, kStep);
  }
};

void BM_TrafficFrame(benchmark::State& state) {
  Town town(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  for (int i = 0; i < 300; ++i) town.Step();  // fill up and get going
  for (auto _ : state) town.Step();
  state.counters["cars"] = town.spawner->activeCars();
  state.counters["pedestrians"] = town.spawner->activePedestrians();
}

}  // namespace

BENCHMARK(BM_TrafficFrame)
    ->ArgNames({"cars", "walkers"})
    ->Args({0, 0})
    ->Args({10, 0})
    ->Args({40, 0})
    ->Args({80, 0})
    ->Args({40, 30})
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
