/*
 * Passes the level scope to the engine's run-state reset.
 */
#include "game/level/LevelStatics.h"

#include "engine/core/RunState.h"

namespace game {

void ResetLevelStatics() { engine::ResetRunState(engine::RunScope::Level); }

}  // namespace game
