/*
 * Holds the current render quality as one shared record that the setter writes and the getters
 * read. Reset is registered for RunScope::Run.
 */
#include "engine/platform/QualitySettings.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/RunState.h"

namespace engine {
namespace {
struct Quality {
  int level = QualitySettings::kHighest;
  bool expensive = false;
};
// Built on first call, so code running during static initialisation can already use it.
Quality& Current() {
  static Quality q;
  return q;
}
}  // namespace

int QualitySettings::GetQualityLevel() { return Current().level; }

void QualitySettings::SetQualityLevel(int level, bool applyExpensiveChanges) {
  // Level 9 is stored as 5 and -1 as 0, each with a warning.
  const int clamped = std::clamp(level, 0, kHighest);
  if (clamped != level) Log::Warning("Quality level {} is outside 0..{}", level, kHighest);
  Current().level = clamped;
  Current().expensive = applyExpensiveChanges;
}

bool QualitySettings::expensiveChangesApplied() { return Current().expensive; }

void QualitySettings::Reset() { Current() = Quality{}; }

const RunStateReset qualityReset{RunScope::Run, &QualitySettings::Reset};

}  // namespace engine
