#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/RunState.h"

namespace game {

// The older per-level holder; only its statics are used.
class GameData : public engine::Behaviour {
 public:
  inline static bool levelWon = false;
  inline static bool canPark = true;
  inline static int level = 1;
  inline static std::string reasonToLose;
  // Address of a web service that nothing calls any more; kept empty.
  inline static const std::string requestURL;

  void Awake() override {}
  void LoadLevelData() {}

  // Clears the level flags: not won, and parking not allowed.
  static void ClearLevelData();
  // "shouldAttemptLogin", read as equal to 1; the setter does not save.
  static bool shouldAttemptLogin();
  static void shouldAttemptLogin(bool value);

  static void ResetStatics();
  inline static const engine::RunStateReset runStateReset{engine::RunScope::Run, &ResetStatics};
};

}  // namespace game
