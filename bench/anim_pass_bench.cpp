// Cost of the animation pass per frame for a crowd of walkers like the level's pedestrians:
// each frame every walker sets three damped floats and its controller advances, takes
// transitions on a bool and calls a state behaviour.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace {

using namespace engine;

struct Counter : StateMachineBehaviour {
  int updates = 0;
  void OnStateUpdate(Animator&, const AnimatorStateInfo&, int) override { ++updates; }
};

// Sets its animator's locomotion floats each frame and toggles walking now and then.
struct Walker : Behaviour {
  Animator* animator = nullptr;
  int frame = 0;
  void Update() override {
    const float dt = 1.0f / 30.0f;
    animator->SetFloat("Speed", (frame % 90) < 45 ? 1.0f : 0.0f, 0.1f, dt);
    animator->SetFloat("AngularSpeed", 0.3f, 0.25f, dt);
    animator->SetFloat("Direction", 0.0f, 1000000.0f, dt);
    animator->SetBool("walking", (frame / 60) % 2 == 0);
    ++frame;
  }
};

std::shared_ptr<AnimatorController> Locomotion() {
  auto c = std::make_shared<AnimatorController>("Pedestrian");
  c->AddFloat("Speed");
  c->AddFloat("AngularSpeed");
  c->AddFloat("Direction");
  c->AddBool("walking");
  auto& base = c->AddLayer("Base Layer");
  auto idle = std::make_shared<AnimationClip>("idle", 2.0f, true);
  auto walk = std::make_shared<AnimationClip>("walk", 1.0f, true);
  walk->AddEvent(0.5f, "Step");
  base.AddState("Idle", idle).AddBehaviour<Counter>();
  auto& w = base.AddState("WalkRun", walk);
  w.rootVelocity = {0, 0, 1.4f};
  w.speedParameter = "Speed";
  w.AddBehaviour<Counter>();
  base.AddTransition("Idle", "WalkRun").If("walking").Duration(0.2f);
  base.AddTransition("WalkRun", "Idle").IfNot("walking").Duration(0.2f);
  return c;
}

void BM_AnimationPass(benchmark::State& state) {
  World world;
  auto controller = Locomotion();
  for (int i = 0; i < state.range(0); ++i) {
    GameObject* go = GameObject::Create("Pedestrian");
    go->AddComponent<Behaviour>()->RegisterMessage("Step", [](const std::any&) {});
    auto* w = go->AddComponent<Walker>();
    w->animator = go->AddComponent<Animator>(controller);
    w->frame = i;
  }
  for (auto _ : state) world.RunFrame(1.0f / 30.0f);
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_AnimationPass)->Arg(50)->Arg(200)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
