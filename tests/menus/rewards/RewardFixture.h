#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/platform/Device.h"
#include "engine/store/Store.h"
#include "game/menus/rewards/RewardSystem.h"
#include "tests/support/TestWorld.h"

namespace rewards_test {

using namespace std::chrono;
using game::RewardSystem;
using TimePoint = RewardSystem::TimePoint;

// A time of 4 January 2027 (UTC), to the millisecond.
inline TimePoint At(int h, int m, int s = 0, int ms = 0) {
  return TimePoint(sys_days(year(2027) / January / 4)) + hours(h) + minutes(m) + seconds(s) +
         milliseconds(ms);
}

// A fresh world whose device clock reads `deviceNow`, which the test moves.
class RewardTest : public ::testing::Test {
 protected:
  testing_support::TestWorld tw;
  engine::LogCapture log;
  TimePoint deviceNow = At(10, 0);

  RewardTest() {
    engine::Device::SetClock([this] { return deviceNow; });
  }

  // The clock as the boot scene holds it, woken and started.
  RewardSystem* StartClock(const std::string& worldClockUrl = {}) {
    auto* clock = engine::GameObject::Create("RewardSystem")->AddComponent<RewardSystem>();
    if (!worldClockUrl.empty()) clock->worldClockUrl = worldClockUrl;
    tw.Step();
    return clock;
  }

  // The device clock moves to `t` and the clock takes it up, as its second's tick does.
  void MoveTo(RewardSystem* clock, TimePoint t) {
    deviceNow = t;
    clock->UpdateNowTime();
    clock->UpdateNowTime();
  }

  static std::string Stored() { return engine::Prefs::GetString("LastRewardTime", "<none>"); }
};

}  // namespace rewards_test
