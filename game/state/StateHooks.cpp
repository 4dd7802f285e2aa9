#include "game/state/StateHooks.h"

#include "engine/core/RunState.h"

namespace game {

StateHooks& StateHooks::Get() {
  static StateHooks hooks;
  return hooks;
}

void StateHooks::Reset() { Get() = StateHooks{}; }

// A run's hooks capture that run's components.
const engine::RunStateReset hooksReset{engine::RunScope::Run, &StateHooks::Reset};

}  // namespace game
