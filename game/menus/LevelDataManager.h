#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/RunState.h"

namespace game {

// The long-lived way to play a level or a free drive again: the first instance survives scene
// loads and becomes `instance`, a later one destroys its own object. Each composition puts the
// "Loading" overlay up, waits in real time (so it runs from a frozen level too) and loads the
// scene set, the city alone first.
class LevelDataManager : public engine::Behaviour {
 public:
  inline static engine::Ref<LevelDataManager> instance;
  inline static const engine::RunStateReset runStateReset{engine::RunScope::Run,
                                                          [] { instance.reset(); }};

  void Awake() override;

  // Level `levelno` of the current chapter: its city, the level, its special scene.
  void RestartLevel(int levelno);
  // The current free-drive city (day or night) at the next of its four spawn points.
  void RestartFreeDrive();

 private:
  engine::Routine ComposeLevel(int levelno);
  engine::Routine ComposeFreeDrive(int mode);
};

}  // namespace game
