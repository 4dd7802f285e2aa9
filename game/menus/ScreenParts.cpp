/*
 * Turns a failed connection check into a no-internet event, so a caller can simply return on true.
 */
#include "game/menus/ScreenParts.h"

#include "game/state/EventManager.h"
#include "game/state/VornGameConstants.h"

namespace game {

bool Offline() {
  if (VornGameConstants::IsInternetAvailable()) return false;
  EventManager::NoInternetEvent.Invoke(true, VornGameConstants::NoInternetText);
  return true;
}

}  // namespace game
