#pragma once

namespace engine {

// The render quality level chosen by the game (0 lowest to 5 highest). The renderer reads it;
// start-up code sets it from the device's memory. Main thread only.
class QualitySettings {
 public:
  static constexpr int kHighest = 5;

  // Starts at the highest level.
  static int GetQualityLevel();
  // Clamped to 0..kHighest. `applyExpensiveChanges` says whether costly changes (such as
  // anti-aliasing) apply at once or with the next scene; the level itself changes at once.
  static void SetQualityLevel(int level, bool applyExpensiveChanges = false);
  // Whether the last change asked for expensive changes at once.
  static bool expensiveChangesApplied();

  static void Reset();
};

}  // namespace engine
