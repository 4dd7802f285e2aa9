/*
 * Parses the stored last unlocked level, kept as a string, for a log line and changes no game
 * state.
 */
#include "game/level/freedrive/FreeDriveUpdate.h"

#include <charconv>
#include <string>

#include "engine/core/Log.h"
#include "game/state/VornGameConstants.h"

namespace game {

void FreeDriveUpdate::Start() { LogLastLevel(); }

void FreeDriveUpdate::OnEnable() { LogLastLevel(); }

void FreeDriveUpdate::LogLastLevel() {
  const std::string stored = VornGameConstants::lastUnlockedLevel();
  int level = 0;
  const auto [end, ec] = std::from_chars(stored.data(), stored.data() + stored.size(), level);
  // The end check matters: "12a" parses as 12 without an error code and is caught only because the
  // a is left over.
  if (ec != std::errc() || end != stored.data() + stored.size()) {
    engine::Log::Warning("FreeDriveUpdate: last unlocked level '{}' is not a number; 0 used",
                         stored);
    // from_chars has already written 12 for "12a", so the value is put back.
    level = 0;
  }
  engine::Log::Info("LastLevel {}", level);
}

}  // namespace game
