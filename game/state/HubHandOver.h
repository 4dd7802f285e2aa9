#pragma once

#include "engine/core/RunState.h"

namespace game {

// The page the chapter hub opens on when it comes back from a level (a GameMode value). The
// hub owns it as ChapterSelect::currentChapterToShow; it is kept here, below the hub, because
// the car catalogue sets it when a car unlock opens a chapter.
struct HubHandOver {
  inline static int currentChapterToShow = 0;

  static void ResetStatics() { currentChapterToShow = 0; }
  inline static const engine::RunStateReset runStateReset{engine::RunScope::Run, &ResetStatics};
};

}  // namespace game
