#pragma once

#include <functional>

#include "game/services/ConnectionManager.h"

namespace game {

// The static front of the connectivity check; it runs only when the remote setting
// "CHECK_INTERNET" is "true".
class Network {
 public:
  // Starts the periodic check with its banner (once, at start-up).
  static void IsAvailableLoop();
  // One check; with the check switched off `done` gets Working at once.
  static void IsAvailable(std::function<void(InternetAvailability::ConnectionResult)> done);
  // Whether the setting switches the check on.
  static bool CheckEnabled();
};

}  // namespace game
