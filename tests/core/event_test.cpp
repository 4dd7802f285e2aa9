/*
 * Checks how events call and drop their handlers, and that random draws keep their bounds and
 * repeat from a seed. The owned handler needs a world, since its owner goes only when a frame
 * runs.
 */
#include <gtest/gtest.h>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "tests/support/TestWorld.h"

using namespace engine;

namespace {

TEST(EventTest, HandlersRunInOrderAndAThrowingOneDoesNotStopTheRest) {
  Event<int> e;
  std::vector<int> seen;
  e += [&](int v) { seen.push_back(v); };
  e += [](int) { throw std::runtime_error("bad handler"); };
  const int last = e.Subscribe([&](int v) { seen.push_back(v * 10); });
  LogCapture capture;
  e.Invoke(2);
  EXPECT_EQ(seen, (std::vector<int>{2, 20}));
  EXPECT_TRUE(capture.Contains(LogLevel::Error, "bad handler"));
  // The id removes just that handler, so Invoke(3) pushes 3 alone; were it still subscribed, the
  // last value would be 30.
  e -= last;
  e.Invoke(3);
  EXPECT_EQ(seen.back(), 3);
}

TEST(EventTest, AnOwnedHandlerIsDroppedOnceItsOwnerIsGone) {
  testing_support::TestWorld tw;
  Event<> e;
  int calls = 0;
  auto* go = GameObject::Create("Owner");
  e.Subscribe(go, [&] { ++calls; });
  e.Invoke();
  Destroy(go);
  tw.Step();
  e.Invoke();
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(e.Empty());
}

TEST(RandomTest, RangesHoldTheirBoundsAndASeedRepeats) {
  Random::InitState(7);
  std::vector<int> first;
  for (int i = 0; i < 200; ++i) {
    const int v = Random::Range(10, 12);
    EXPECT_TRUE(v == 10 || v == 11);
    first.push_back(v);
    const float f = Random::Range(1.0f, 2.0f);
    EXPECT_GE(f, 1.0f);
    EXPECT_LE(f, 2.0f);
  }
  Random::InitState(7);
  for (int i = 0; i < 200; ++i) {
    EXPECT_EQ(Random::Range(10, 12), first[static_cast<size_t>(i)]);
    // Drawn only to keep the same pattern of calls as the first loop, so that the integers line
    // up.
    Random::Range(1.0f, 2.0f);
  }
  EXPECT_EQ(Random::Range(5, 5), 5);
}

}  // namespace
