#pragma once

#include "engine/core/RunState.h"

namespace game {

// The keys and gestures that help while building levels (reselect a car, load a city part with
// four fingers, change the traffic range). They are off in the game; a developer build
// (configured with -DTOLLMERE_DEVELOPER_INPUTS=ON) starts with them on, and a test may switch
// them on for its own run.
struct DeveloperInputs {
#ifdef TOLLMERE_DEVELOPER_INPUTS
  static constexpr bool kBuildDefault = true;
#else
  static constexpr bool kBuildDefault = false;
#endif
  inline static bool enabled = kBuildDefault;
  static void ResetStatics() { enabled = kBuildDefault; }
  inline static const engine::RunStateReset runStateReset{engine::RunScope::Run, &ResetStatics};
};

}  // namespace game
