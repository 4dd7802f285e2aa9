#pragma once

namespace game {

// Every static of level play (the level controller, its companions, the parking judge and the
// HUD's seams) back to its start value, as a fresh run has them.
void ResetLevelStatics();

}  // namespace game
