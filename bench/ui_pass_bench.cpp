// Cost of the UI per frame for a screen like the hub: a scaled canvas of ten pages of ten
// level buttons (each with a label, lock icon and badge) and a tab bar, about 450 graphics.
// Measured: the layout pass, one raycast, and a whole frame with one or more fingers held.
// Then the same on the driving HUD of the first level, with fingers on its controls.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench/DrivingLevel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/InputModule.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiLayout.h"
#include "engine/ui/UiTestDriver.h"

namespace {

using namespace engine;

RectTransform* Node(const std::string& name, Transform* parent, Vec2 size) {
  GameObject* go = CreateUiObject(name, parent);
  auto* rt = go->GetComponent<RectTransform>();
  rt->sizeDelta(size);
  return rt;
}

void BuildHub() {
  Screen::SetResolution(1920, 1080);
  GameObject* root = GameObject::Create("Hub");
  Canvas* canvas = root->AddComponent<Canvas>();
  canvas->referenceResolution({1280, 720});
  canvas->matchWidthOrHeight(0.5f);
  RectTransform* content = Node("Content", &root->transform(), {12800, 720});
  for (int p = 0; p < 10; ++p) {
    RectTransform* page = Node("Page" + std::to_string(p), &content->transform(), {1280, 720});
    page->anchoredPosition({1280.0f * p - 5760.0f, 0});
    auto* grid = page->gameObject().AddComponent<GridLayoutGroup>();
    grid->cellSize({200, 200});
    grid->spacing({20, 20});
    for (int b = 0; b < 10; ++b) {
      RectTransform* button = Node("Level" + std::to_string(b), &page->transform(), {200, 200});
      button->gameObject().AddComponent<Image>();
      button->gameObject().AddComponent<Button>();
      Node("LevelNum", &button->transform(), {100, 40})->gameObject().AddComponent<Text>();
      Node("LockIcon", &button->transform(), {60, 60})->gameObject().AddComponent<Image>();
      Node("RewardBadge", &button->transform(), {60, 60})->gameObject().AddComponent<Image>();
    }
  }
  RectTransform* tabs = Node("Tabs", &root->transform(), {1280, 80});
  tabs->anchoredPosition({0, 300});
  for (int t = 0; t < 9; ++t) {
    Node("Tab" + std::to_string(t), &tabs->transform(), {140, 80})
        ->gameObject()
        .AddComponent<Image>();
  }
}

void BM_LayoutPass(benchmark::State& state) {
  World world;
  BuildHub();
  world.Step();
  UiLayout& layout = world.Module<UiLayout>();
  for (auto _ : state) layout.Layout();
}
BENCHMARK(BM_LayoutPass);

void BM_Raycast(benchmark::State& state) {
  World world;
  BuildHub();
  world.Step();
  EventSystem& events = world.Module<EventSystem>();
  for (auto _ : state) benchmark::DoNotOptimize(events.Raycast({960, 540}));
}
BENCHMARK(BM_Raycast);

void BM_FrameWithAFingerHeld(benchmark::State& state) {
  World world;
  BuildHub();
  world.Step();
  InputModule& input = world.Module<InputModule>();
  input.TouchDown(0, {960, 540});
  world.Step();
  for (auto _ : state) world.Step();
}
BENCHMARK(BM_FrameWithAFingerHeld);

// Fingers resting on the screen as on the controls of a driving HUD (wheel, pedals,
// indicators): each finger is routed every frame, with no handler called while they stay
// still. The frame with none is the baseline the fingers add to.
void BM_FrameWithFingersHeld(benchmark::State& state) {
  World world;
  BuildHub();
  world.Step();
  InputModule& input = world.Module<InputModule>();
  const int fingers = static_cast<int>(state.range(0));
  for (int f = 0; f < fingers; ++f) input.TouchDown(f, {200.0f + 350.0f * f, 300.0f});
  world.Step();
  for (auto _ : state) world.Step();
  state.counters["fingers"] = fingers;
}
BENCHMARK(BM_FrameWithFingersHeld)->Arg(0)->Arg(1)->Arg(2)->Arg(4);

// The first level with the driving controls of its HUD shown as a player sees them (the
// passengers boarded, the instructions' OK), and the centres of the wheel, the brake, the horn
// and the headlights; none when the HUD lacks one.
struct HudInPlay : bench_support::DrivingLevel {
  std::vector<Vec2> controls;

  explicit HudInPlay(benchmark::State& state) {
    UiTestDriver hand(9);
    if (GameObject* ok = GameObject::Find("HUD Canvas/InstructionPanel/OKButton");
        ok && ok->activeInHierarchy()) {
      hand.Tap("HUD Canvas/InstructionPanel/OKButton");
    }
    for (const char* name : {"steeringWheel", "brakes", "honkButton", "headlightButton"}) {
      const auto c = UiTestDriver::CenterOf(std::string("HUD Canvas/onScreenUIPanel/") + name);
      if (!c) break;
      controls.push_back(*c);
    }
    if (controls.size() != 4) {
      state.SkipWithError("the HUD's controls are missing");
      controls.clear();
    }
  }

  // Rests `fingers` fingers on the first controls, one each; returns how many.
  int HoldFingers(const benchmark::State& state) {
    const int fingers = static_cast<int>(state.range(0));
    InputModule& input = world->Module<InputModule>();
    for (int f = 0; f < fingers; ++f) input.TouchDown(f + 1, controls[static_cast<size_t>(f)]);
    return fingers;
  }
};

void BM_HudRaycast(benchmark::State& state) {
  HudInPlay hud(state);
  if (hud.controls.empty()) return;
  EventSystem& events = EventSystem::current();
  for (auto _ : state) benchmark::DoNotOptimize(events.Raycast(hud.controls[0]));
}
BENCHMARK(BM_HudRaycast)->Unit(benchmark::kMicrosecond);

// A whole frame of the level in play with fingers resting on the HUD's controls; the frame
// with none is the baseline the fingers add to.
void BM_HudFrameWithFingersHeld(benchmark::State& state) {
  HudInPlay hud(state);
  if (hud.controls.empty()) return;
  const int fingers = hud.HoldFingers(state);
  hud.world->Step(1, bench_support::kDt);
  for (auto _ : state) hud.world->Step(1, bench_support::kDt);
  state.counters["fingers"] = fingers;
}
BENCHMARK(BM_HudFrameWithFingersHeld)->Arg(0)->Arg(1)->Arg(4)->Unit(benchmark::kMicrosecond);

// The HUD's part of such a frame alone: the layout pass, then the routing of the fingers held
// still (no handler runs). The pass alone (no fingers) is the baseline.
void BM_HudLayoutAndRouting(benchmark::State& state) {
  HudInPlay hud(state);
  if (hud.controls.empty()) return;
  const int fingers = hud.HoldFingers(state);
  hud.world->Step(2, bench_support::kDt);
  UiLayout& layout = hud.world->Module<UiLayout>();
  EventSystem& events = hud.world->Module<EventSystem>();
  for (auto _ : state) {
    layout.OnFrameBegin();
    events.OnFrameBegin();
  }
  state.counters["fingers"] = fingers;
}
BENCHMARK(BM_HudLayoutAndRouting)->Arg(0)->Arg(1)->Arg(4)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
