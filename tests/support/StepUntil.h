#pragma once

#include <chrono>
#include <functional>
#include <thread>

#include "tests/support/TestWorld.h"

namespace testing_support {

// Steps frames until `done` holds, for work that finishes in real time (web requests against a
// local server). The fake clock moves `dt` per frame as usual; real time is bounded by
// `maxRealSeconds`, so a broken request fails the test instead of hanging it. Returns done().
inline bool StepUntil(TestWorld& tw, const std::function<bool()>& done,
                      double maxRealSeconds = 10.0, float dt = 1.0f / 30.0f) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(maxRealSeconds);
  while (!done() && std::chrono::steady_clock::now() < end) {
    tw.Step(1, dt);
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return done();
}

}  // namespace testing_support
