#include "game/state/StateHooks.h"

namespace game {

StateHooks& StateHooks::Get() {
  static StateHooks hooks;
  return hooks;
}

void StateHooks::Reset() { Get() = StateHooks{}; }

}  // namespace game
