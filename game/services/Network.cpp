/*
 * Puts the "CHECK_INTERNET" setting in front of ConnectionManager: both entry points read it on
 * each call and reach the manager only while it is on.
 */
#include "game/services/Network.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/store/Store.h"

namespace game {

using InternetAvailability::ConnectionManager;
using InternetAvailability::ConnectionResult;

// Only the exact text "true" counts as on; "True", "1" or an absent setting leaves the check off.
bool Network::CheckEnabled() {
  return engine::Prefs::GetString("CHECK_INTERNET", "false") == "true";
}

void Network::IsAvailableLoop() {
  if (!CheckEnabled()) {
    engine::Log::Info("ignore check network plugin");
    return;
  }
  ConnectionManager::Instance().CheckConnectionLoop();
}

// With the check off, `done` runs before this returns, and Working then means "not measured".
void Network::IsAvailable(std::function<void(ConnectionResult)> done) {
  if (!CheckEnabled()) {
    engine::Log::Info("ignore check network plugin");
    if (done) done(ConnectionResult::Working);
    return;
  }
  ConnectionManager::Instance().CheckConnection(std::move(done));
}

}  // namespace game
