#pragma once

#include "engine/core/Component.h"

namespace game {

// The boot scene's start-up: when it wakes it counts the launch and notes a wide screen; when
// it starts (after every object of the boot scene has woken) it fixes the frame rate, records
// the screen size, gives the first run its coins, computes a missing star total, moves a save of
// the older version onto the first level, and loads the title screen "Intro".
class MainController : public engine::Behaviour {
 public:
  // The highest level number the start-up counts stars for and opens when `unlocked`.
  static constexpr int kLevelsPerMode = 20;

  // Set in the scene: every level of every chapter opens at each launch.
  bool unlocked = false;

  void Awake() override;
  void Start() override;

  // The older version of the game saved "Level1" or "Bus1".
  static bool HasOlderSave();
  // Once per save, for a save of the older version: the left-hand controls, the default bus and
  // the first level of the first chapter. Returns whether it ran now.
  static bool MigrateOlderSave();
  // The stored best stars of every mode's levels 1 to kLevelsPerMode, added into
  // "totalStarCount".
  static void ComputeStarTotal();
};

}  // namespace game
