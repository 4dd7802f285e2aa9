#pragma once

#include "content/Content.h"
#include "engine/core/Scene.h"
#include "engine/store/Store.h"
#include "tests/support/TestWorld.h"

namespace testing_support {

// For tests of the screens behind the launch splash (the splash has tests of its own): unless
// the test chose a "LOADING_TIME", the bar completes in the launch's first frame, so the title
// and what follows take touches at once.
inline void QuickSplash() {
  if (!engine::Prefs::HasKey("LOADING_TIME")) engine::Prefs::SetString("LOADING_TIME", "0");
}

// A launch behind a quick splash: the boot scene loaded and run for `frames` frames.
inline void QuickBoot(TestWorld& tw, int frames = 1) {
  QuickSplash();
  engine::SceneManager::LoadScene(content::kBootScene);
  tw.Step(frames);
}

}  // namespace testing_support
