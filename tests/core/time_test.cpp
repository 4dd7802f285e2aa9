/*
 * Checks how game time drives behaviours: fixed steps before Update, time scale, coroutine waits,
 * named invokes and the level clock. Small behaviours count their own callbacks or set flags, and
 * the tests advance the world by a known number of frames and compare those counts with
 * hand-computed ones. Nothing moves between the Step calls, so a scale change, a request or a
 * cancellation shows its effect in the frames stepped after it. Expected counts follow from
 * stepped time, scaled by Time::timeScale except for realtime waits and the realtime clock.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "tests/support/TestWorld.h"

using namespace engine;

namespace {

// Records the order and number of callbacks, so a test can read afterwards what happened inside
// the frames.
struct Counter : Behaviour {
  int fixed = 0, updates = 0;
  // Starts at -1 so that "Update never ran" differs from "no fixed step came before it", which
  // would give 0.
  int fixedBeforeFirstUpdate = -1;
  float fixedDelta = 0;
  void FixedUpdate() override {
    ++fixed;
    fixedDelta = Time::deltaTime();
  }
  void Update() override {
    // The post-increment compares the old count, so the snapshot is taken in the first Update
    // alone.
    if (updates++ == 0) fixedBeforeFirstUpdate = fixed;
  }
};

struct TimeTest : testing::Test {
  testing_support::TestWorld tw;
};

// 30 frames of 1/30 s make 1 s, which holds 50 steps of 0.02 s. The first frame has 0.033 s to
// spend: one step fits, and the remaining 0.013 s carries over to the next frame.
TEST_F(TimeTest, FixedStepsCatchUpWithScaledTimeBeforeUpdate) {
  auto* c = GameObject::Create("C")->AddComponent<Counter>();
  tw.Step(30, 1.0f / 30.0f);
  EXPECT_EQ(c->fixedBeforeFirstUpdate, 1);
  EXPECT_EQ(c->fixed, 50);
  EXPECT_FLOAT_EQ(c->fixedDelta, 0.02f) << "deltaTime inside FixedUpdate is the fixed step";
}

TEST_F(TimeTest, TimeScaleScalesFixedStepsAndZeroStopsThem) {
  auto* c = GameObject::Create("C")->AddComponent<Counter>();
  Time::timeScale(0.5f);
  tw.Step(30, 1.0f / 30.0f);
  // Half speed turns 1 s of frames into 0.5 s of game time, and 0.5 / 0.02 = 25.
  EXPECT_EQ(c->fixed, 25);
  Time::timeScale(0.0f);
  tw.Step(30, 1.0f / 30.0f);
  EXPECT_EQ(c->fixed, 25);
  // Update runs once a frame whatever the scale, so both batches of 30 count.
  EXPECT_EQ(c->updates, 60) << "updates go on at time scale 0";
  EXPECT_FLOAT_EQ(Time::deltaTime(), 0.0f);
  EXPECT_NEAR(Time::unscaledDeltaTime(), 1.0f / 30.0f, 1e-6);
}

TEST_F(TimeTest, ALongFrameRunsAtMostFiveFixedStepsAndDropsTheRest) {
  auto* c = GameObject::Create("C")->AddComponent<Counter>();
  tw.Step(1, 1.0f);
  // Five steps use up 0.1 s of the 1 s frame.
  EXPECT_EQ(c->fixed, 5);
  tw.Step(1, 0.02f);
  EXPECT_EQ(c->fixed, 6) << "the next frame does not catch up on the dropped 0.9 s";
}

// One routine for each kind of wait; a flag or counter changes only after its co_await resumes.
struct Waiter : Behaviour {
  bool scaledDone = false, realDone = false;
  int framesSeen = 0;
  Routine Scaled() {
    co_await Wait(1.0f);
    scaledDone = true;
  }
  Routine Real() {
    co_await WaitRealtime(1.0f);
    realDone = true;
  }
  Routine Frames() {
    // Has no exit of its own, so it ends only by being stopped from outside.
    for (;;) {
      co_await NextFrame();
      ++framesSeen;
    }
  }
};

TEST_F(TimeTest, ScaledWaitsFreezeAtTimeScaleZeroAndRealtimeWaitsDoNot) {
  auto* w = GameObject::Create("W")->AddComponent<Waiter>();
  w->StartCoroutine(w->Scaled());
  w->StartCoroutine(w->Real());
  Time::timeScale(0.0f);
  // 1.5 s is longer than both 1 s waits, so only the frozen game clock can hold the scaled one
  // back.
  tw.StepSeconds(1.5f);
  EXPECT_FALSE(w->scaledDone);
  EXPECT_TRUE(w->realDone);
  Time::timeScale(1.0f);
  // The scaled wait still has its full second to go, and 1.1 s covers it with a margin.
  tw.StepSeconds(1.1f);
  EXPECT_TRUE(w->scaledDone);
}

TEST_F(TimeTest, RoutinesStopWithTheirObjectsActivationAndOnRequest) {
  auto* w = GameObject::Create("W")->AddComponent<Waiter>();
  RoutineHandle h = w->StartCoroutine(w->Frames());
  tw.Step(3);
  EXPECT_EQ(w->framesSeen, 3);
  w->gameObject().SetActive(false);
  // The handle reports the end at once, without a frame in between.
  EXPECT_FALSE(h.IsRunning());
  w->gameObject().SetActive(true);
  tw.Step(2);
  EXPECT_EQ(w->framesSeen, 3) << "reactivation does not restart routines";
  RoutineHandle again = w->StartCoroutine(w->Frames());
  tw.Step(1);
  w->StopCoroutine(again);
  tw.Step(2);
  // 3 from the first routine and 1 from the second before it was stopped; the last two frames add
  // nothing.
  EXPECT_EQ(w->framesSeen, 4);
}

TEST_F(TimeTest, ARoutineCanAwaitAChildRoutineAndAPredicate) {
  struct Host : Behaviour {
    std::vector<std::string> log;
    bool flag = false;
    Routine Child() {
      log.push_back("child start");
      co_await Wait(0.5f);
      log.push_back("child end");
    }
    Routine Parent() {
      // The parent resumes only when the child has finished, which fixes the order of the log
      // entries.
      co_await Child();
      log.push_back("after child");
      co_await Until([this] { return flag; });
      log.push_back("after flag");
    }
  };
  auto* h = GameObject::Create("H")->AddComponent<Host>();
  h->StartCoroutine(h->Parent());
  tw.StepSeconds(1.0f);
  // The child's 0.5 s wait is over and the parent is held at the predicate, so there are exactly
  // three entries. The assertion also guards the index below.
  ASSERT_EQ(h->log.size(), 3u);
  EXPECT_EQ(h->log[2], "after child");
  // The predicate reads the member through this, so setting it from outside is enough for the next
  // frame to let the routine go on.
  h->flag = true;
  tw.Step();
  EXPECT_EQ(h->log.back(), "after flag");
}

TEST_F(TimeTest, StartingARoutineOnAnInactiveObjectIsRefused) {
  auto* w = GameObject::Create("W")->AddComponent<Waiter>();
  w->gameObject().SetActive(false);
  LogCapture capture;
  // The refused start returns a handle that tests false.
  EXPECT_FALSE(w->StartCoroutine(w->Frames()));
  EXPECT_TRUE(capture.Contains(LogLevel::Warning, "inactive"));
}

struct Invoker : Behaviour {
  int once = 0, repeats = 0;
};

TEST_F(TimeTest, InvokesFireRepeatAndCancelByName) {
  auto* b = GameObject::Create("I")->AddComponent<Invoker>();
  b->Invoke("Once", 0.5f, [b] { ++b->once; });
  // The same name may be pending more than once; each call keeps its own delay, here 0.5 s and 0.7
  // s.
  b->Invoke("Once", 0.7f, [b] { ++b->once; });
  b->InvokeRepeating("Tick", 1.0f, 1.0f, [b] { ++b->repeats; });
  EXPECT_TRUE(b->IsInvoking("Once"));
  tw.StepSeconds(0.6f);
  EXPECT_EQ(b->once, 1);
  EXPECT_TRUE(b->IsInvoking("Once")) << "the second pending invoke of the name remains";
  tw.StepSeconds(3.0f);
  EXPECT_EQ(b->once, 2);
  // The clock is now at 3.6 s, so Tick has fired at 1, 2 and 3 s.
  EXPECT_EQ(b->repeats, 3);
  b->CancelInvoke("Tick");
  // Without a name the question covers all invokes: both "Once" calls have fired and "Tick" is
  // cancelled.
  EXPECT_FALSE(b->IsInvoking());
  tw.StepSeconds(2.0f);
  EXPECT_EQ(b->repeats, 3);
}

TEST_F(TimeTest, InvokesKeepRunningWhileTheObjectIsInactiveAndEndWithIt) {
  auto* b = GameObject::Create("I")->AddComponent<Invoker>();
  int repeats = 0;  // outlives the component
  b->InvokeRepeating("Tick", 0.1f, 0.1f, [&repeats] { ++repeats; });
  b->gameObject().SetActive(false);
  // Firings fall at 0.1, 0.2, 0.3, 0.4 and 0.5 s; stopping halfway to the sixth keeps rounding
  // from changing the count.
  tw.StepSeconds(0.55f);
  EXPECT_EQ(repeats, 5);
  EXPECT_TRUE(b->IsInvoking("Tick"));
  // The raw pointer must not be used after the destruction, so a Ref is taken beforehand to
  // observe it.
  Ref<Invoker> ref(b);
  Destroy(&b->gameObject());
  tw.StepSeconds(1.0f);
  EXPECT_FALSE(ref);
  EXPECT_EQ(repeats, 5) << "an invoke ends with its object";
}

TEST_F(TimeTest, TimeSinceLevelLoadRestartsWithALoadAlone) {
  SceneManager::Register("Empty", [](Scene&) {});
  tw.StepSeconds(2.0f);
  SceneManager::LoadScene("Empty");
  tw.Step(1, 0.1f);
  // The frame that follows the load request does not count towards the new level's time.
  EXPECT_NEAR(Time::timeSinceLevelLoad(), 0.0f, 1e-5);
  tw.StepSeconds(1.0f, 0.1f);
  EXPECT_NEAR(Time::timeSinceLevelLoad(), 1.0f, 1e-4);
  // Realtime runs across the load: 2.0 + 0.1 + 1.0 s.
  EXPECT_NEAR(Time::realtimeSinceStartup(), 3.1f, 1e-4);
}

}  // namespace
