#pragma once

namespace game {

// Every static of level play (the level controller, its companions, the parking judge and the
// HUD's seams, each registered beside its declaration with engine::RunScope::Level) back to its
// start value, as a fresh run has them; the run's other statics keep their values.
void ResetLevelStatics();

}  // namespace game
