#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/RunState.h"

namespace game {

// A stopwatch from the moment it starts, written as minutes, seconds and hundredths
// ("01:05:42") into `timeString` every frame.
class Timer : public engine::Behaviour {
 public:
  float startTime = 0;
  float guiTime = 0;
  int min = 0;
  int sec = 0;
  int frac = 0;

  inline static std::string timeString;
  static void ResetStatics() { timeString.clear(); }
  inline static const engine::RunStateReset runStateReset{engine::RunScope::Level, &ResetStatics};

  void Start() override;
  void Update() override;

  static std::string Format(int min, int sec, int frac);
};

// The time left of a timed run from its best time, and the par value the level builders read
// in the log ("ideal time:").
class Caltime : public engine::Behaviour {
 public:
  int maxTimeInSeconds = 0;
  int timeRemaining = 0;
  int currentDamage = 0;
  int besttime = 0;

  void Start() override;

  // (1 - sqrt(besttime / maxTimeInSeconds)) / ((3 - currentDamage) * 0.35 + 1); false (logged)
  // when the numbers make none.
  static bool IdealTime(int maxTimeInSeconds, int besttime, int currentDamage, float& out);
};

}  // namespace game
