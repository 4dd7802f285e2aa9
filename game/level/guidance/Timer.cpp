/*
 * Turns the level clock into a stopwatch text that is rebuilt each frame, and computes one logged
 * par value when a timed run starts.
 */
#include "game/level/guidance/Timer.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace game {

void Timer::Start() {
  timeString.clear();
  startTime = engine::Time::time();
}

void Timer::Update() {
  guiTime = engine::Time::time() - startTime;
  // At 65.5 s this gives minute 1, second 65 % 60 = 5 and hundredths 6550 % 100 = 50, so
  // "01:05:50".
  min = static_cast<int>(guiTime / 60.0f);
  sec = static_cast<int>(guiTime) % 60;
  frac = static_cast<int>(guiTime * 100.0f) % 100;
  timeString = Format(min, sec, frac);
}

std::string Timer::Format(int min, int sec, int frac) {
  return fmt::format("{:02}:{:02}:{:02}", min, sec, frac);
}

void Caltime::Start() {
  timeRemaining = maxTimeInSeconds - besttime;
  float ideal = 0.0f;
  if (IdealTime(maxTimeInSeconds, besttime, currentDamage, ideal)) {
    engine::Log::Info("ideal time:{}", ideal);
  }
}

bool Caltime::IdealTime(int maxTimeInSeconds, int besttime, int currentDamage, float& out) {
  if (maxTimeInSeconds <= 0 || besttime < 0) {
    engine::Log::Warning("Caltime: no ideal time for a best time of {} s out of {} s", besttime,
                         maxTimeInSeconds);
    return false;
  }
  const float share = static_cast<float>(besttime) / static_cast<float>(maxTimeInSeconds);
  // For 25 s out of 100 s the numerator is 1 - 0.5. Damage 3 makes the divisor 1 and yields 0.5;
  // damage 0 makes it 2.05 and yields about 0.244.
  out = (1.0f - std::sqrt(share)) / ((3.0f - static_cast<float>(currentDamage)) * 0.35f + 1.0f);
  return true;
}

}  // namespace game
