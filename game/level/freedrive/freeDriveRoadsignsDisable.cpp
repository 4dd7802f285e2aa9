/*
 * Switches its own object off in Start when the mode is FREE_DRIVE; other modes leave it alone.
 */
#include "game/level/freedrive/freeDriveRoadsignsDisable.h"

#include "engine/core/GameObject.h"
#include "game/state/VornGameConstants.h"

namespace game {

void freeDriveRoadsignsDisable::Start() {
  if (VornGameConstants::gameMode() == GameMode::FREE_DRIVE) gameObject().SetActive(false);
}

}  // namespace game
