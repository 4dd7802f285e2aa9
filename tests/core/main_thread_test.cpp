#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "engine/core/RunState.h"
#include "tests/core/Recorder.h"
#include "tests/support/TestWorld.h"

namespace {

using engine::MainThread;

// Posts from many threads at once: every action runs once, on the main thread, in the next
// frame and not before, keeping each thread's order.
TEST(MainThreadTest, ActionsFromManyThreadsRunOnTheMainThreadInTheNextFrame) {
  testing_support::TestWorld tw;
  constexpr int kThreads = 8;
  constexpr int kEach = 200;
  const std::thread::id mainThread = std::this_thread::get_id();
  std::vector<std::vector<int>> seen(kThreads);
  std::atomic<int> offMain{0};
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) {
    threads.emplace_back([&, t] {
      for (int i = 0; i < kEach; ++i) {
        MainThread::Post([&, t, i] {
          if (std::this_thread::get_id() != mainThread) ++offMain;
          seen[t].push_back(i);
        });
      }
    });
  }
  for (auto& thread : threads) thread.join();
  EXPECT_EQ(MainThread::PendingCount(), static_cast<size_t>(kThreads * kEach));
  for (const auto& list : seen) EXPECT_TRUE(list.empty());

  tw.Step(1);
  EXPECT_EQ(offMain.load(), 0);
  EXPECT_EQ(MainThread::PendingCount(), 0u);
  for (int t = 0; t < kThreads; ++t) {
    ASSERT_EQ(seen[t].size(), static_cast<size_t>(kEach)) << "thread " << t;
    for (int i = 0; i < kEach; ++i) EXPECT_EQ(seen[t][i], i) << "thread " << t;
  }
  tw.Step(1);
  EXPECT_EQ(seen[0].size(), static_cast<size_t>(kEach));
}

// What an action creates wakes at once and runs its first frame's hooks in that frame; an action
// that posts again waits for the next frame; one that throws is logged and the rest run.
TEST(MainThreadTest, OneFrameRunsWhatWasPostedBeforeItsStartsAndUpdates) {
  std::vector<std::string> calls;  // outlives the world, whose end the recorder logs
  testing_support::TestWorld tw;
  engine::LogCapture log;
  MainThread::Post([&] {
    calls.push_back("first");
    engine::GameObject::Create("Made")->AddComponent<Recorder>(&calls);
    MainThread::Post([&] { calls.push_back("posted by first"); });
  });
  MainThread::Post([] { throw std::runtime_error("broken action"); });
  MainThread::Post([&] { calls.push_back("after the throw"); });

  tw.Step(1);
  EXPECT_EQ(calls, (std::vector<std::string>{"first", "Made.Awake", "Made.OnEnable",
                                             "after the throw", "Made.Start", "Made.FixedUpdate",
                                             "Made.Update", "Made.LateUpdate"}));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "broken action"));

  calls.clear();
  tw.Step(1);
  ASSERT_FALSE(calls.empty());
  EXPECT_EQ(calls.front(), "posted by first");
}

// A new run does not run what an earlier run left queued.
TEST(MainThreadTest, ARunStateResetDropsWhatIsStillQueued) {
  testing_support::TestWorld tw;
  bool ran = false;
  MainThread::Post([&] { ran = true; });
  engine::ResetRunState();
  tw.Step(1);
  EXPECT_FALSE(ran);
  EXPECT_EQ(MainThread::PendingCount(), 0u);
}

}  // namespace
