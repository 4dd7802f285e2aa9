#pragma once

#include "engine/store/Store.h"

namespace testing_support {

// For tests of the screens behind the launch splash (the splash has tests of its own): unless
// the test chose a "LOADING_TIME", the bar completes in the launch's first frame, so the title
// and what follows take touches at once.
inline void QuickSplash() {
  if (!engine::Prefs::HasKey("LOADING_TIME")) engine::Prefs::SetString("LOADING_TIME", "0");
}

}  // namespace testing_support
