/*
 * Tests what stops and what goes on while the world holds the game, and how holds are released.
 * The fixture sets a Busy component running with its hooks, two routines and a repeating invoke,
 * and steps three frames so that they are under way. Each test then holds the game, steps the
 * world and compares counters or logged calls with those from before, then releases and checks
 * that play resumes.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "tests/core/Recorder.h"
#include "tests/support/TestWorld.h"

using namespace engine;
using testing::ElementsAre;

namespace {

// Counts every way the game can run: the per-frame hooks, a routine's frames, its scaled wait
// and a repeating invoke.
struct Counts {
  // A base of its own, so that a test can copy just the counters out of a Busy as a snapshot.
  int fixed = 0, updates = 0, lates = 0, routineFrames = 0, invokes = 0;
};
struct Busy : Behaviour, Counts {
  bool waited = false;
  void FixedUpdate() override { ++fixed; }
  void Update() override { ++updates; }
  void LateUpdate() override { ++lates; }
  Routine Frames() {
    for (;;) {
      co_await NextFrame();
      // Counted after the wait, so the number tells how often the routine was resumed, not how
      // often it was started.
      ++routineFrames;
    }
  }
  Routine WaitOne() {
    co_await Wait(1.0f);
    waited = true;
  }
};

// The module hooks a held frame still runs.
struct Seen : WorldModule {
  int begins = 0, lates = 0, ends = 0;
  void OnFrameBegin() override { ++begins; }
  void OnLateFrame() override { ++lates; }
  void OnFrameEnd() override { ++ends; }
};

struct HoldTest : testing::Test {
  std::vector<std::string> log;  // outlives the world, whose end still logs
  testing_support::TestWorld tw;
  World& world = tw.world();
  Busy* busy = nullptr;

  HoldTest() {
    busy = GameObject::Create("Busy")->AddComponent<Busy>();
    busy->StartCoroutine(busy->Frames());
    busy->StartCoroutine(busy->WaitOne());
    busy->InvokeRepeating("Tick", 0.1f, 0.1f, [this] { ++busy->invokes; });
    tw.Step(3);  // started, running
  }
};

TEST_F(HoldTest, AHeldGameRunsNoHookRoutineOrInvokeAndItsClocksStandStill) {
  auto& seen = world.Module<Seen>();
  // Copies only the Counts part of the component, so later frames do not change it.
  const Counts before = *busy;
  const float time = Time::time(), unscaled = Time::unscaledTime();
  const float real = Time::realtimeSinceStartup();
  const uint64_t frames = Time::frameCount();
  const int begins = seen.begins, lates = seen.lates, ends = seen.ends;

  world.HoldGame();
  // The test world steps 30 frames a second, so 3 s make the 90 frames expected below.
  tw.StepSeconds(3.0f);

  EXPECT_EQ(busy->fixed, before.fixed);
  EXPECT_EQ(busy->updates, before.updates);
  EXPECT_EQ(busy->lates, before.lates);
  EXPECT_EQ(busy->routineFrames, before.routineFrames);
  EXPECT_EQ(busy->invokes, before.invokes);
  EXPECT_FALSE(busy->waited) << "a 1 s wait must not end under a 3 s hold";
  EXPECT_FLOAT_EQ(Time::time(), time);
  EXPECT_FLOAT_EQ(Time::unscaledTime(), unscaled);
  EXPECT_FLOAT_EQ(Time::deltaTime(), 0.0f);
  EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), 0.0f);
  // Real time goes on through the hold, unlike the two clocks above; the tolerance leaves room for
  // rounding summed over 90 frames.
  EXPECT_NEAR(Time::realtimeSinceStartup(), real + 3.0f, 1e-3);
  EXPECT_EQ(Time::frameCount(), frames + 90);
  // The engine's own modules (input, pointer routing, layout, drawing) go on.
  EXPECT_EQ(seen.begins, begins + 90);
  EXPECT_EQ(seen.lates, lates + 90);
  EXPECT_EQ(seen.ends, ends + 90);

  world.ReleaseGame();
  tw.Step(1);
  // Exactly one more update: the 90 held frames are not made up for after the release.
  EXPECT_EQ(busy->updates, before.updates + 1);
  EXPECT_EQ(busy->routineFrames, before.routineFrames + 1);
  EXPECT_FALSE(busy->waited) << "the held time does not count towards the wait";
  // The wait has seen only a few frames so far, about 0.1 s; another 30 take it past its 1 s.
  tw.StepSeconds(1.0f);
  EXPECT_TRUE(busy->waited);
  EXPECT_GT(busy->invokes, before.invokes);
}

TEST_F(HoldTest, HoldsNestAndAReleaseWithoutAHoldIsRefused) {
  LogCapture logs;
  // The refused release must leave no debt behind, or the first hold below would be cancelled out.
  world.ReleaseGame();
  EXPECT_TRUE(logs.Contains(LogLevel::Warning, "ReleaseGame without a hold"));
  EXPECT_FALSE(world.gameHeld());

  world.HoldGame();
  world.HoldGame();
  world.ReleaseGame();
  // Read while one hold is still in force, so the five frames that follow must not change it.
  const int updates = busy->updates;
  tw.Step(5);
  EXPECT_TRUE(world.gameHeld());
  EXPECT_EQ(busy->updates, updates) << "one release of two holds still holds";
  world.ReleaseGame();
  tw.Step(1);
  EXPECT_EQ(busy->updates, updates + 1);
}

TEST_F(HoldTest, WhatIsDestroyedUnderAHoldGoesAtTheFrameEndAndWhatIsMadeWaitsForTheRelease) {
  GameObject* gone = GameObject::Create("Gone");
  gone->AddComponent<Recorder>(&log);
  // Drops what Gone logged on being created, so that the list below starts from the hold.
  log.clear();
  world.HoldGame();
  Destroy(gone);
  // Made while held: woken at once, as any new object, but not started or updated.
  GameObject::Create("New")->AddComponent<Recorder>(&log);
  tw.Step(2);
  // New's calls come before Gone's although Destroy was called first, which shows that the
  // teardown waits for the frame's end. Two frames pass, and still there is no New.Start.
  EXPECT_THAT(log, ElementsAre("New.Awake", "New.OnEnable", "Gone.OnDisable", "Gone.OnDestroy"));
  EXPECT_EQ(GameObject::Find("Gone"), nullptr);
  log.clear();
  world.ReleaseGame();
  tw.Step(1);
  ASSERT_FALSE(log.empty());
  EXPECT_EQ(log.front(), "New.Start");
  EXPECT_THAT(log, testing::Contains("New.Update"));
}

}  // namespace
