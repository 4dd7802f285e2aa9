#include "game/menus/endscreen/DynamicRateUs.h"

#include "game/state/GameConstants.h"
#include "game/state/VornGameConstants.h"

namespace game {

void DynamicRateUs::Start() {
  if (!VornGameConstants::IsInternetAvailable()) GameConstants::dynamic_rateus(false);
  if (GameConstants::dynamic_rateus() && rateUsButton) rateUsButton->SetActive(true);
}

}  // namespace game
